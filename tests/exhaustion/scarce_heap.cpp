/*
 * Counts the heap requests that a piece of work makes and answers a chosen run of them with
 * failure. The operators new and the wrapped calloc and realloc ask one gate, which numbers each
 * request and compares it with the current refusal. That number and refusal are plain globals, so
 * the counting suits one run at a time, on one thread.
 */
#include "tests/exhaustion/scarce_heap.h"

#include <cstdlib>
#include <new>

namespace {

int gAllocations = 0;
Refusal gRefusal;

bool granted()
{
    // A refused request takes a number too. With a refusal of 2 to 2, requests 0 and 1 pass, 2
    // fails and 3 passes; with the default 0 to -1, every number is above -1 and passes.
    const int number = gAllocations++;
    return number < gRefusal.first || number > gRefusal.last;
}

} // namespace

int countAllocations(const std::function<void()>& work, Refusal refusal)
{
    struct Scarcity {
        // Lifts the refusal even when the work throws, so that what runs afterwards can allocate
        // again.
        ~Scarcity() { gRefusal = {}; }
    } scarcity;
    gAllocations = 0;
    gRefusal = refusal;
    work();
    return gAllocations;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" void* __real_calloc(std::size_t count, std::size_t size);
extern "C" void* __wrap_calloc(std::size_t count, std::size_t size)
{
    return granted() ? __real_calloc(count, size) : nullptr;
}

extern "C" void* __real_realloc(void* block, std::size_t size);
extern "C" void* __wrap_realloc(void* block, std::size_t size)
{
    return granted() ? __real_realloc(block, size) : nullptr;
}
// NOLINTEND(bugprone-reserved-identifier)

// Not inlined, or GCC would warn of malloc being paired with delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return granted() ? std::malloc(size) : nullptr;
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}
