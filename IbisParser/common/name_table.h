// A hash table for the short names of IBIS. A large package asks for a pin on nearly every line, so
// the table is two plain arrays: it neither allocates nor follows a pointer for each name.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

inline namespace ibis {

/// The names are borrowed, not copied, and compared exactly.
template <class T>
class NameTable {
public:
    bool empty() const { return entries_.empty(); }

    void reserve(std::size_t names)
    {
        entries_.reserve(names);
        if (2 * names > slots_.size())
            rehash(std::bit_ceil(2 * names));
    }

    /// The value of that name, which starts as `T{}`. Valid until the next name is added.
    T& operator[](std::string_view name)
    {
        if (2 * entries_.size() >= slots_.size())
            rehash(std::max<std::size_t>(16, 2 * slots_.size()));
        const std::uint32_t hash = hashOf(name);
        Slot& slot = slots_[indexFor(name, hash)];
        if (slot.number == 0) {
            entries_.push_back({name, T{}});
            slot = {hash, static_cast<std::uint32_t>(entries_.size())};
        }
        return entries_[slot.number - 1].value;
    }

    /// `T{}` for a name that was never added.
    T lookUp(std::string_view name) const
    {
        const Slot slot = slots_.empty() ? Slot{} : slots_[indexFor(name, hashOf(name))];
        return slot.number == 0 ? T{} : entries_[slot.number - 1].value;
    }

private:
    struct Entry {
        std::string_view name;
        T value;
    };

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0; ///< of its entry, from 1; 0 in a free slot
    };

    /// FNV-1a, whose last character the final multiplication spreads over the upper bits.
    static std::uint32_t hashOf(std::string_view name)
    {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
        return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
    }

    /// The slot that holds the name, or else the free one where it belongs.
    std::size_t indexFor(std::string_view name, std::uint32_t hash) const
    {
        for (std::size_t index = hash;; ++index) {
            index &= slots_.size() - 1;
            const Slot slot = slots_[index];
            if (slot.number == 0 || (slot.hash == hash && entries_[slot.number - 1].name == name))
                return index;
        }
    }

    void rehash(std::size_t slots)
    {
        std::vector<Slot> old(slots);
        old.swap(slots_);
        for (const Slot slot : old)
            if (slot.number != 0)
                slots_[indexFor(entries_[slot.number - 1].name, slot.hash)] = slot;
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_; ///< a power of two, and at most half of them taken
};

} // namespace ibis
