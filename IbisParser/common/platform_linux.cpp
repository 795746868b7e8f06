#include "IbisParser/common/platform.h"

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>

const char ibis::kSeparator = '/';
const bool ibis::kFileNamesHaveCase = true;

std::FILE* CMN_fopen(const char* path, const char* mode)
{
    return std::fopen(path, mode);
}

std::vector<std::string> ibis::filesIn(const char* folder, std::string_view extension)
{
    const auto close = [](DIR* opened) { closedir(opened); };
    const std::unique_ptr<DIR, decltype(close)> listing(opendir(*folder ? folder : "."));
    if (!listing)
        return {};

    std::vector<std::string> files;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // Not every file system tells the kind of an entry in the listing.
        struct stat status{};
        if (name.ends_with(extension) && !name.starts_with('.') &&
            fstatat(dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            files.emplace_back(name);
    }
    std::ranges::sort(files);
    return files;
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
