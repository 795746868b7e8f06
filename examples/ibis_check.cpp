// Checks one IBIS file with the reader inside the library.
//
//     ibis_check part.ibs
//
// The exit status is 0 when the file passes, 1 when it fails, and 2 for a wrong call.

#include "IbisParser/IbisParser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

FILE_TYPE typeOf(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pkg"   ? FILE_TYPE_PKG
           : extension == ".ebd" ? FILE_TYPE_EBD
           : extension == ".ami" ? FILE_TYPE_AMI
                                 : FILE_TYPE_IBS;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: ibis_check <file.ibs | file.pkg | file.ebd | file.ami>\n", stderr);
        return 2;
    }
    const char* path = argv[1];
    const FILE_TYPE type = typeOf(path);

    if (INIT() && PARSE(path, type))
        TEST(type, 0);
    FINI();

    std::uint64_t bugs = 0;
    std::uint64_t errors = 0;
    ERRLOG_GetCounts(&bugs, &errors, nullptr);
    return bugs + errors == 0 ? 0 : 1;
}
