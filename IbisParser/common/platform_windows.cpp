/*
 * Carries out the platform functions with the Microsoft C runtime: files are opened as binary,
 * folders are listed through a find handle, and numbers are printed with a decimal point. The
 * listing turns names to lower case before it compares them, in line with the flag that file names
 * have no case. Printing touches the locale of the process only for a format with reals while the
 * decimal sign is not a point.
 */
#include "IbisParser/common/platform.h"
#include "IbisParser/common/text.h"

#include <array>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <memory>

#include <io.h>

namespace {

bool printsReals(const char* format)
{
    for (const char* at = std::strchr(format, '%'); at; at = std::strchr(at + 1, '%')) {
        // Skips flags, width, precision and the letters l and L, so "%-8.3lf" leads to the 'f'.
        // For "%%" it stops at the second sign, and the search goes on behind that.
        at += 1 + std::strspn(at + 1, "-+ #*.0123456789lL");
        // strchr also finds the terminator of its set, so a format that ends inside a conversion
        // has to leave before the next test.
        if (*at == '\0')
            break;
        if (std::strchr("aAeEfFgG", *at))
            return true;
    }
    return false;
}

} // namespace

const char ibis::kSeparator = '\\';
const bool ibis::kFileNamesHaveCase = false;

std::FILE* CMN_fopen(const char* path, const char* mode)
{
    std::array<char, 16> binaryMode{};
    // The b goes behind the first letter: "r+" becomes "rb+".
    if (*mode)
        std::snprintf(binaryMode.data(), binaryMode.size(), "%cb%s", *mode, mode + 1);
    return std::fopen(path, binaryMode.data());
}

std::vector<std::string> ibis::filesIn(const char* folder, std::string_view extension)
{
    // A pattern with the extension would also match the 8.3 names of other files.
    _finddata_t entry{};
    const std::intptr_t listing = _findfirst((std::string(folder) + '*').c_str(), &entry);
    if (listing == -1)
        return {};
    const auto close = [](const std::intptr_t* opened) { _findclose(*opened); };
    const std::unique_ptr<const std::intptr_t, decltype(close)> owner(&listing);

    std::vector<std::string> files;
    do {
        CMN_ConvertToLower(entry.name);
        if (std::string_view(entry.name).ends_with(extension) &&
            (entry.attrib & (_A_SUBDIR | _A_HIDDEN | _A_SYSTEM)) == 0)
            files.emplace_back(entry.name);
    } while (_findnext(listing, &entry) == 0);
    return files;
}

int ibis::formatWithPoint(char* buffer, std::size_t size, const char* format,
                          std::va_list arguments)
{
    // This runtime has one locale per process: it is touched only when it would print a comma.
    if (!printsReals(format) || *std::localeconv()->decimal_point == '.')
        return std::vsnprintf(buffer, size, format, arguments);

    // A copy is needed, because the next setlocale may overwrite the text that this one returns.
    std::array<char, 256> hosts{};
    std::snprintf(hosts.data(), hosts.size(), "%s", std::setlocale(LC_NUMERIC, nullptr));
    std::setlocale(LC_NUMERIC, "C");
    const int length = std::vsnprintf(buffer, size, format, arguments);
    std::setlocale(LC_NUMERIC, hosts.data());
    return length;
}
