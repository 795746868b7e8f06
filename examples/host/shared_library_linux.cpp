#include "examples/host/shared_library.h"

#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>

namespace host {

void* openLibrary(const std::string& path)
{
    // dlopen would look for a bare file name along the system's library path.
    void* const library = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    return library;
}

void* findSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

void closeLibrary(void* library)
{
    dlclose(library);
}

} // namespace host
