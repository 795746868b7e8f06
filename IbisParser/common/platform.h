// All that the reader does differently on Linux and on Windows.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

/// Opens a file. Windows reads it as binary, so that both builds see the same characters.
std::FILE* CMN_fopen(const char* path, const char* mode);

inline namespace ibis {

/// What separates the folders of a path.
extern const char kSeparator;

/// Whether a file name with an upper-case letter names another file than one without.
extern const bool kFileNamesHaveCase;

/// vsnprintf with a decimal point, whatever locale the host has set.
int formatWithPoint(char* buffer, std::size_t size, const char* format, std::va_list arguments);

} // namespace ibis
