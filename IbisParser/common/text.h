// Texts: copies, comparisons, cursors, and the storing of a name in its field.
// White space and letter case follow the ASCII rules, whatever locale the host has set.
#pragma once

#include "IbisParser/common/memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// ---- Copies and comparisons

/// Copies at most `count` characters, pads up to `count`, and terminates at `to[count]`.
char* CMN_strncpy(char* to, const char* from, std::size_t count);

/// 1 when the texts, or their first `count` characters, are equal ignoring case.
int CMN_StrSameIC(const char* a, const char* b);
int CMN_StrSameICn(const char* a, const char* b, std::size_t count);

/// Turns the blanks of `candidate` into underscores, then compares ignoring case.
int CMN_MatchKeyword(const char* tableName, char* candidate);

void CMN_ConvertToLower(char* text);
void CMN_ConvertToUpper(char* text);
int CMN_AnyUpper(const char* text);

/// A heap copy for the caller to free; null for null, and after a program bug when memory ran out.
char* CMN_StrMake(const char* text);

/// A heap copy of at most `count` characters; null when memory ran out.
char* CMN_StrMakeN(const char* text, std::size_t count);

/// The decimal digits, in one buffer that the next call overwrites.
const char* CMN_ultoa(std::uint64_t value);

/// What follows the last folder separator.
const char* CMN_getBasename(const char* path);

// ---- Cursors

int CMN_IsWhitespace(int character);
void CMN_EatWhitespace(const char** cursor);
void CMN_EatNonWhitespace(const char** cursor);

/// Moves past the first ']' and the white space after it. 0, at the end, when there is no ']'.
int CMN_EatKeyword(const char** cursor);

/// Removes trailing white space, though never the first character.
void CMN_TerminateEnd(char* text);

// ---- Names and other values of keywords. `field` holds `limit` + 1 characters.

/// Stores the value; reports one that is empty, and one that has to be cut.
void CMN_SetStr(char* field, const char* value, std::size_t limit, const char* keyword);

/// As CMN_SetStr, but a field that holds a value keeps it: the keyword is reported, result 0.
int CMN_SetKeywordStr(char* field, const char* value, std::size_t limit, const char* keyword);

/// As CMN_SetKeywordStr, but a value over the limit is kept: `field` holds kMaxPath + 1.
int CMN_SetFilenameStr(char* field, const char* value, std::size_t limit, const char* keyword);

/// Reports the keyword as missing from the current file unless it was `found`.
void CMN_TestRequiredKeyword(const char* keyword, int found);

/// 0 for GND, NC, POWER, CIRCUITCALL and NA in any case; 1 for a name that is free to use.
int CMN_ReservedWord(const char* name);

/// Reports a name that is a reserved word.
void CMN_ReservedWordErr(const char* name);

inline namespace ibis {

constexpr bool isWhitespace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// What separates the items of a line.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool isLetter(char c)
{
    return isUpper(c) || isLower(c);
}

constexpr char toUpper(char c)
{
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char toLower(char c)
{
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool sameText(std::string_view a, std::string_view b)
{
    return a == b;
}

constexpr bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, toUpper, toUpper);
}

constexpr bool startsIgnoringCase(std::string_view text, std::string_view start)
{
    return sameIgnoringCase(text.substr(0, start.size()), start);
}

constexpr const char* skipWhitespace(const char* text)
{
    while (isWhitespace(*text))
        ++text;
    return text;
}

constexpr const char* skipBlanks(const char* text)
{
    while (isBlank(*text))
        ++text;
    return text;
}

/// What follows the bracketed keyword of a line; empty when the bracket is not closed.
inline const char* afterKeyword(const char* line)
{
    CMN_EatKeyword(&line);
    return line;
}

/// What follows the first run of characters that are not white space, and the space after it.
inline const char* afterFirstWord(const char* line)
{
    CMN_EatWhitespace(&line);
    CMN_EatNonWhitespace(&line);
    return skipWhitespace(line);
}

inline bool isReservedWord(const char* name)
{
    return CMN_ReservedWord(name) == 0;
}

/// Stores as much of the text as `limit` and the field allow, without a message.
template <std::size_t N>
void copyText(char (&field)[N], std::string_view text, std::size_t limit = N - 1)
{
    field[text.copy(field, std::min(limit, N - 1))] = '\0';
}

/// A heap text that grows through CMN_realloc, in time proportional to its length.
class GrowingText {
public:
    /// False when memory ran out; the text is then gone.
    bool append(std::string_view more);

    /// Null until the first append.
    char* get() const { return text_.get(); }
    std::size_t size() const { return size_; }

    /// Hands the text to the caller, who frees it with CMN_free.
    char* release();

private:
    Owned<char> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace ibis
