// Loading a library at run time, which each platform does its own way.
#pragma once

#include <string>

namespace host {

/// Throws std::runtime_error when the library does not load.
void* openLibrary(const std::string& path);

/// Null when the library exports no such name.
void* findSymbol(void* library, const char* name);

void closeLibrary(void* library);

} // namespace host
