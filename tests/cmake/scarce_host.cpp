// A simulator whose address space is nearly full when it calls the model. The model's allocations
// fail, the exception that its own runtime throws is caught inside it, AMI_Init returns 0, and the
// simulator goes on. Like a simulator written in C it uses nothing of the C++ runtime; with the
// argument "runtime" it loads the system's first, as a simulator written in C++ has.
//     scarce_host [runtime]

#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"

#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int fail(const char* reason)
{
    std::printf("%s\n", reason);
    return 1;
}

// The pages that the process has mapped, in bytes.
bool mappedBytes(rlim_t& bytes)
{
    std::FILE* const statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm)
        std::fclose(statm);
    bytes = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    return read;
}

using Init = decltype(AMI_Init);
using Close = decltype(AMI_Close);

// Filters one column of 16 samples; what the model writes to standard error goes to `errors`.
long filter(Init* init, Close* close, double sampleInterval, char* errors, std::size_t size)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    std::fflush(stderr);
    const int savedErrors = dup(2);
    dup2(pipeEnds[1], 2);

    double column[16] = {1};
    char parameters[] = "(rq71m40_tx (emphasis 3))";
    void* handle = nullptr;
    const long status = init(column, 16, 0, sampleInterval, 16 * sampleInterval, parameters,
                             nullptr, &handle, nullptr);
    close(handle);

    std::fflush(stderr);
    dup2(savedErrors, 2);
    ::close(savedErrors);
    ::close(pipeEnds[1]);
    const ssize_t length = read(pipeEnds[0], errors, size - 1);
    errors[length > 0 ? length : 0] = '\0';
    ::close(pipeEnds[0]);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const bool withRuntime = argc > 1 && std::strcmp(argv[1], "runtime") == 0;
    if (dlopen("libstdc++.so.6", RTLD_NOW | RTLD_NOLOAD))
        return fail("the C++ runtime is loaded already");
    if (withRuntime && !dlopen("libstdc++.so.6", RTLD_NOW | RTLD_GLOBAL))
        return fail("cannot load the system's C++ runtime");
    void* const library = dlopen(LIBRARY, RTLD_NOW);
    if (!library)
        return fail(dlerror());
    auto* const init = reinterpret_cast<Init*>(dlsym(library, "AMI_Init"));
    auto* const close = reinterpret_cast<Close*>(dlsym(library, "AMI_Close"));

    // At a sample interval of 0.5 fs, each of the nine responses needs some 900,000 taps: 7 MB.
    constexpr double kUsual = 6e-12;
    constexpr double kFine = 0.5e-15;
    char errors[512];
    if (filter(init, close, kUsual, errors, sizeof errors) != 1 ||
        filter(init, close, kFine, errors, sizeof errors) != 1)
        return fail("AMI_Init fails with memory to spare");

    rlimit limit{};
    rlim_t mapped = 0;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || !mappedBytes(mapped))
        return fail("cannot read the address space");
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = mapped + (24 << 20);
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return fail("cannot limit the address space");
    const long scarce = filter(init, close, kFine, errors, sizeof errors);
    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_AS, &limit);

    if (scarce != 0)
        return fail("AMI_Init does not fail when memory runs out");
    if (std::strcmp(errors, "AMI_Init: out of memory\n") != 0)
        return fail(errors);
    if (filter(init, close, kFine, errors, sizeof errors) != 1)
        return fail("AMI_Init fails after memory ran out once");
    dlclose(library);
    return 0;
}
