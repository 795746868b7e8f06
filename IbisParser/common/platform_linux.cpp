#include "IbisParser/common/platform.h"

#include <locale.h>

const char ibis::kSeparator = '/';
const bool ibis::kFileNamesHaveCase = true;

std::FILE* CMN_fopen(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

int ibis::formatWithPoint(char* buffer, std::size_t size, const char* format,
                          std::va_list arguments)
{
    // The switch is for this thread alone, and the "C" locale is built in: nothing is allocated.
    const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t hosts = uselocale(classic);
    const int length = std::vsnprintf(buffer, size, format, arguments);
    uselocale(hosts);
    if (classic)
        freelocale(classic);
    return length;
}
