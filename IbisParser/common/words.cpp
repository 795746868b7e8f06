/*
 * Cuts a line into items and copies them, either into a Words object or into a CMN_ARGS record on
 * the heap. Both rest on nextWord, which moves a cursor and returns a view into the line. Words
 * first tries its built-in arrays; when they are too small, it counts the items and splits the
 * line again into one heap block. The loops take an empty item as the end of the line, so nextWord
 * must not return one earlier.
 */
#include "IbisParser/common/words.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

#include <span>

std::string_view ibis::nextWord(const char*& cursor, char delimiter)
{
    // Every character of a file comes through here: the usual one takes a single test or two.
    const auto endsWord = [delimiter](char c) {
        return c == delimiter || (c <= ' ' && (c == '\0' || isBlank(c)));
    };
    const char* start = cursor;
    while (*start == ' ')
        ++start;
    start = skipWhitespace(start);
    const char* end = start;
    // Taking the delimiter here makes it an item of one character; the other branch would stop at
    // once and return an empty item.
    if (delimiter && *end == delimiter)
        ++end;
    else
        while (!endsWord(*end))
            ++end;
    cursor = end;
    return {start, end};
}

Words::Words(const char* text, char delimiter)
{
    words_ = shortWords_.data();
    if (split(text, delimiter, shortWords_.size(), shortCopy_.data(),
              shortCopy_.data() + shortCopy_.size()))
        return;

    // One block for the pointers and, behind them, the copies.
    std::size_t count = 0;
    const char* end = text;
    while (!nextWord(end, delimiter).empty())
        ++count;
    const std::size_t pointerBytes = count * sizeof(const char*);
    // The distance to `end` covers the characters of all items, and `count` adds their
    // terminators: "a=b" split at '=' needs 3 + 3 bytes behind its pointers.
    const std::size_t bytes = pointerBytes + static_cast<std::size_t>(end - text) + count;
    void* block = nullptr;
    CMN_malloc(&block, bytes);
    longBlock_.reset(static_cast<char*>(block));
    words_ = static_cast<const char**>(block);
    // The first try may have stored items before it gave up, so the second has to start from none.
    size_ = 0;
    if (block)
        split(text, delimiter, count, longBlock_.get() + pointerBytes, longBlock_.get() + bytes);
    else
        bug(msg::cmn::NoMemory, here());
}

/// False when the items do not fit.
bool Words::split(const char* text, char delimiter, std::size_t maxWords, char* copy, char* copyEnd)
{
    for (std::string_view word; !(word = nextWord(text, delimiter)).empty();) {
        // Equality fails too, since the terminator needs a place: a word of 4 characters takes 5.
        if (std::cmp_equal(size_, maxWords) || std::cmp_less_equal(copyEnd - copy, word.size()))
            return false;
        words_[size_++] = copy;
        copy += word.copy(copy, word.size());
        *copy++ = '\0';
    }
    return true;
}

int CMN_ArgParsePlus(const char* text, int capacity, char delimiter, CMN_ARGS* args)
{
    *args = {.capacity = capacity};
    if (capacity > 0) {
        void* slots = nullptr;
        if (!CMN_malloc(&slots, static_cast<std::size_t>(capacity) * sizeof(char*))) {
            bug(msg::cmn::NoMemory, here());
            return 0;
        }
        args->tokens = static_cast<char**>(slots);
    }
    for (std::string_view word; !(word = nextWord(text, delimiter)).empty(); ++args->found) {
        // Items beyond the capacity are still counted: "a b c" with a capacity of 2 ends with 2
        // stored and 3 found.
        if (args->stored >= capacity)
            continue;
        char* copy = CMN_StrMakeN(word.data(), word.size());
        if (!copy) {
            bug(msg::cmn::NoMemory, here());
            return 0;
        }
        args->tokens[args->stored++] = copy;
    }
    return 1;
}

int CMN_ArgParse(const char* text, int capacity, CMN_ARGS* args)
{
    return CMN_ArgParsePlus(text, capacity, '\0', args);
}

void CMN_ArgFree(CMN_ARGS* args)
{
    require(args && args->tokens);
    for (char* token : std::span(args->tokens, static_cast<std::size_t>(args->stored)))
        CMN_free(token);
    CMN_free(args->tokens);
    *args = {};
}
