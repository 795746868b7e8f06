// The reader's checked allocation, and the scoped owner of what it hands out.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

/// Sets `*block` to a zero-filled block and returns 1, or to null and returns 0 after a message.
int CMN_malloc(void** block, std::size_t size);

/// Resizes `*block`, which may be null. A failure is reported, frees the old block, nulls the
/// pointer and returns 0.
int CMN_realloc(void** block, std::size_t size);

void CMN_free(void* block);
void CMN_freeSetNull(void** block);

inline namespace ibis {

/// Frees a record with all that it owns. Null is allowed.
template <class T>
void destroy(T* record)
{
    if (record) {
        std::destroy_at(record);
        CMN_free(record);
    }
}

struct Destroy {
    template <class T>
    void operator()(T* record) const
    {
        destroy(record);
    }
};

/// The one owner of a record, a value or a heap text; as small as a plain pointer.
template <class T>
using Owned = std::unique_ptr<T, Destroy>;

/// A new, empty record; null after CMN_malloc has reported that memory ran out.
template <class T>
Owned<T> create()
{
    void* block = nullptr;
    return Owned<T>(CMN_malloc(&block, sizeof(T)) ? new (block) T{} : nullptr);
}

} // namespace ibis
