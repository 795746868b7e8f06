#include "examples/host/shared_library.h"

#include <filesystem>
#include <stdexcept>

#include <windows.h>

namespace host {

void* openLibrary(const std::string& path)
{
    // LoadLibrary would look for a relative name along the system's search path.
    const HMODULE library = LoadLibraryW(std::filesystem::absolute(path).c_str());
    if (!library) {
        const DWORD error = GetLastError();
        throw std::runtime_error(path + ": cannot be loaded, error " + std::to_string(error));
    }
    return library;
}

void* findSymbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void closeLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace host
