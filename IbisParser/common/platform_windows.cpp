#include "IbisParser/common/platform.h"

#include <array>
#include <clocale>
#include <cstring>

const char ibis::kSeparator = '\\';
const bool ibis::kFileNamesHaveCase = false;

std::FILE* CMN_fopen(const char* path, const char* mode)
{
    std::array<char, 16> binaryMode{};
    if (*mode)
        std::snprintf(binaryMode.data(), binaryMode.size(), "%cb%s", *mode, mode + 1);
    return std::fopen(path, binaryMode.data());
}

int ibis::formatWithPoint(char* buffer, std::size_t size, const char* format,
                          std::va_list arguments)
{
    // This runtime has one locale per process: it is touched only when it would print a comma.
    const bool printsReals = std::strpbrk(format, "aAeEfFgG") != nullptr;
    if (!printsReals || *std::localeconv()->decimal_point == '.')
        return std::vsnprintf(buffer, size, format, arguments);

    std::array<char, 256> hosts{};
    std::snprintf(hosts.data(), hosts.size(), "%s", std::setlocale(LC_NUMERIC, nullptr));
    std::setlocale(LC_NUMERIC, "C");
    const int length = std::vsnprintf(buffer, size, format, arguments);
    std::setlocale(LC_NUMERIC, hosts.data());
    return length;
}
