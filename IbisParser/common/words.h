// Splitting a line into its items. Blanks and tabs separate them; a delimiter, if one is given,
// separates them too and is an item of its own: "Vinl=0.8" with '=' gives "Vinl", "=", "0.8".
#pragma once

#include "IbisParser/common/memory.h"

#include <array>
#include <cstddef>
#include <string_view>

/// Heap copies of the first items of a line.
struct CMN_ARGS {
    int capacity;  ///< the slots asked for
    int stored;    ///< the slots filled; the others are null
    int found;     ///< the items in the line, which may be more
    char** tokens; ///< null with a capacity of 0: such a record is not freed
};

/// Fills `args`. 1, or 0 after a program bug when memory ran out.
int CMN_ArgParsePlus(const char* text, int capacity, char delimiter, CMN_ARGS* args);
int CMN_ArgParse(const char* text, int capacity, CMN_ARGS* args);
void CMN_ArgFree(CMN_ARGS* args);

inline namespace ibis {

/// Takes the next item off the text at `cursor`; empty at the end.
std::string_view nextWord(const char*& cursor, char delimiter = '\0');

/// All items of a line, as terminated texts. A line of lawful length needs no allocation, unless
/// it has more than kUsualItems items.
class Words {
public:
    static constexpr std::size_t kUsualItems = 16;

    explicit Words(const char* text, char delimiter = '\0');
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    /// False, after a program bug, when memory ran out; there are no items then.
    explicit operator bool() const { return words_ != nullptr; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* const* begin() const { return words_; }
    const char* const* end() const { return words_ + size_; }

    /// Null for an item that the line does not have.
    const char* operator[](int index) const { return index < size_ ? words_[index] : nullptr; }

    /// Whether the line has that item and it is exactly `text`.
    bool is(int index, std::string_view text) const
    {
        return index < size_ && text == words_[index];
    }

private:
    bool split(const char* text, char delimiter, std::size_t maxWords, char* copy, char* copyEnd);

    const char** words_ = nullptr;
    int size_ = 0;
    /// Room for the copies of those items, and their terminators, from a line of lawful length.
    static constexpr std::size_t kUsualCopy = 160;

    std::array<const char*, kUsualItems> shortWords_;
    std::array<char, kUsualCopy> shortCopy_;
    Owned<char> longBlock_;
};

} // namespace ibis
