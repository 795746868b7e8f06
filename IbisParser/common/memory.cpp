/*
 * Wraps the C heap so that a failed allocation is logged and leaves a null pointer.
 */
#include "IbisParser/common/memory.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"

#include <cstdint>
#include <cstdlib>

int CMN_malloc(void** block, std::size_t size)
{
    // A size of 0 is excluded because calloc may answer it with null, which would pass for a
    // failure.
    require(block && size != 0);
    *block = std::calloc(1, size);
    if (!*block)
        error(msg::cmn::AllocationFailed, static_cast<std::uint32_t>(size));
    return *block != nullptr;
}

int CMN_realloc(void** block, std::size_t size)
{
    require(block && size != 0);
    void* resized = std::realloc(*block, size);
    if (!resized) {
        // A failed realloc keeps the old block alive, and its only pointer here is about to be
        // overwritten.
        std::free(*block);
        error(msg::cmn::ReallocationFailed, static_cast<std::uint32_t>(size));
    }
    *block = resized;
    return resized != nullptr;
}

void CMN_free(void* block)
{
    // Stricter than free: null breaks the precondition.
    require(block);
    std::free(block);
}

void CMN_freeSetNull(void** block)
{
    require(block);
    CMN_free(*block);
    *block = nullptr;
}
