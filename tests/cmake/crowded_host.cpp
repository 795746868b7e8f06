// A simulator that has loaded a rival model globally, then runs this one and unloads it. Like a
// simulator written in C, it uses nothing of the C++ runtime, which therefore arrives with the
// model and looks to it first for any symbol that they share.

#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"

#include <cstdio>
#include <initializer_list>

#include <dlfcn.h>

namespace {

int fail(const char* reason)
{
    std::puts(reason);
    return 1;
}

} // namespace

int main()
{
    if (dlopen("libstdc++.so.6", RTLD_NOW | RTLD_NOLOAD))
        return fail("the C++ runtime is loaded already");
    void* const rival = dlopen(RIVAL, RTLD_NOW | RTLD_GLOBAL);
    void* const library = dlopen(LIBRARY, RTLD_NOW);
    if (!rival || !library)
        return fail("cannot load the models");
    for (const char* name : {"_Z13GetParsedTreePKcPP8_tagTree", "_ZTVN7Telvora15TimeResponseFIRE"})
        if (!dlsym(library, name) || dlsym(RTLD_DEFAULT, name) != dlsym(rival, name))
            return fail("the rival does not contest a name of the model");

    auto* const init = reinterpret_cast<decltype(AMI_Init)*>(dlsym(library, "AMI_Init"));
    auto* const close = reinterpret_cast<decltype(AMI_Close)*>(dlsym(library, "AMI_Close"));
    double column[64] = {1};
    char parameters[] = "(rq71m40_tx (emphasis 3))";
    void* handle = nullptr;
    if (init(column, 64, 0, 6e-12, 96e-12, parameters, nullptr, &handle, nullptr) != 1)
        return fail("AMI_Init failed");
    close(handle);

    dlclose(library);
    return dlopen(LIBRARY, RTLD_NOW | RTLD_NOLOAD) ? fail("the model is still loaded") : 0;
}
