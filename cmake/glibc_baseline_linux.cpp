// The shared object carries its own C++ runtime and unwinder, so that it loads beside any C++
// runtime a simulator brings, or none. Those were built against a newer C library than the oldest
// hosts still in service (glibc 2.17), and ask for a few names that such a host lacks, or has only
// under an older version. Each is satisfied here, inside the library: the definitions are hidden,
// so the runtime's references bind to them at link time and none reaches the host's C library.
//
// Only the Linux library as it ships links this file; the sanitizer and fuzz builds use the
// system's runtime as it is.

#include <cstddef>
#include <cstdint>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <pthread.h>
#include <sys/stat.h>

#define HIDDEN __attribute__((visibility("hidden")))

// The versions of the C library's functions that every glibc from 2.2.5 on has. Up to 2.33 the
// thread functions are in libpthread.so.0, which the library therefore names as needed; from 2.34
// on libc.so.6 has them under both versions. The dynamic linker finds a versioned name in any
// loaded object, whichever library the link found it in.
extern "C" {
int glibc_2_2_5_pthread_once(pthread_once_t* control, void (*routine)());
int glibc_2_2_5_pthread_key_create(pthread_key_t* key, void (*destructor)(void*));
// Before 2.33 the stat functions were inline wrappers of these, with the layout's version first.
int glibc_2_4_fxstatat64(int layout, int folder, const char* path, struct stat* status, int flags);
}
__asm__(".symver glibc_2_2_5_pthread_once, pthread_once@GLIBC_2.2.5");
__asm__(".symver glibc_2_2_5_pthread_key_create, pthread_key_create@GLIBC_2.2.5");
__asm__(".symver glibc_2_4_fxstatat64, __fxstatat64@GLIBC_2.4");

namespace {

// An address in a loaded object, as the C library gives it.
void* pointerTo(std::uintptr_t address)
{
    return reinterpret_cast<void*>(address); // NOLINT(performance-no-int-to-ptr)
}

// The layout of struct stat that x86-64 has had from the start.
constexpr int kStatLayout = 1;

struct Search {
    std::uintptr_t address;
    dl_find_object* found;
};

// Fills in the object whose loaded segments hold the address; stops the walk when it is found.
int findObject(dl_phdr_info* object, std::size_t /*size*/, void* data)
{
    auto& search = *static_cast<Search*>(data);
    const ElfW(Phdr)* const headers = object->dlpi_phdr;
    bool holds = false;
    std::uintptr_t start = UINTPTR_MAX;
    std::uintptr_t end = 0;
    void* frames = nullptr;
    for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
        const std::uintptr_t begin = object->dlpi_addr + headers[i].p_vaddr;
        if (headers[i].p_type == PT_LOAD) {
            const std::uintptr_t after = begin + headers[i].p_memsz;
            holds = holds || (search.address >= begin && search.address < after);
            start = begin < start ? begin : start;
            end = after > end ? after : end;
        } else if (headers[i].p_type == PT_GNU_EH_FRAME) {
            frames = pointerTo(begin);
        }
    }
    if (!holds)
        return 0;
    *search.found = dl_find_object{};
    search.found->dlfo_map_start = pointerTo(start);
    search.found->dlfo_map_end = pointerTo(end);
    // Nothing in the library reads the link map; the unwinder asks only for the frame table.
    search.found->dlfo_link_map = nullptr;
    search.found->dlfo_eh_frame = frames;
    return 1;
}

} // namespace

// These are the C library's own names, with the parameters of its declarations.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {

// The runtime counts references without atomics while this says that the process has one
// thread. A host may start threads without the library knowing, so it never says so.
HIDDEN char __libc_single_threaded = 0;

HIDDEN int pthread_once(pthread_once_t* control, void (*routine)())
{
    return glibc_2_2_5_pthread_once(control, routine);
}

// The unwinder takes the address of this name to learn whether threads may run, and then locks.
HIDDEN int __pthread_key_create(pthread_key_t* key, void (*destructor)(void*))
{
    return glibc_2_2_5_pthread_key_create(key, destructor);
}

// The package search tells files from folders with this (glibc 2.33 made it a function).
HIDDEN int fstatat(int folder, const char* path, struct stat* status, int flags)
{
    return glibc_2_4_fxstatat64(kStatLayout, folder, path, status, flags);
}

// The unwinder finds the frame table of each function on the stack with this (glibc 2.35), and
// has no other way: without it, every exception would end the process. It is found here as the
// unwinder found it before, by walking the loaded objects.
HIDDEN int _dl_find_object(void* address, dl_find_object* result)
{
    Search search{reinterpret_cast<std::uintptr_t>(address), result};
    return dl_iterate_phdr(findObject, &search) == 1 ? 0 : -1;
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
