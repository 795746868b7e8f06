// All that the reader does differently on Linux and on Windows.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

/// Opens a file. Windows reads it as binary, so that both builds see the same characters.
std::FILE* CMN_fopen(const char* path, const char* mode);

inline namespace ibis {

/// What separates the folders of a path.
extern const char kSeparator;

/// Whether a file name with an upper-case letter names another file than one without.
extern const bool kFileNamesHaveCase;

/// The names of the plain, visible files of a folder that end in a lower-case `extension`; none
/// when it cannot be listed. `folder` ends in the separator, or is empty for the working folder.
/// Linux gives them in byte order. Windows gives them in the folder's order, turned to lower case
/// before they are compared.
std::vector<std::string> filesIn(const char* folder, std::string_view extension);

/// vsnprintf with a decimal point, whatever locale the host has set.
int formatWithPoint(char* buffer, std::size_t size, const char* format, std::va_list arguments);

} // namespace ibis
