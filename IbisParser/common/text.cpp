/*
 * Supplies bounded copies, comparisons that ignore ASCII case, cursor moves along a line, and the
 * checked storing of a keyword's value. The keyword setters look for a duplicate first, then
 * report an empty or overlong value, and store it last through CMN_strncpy. They take an empty
 * field as not yet set, so a field must start out empty. Arguments that break a checked
 * precondition end the process through require, while faults in a value become messages.
 */
#include "IbisParser/common/text.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>

namespace {

constexpr const char* ReservedWords[] = {"GND", "NC", "POWER", "CIRCUITCALL", "NA"};

/// No field is longer than this, whatever limit its caller names.
constexpr std::size_t kMaxFieldLength = 2176;

// Leaves the terminator out, so the functions that change a text in place cannot alter its length.
std::span<char> charactersOf(char* text)
{
    return {text, std::strlen(text)};
}

/// The first `count` characters, without looking at the rest of a long text.
std::string_view startOf(const char* text, std::size_t count)
{
    std::size_t length = 0;
    while (length < count && text[length])
        ++length;
    return {text, length};
}

// The first character decides. A keyword whose earlier value was empty may therefore come again
// without this message.
bool refuseDuplicate(const char* field, const char* keyword)
{
    if (*field)
        lineError(msg::cmn::DuplicateKeyword, keyword);
    return *field != '\0';
}

} // namespace

char* CMN_strncpy(char* to, const char* from, std::size_t count)
{
    // startOf bounds the read, so the source needs no terminator within `count` characters. The
    // fill reaches to[count]: with a count of 4, "ab" gives two letters and three zeros.
    std::fill(to + startOf(from, count).copy(to, count), to + count + 1, '\0');
    return to;
}

int CMN_StrSameIC(const char* a, const char* b)
{
    require(a && b);
    return sameIgnoringCase(a, b);
}

int CMN_StrSameICn(const char* a, const char* b, std::size_t count)
{
    require(a && b && count != 0);
    // A text shorter than `count` is compared whole: "abc" and "ABCD" agree for a count of 3 but
    // not for 4.
    return sameIgnoringCase(startOf(a, count), startOf(b, count));
}

int CMN_MatchKeyword(const char* tableName, char* candidate)
{
    require(tableName && candidate);
    // Only the candidate is changed, so the table has to spell its names with underscores: "Model
    // type" then matches "Model_type".
    std::ranges::replace(charactersOf(candidate), ' ', '_');
    return CMN_StrSameIC(tableName, candidate);
}

void CMN_ConvertToLower(char* text)
{
    std::ranges::transform(charactersOf(text), text, toLower);
}

void CMN_ConvertToUpper(char* text)
{
    std::ranges::transform(charactersOf(text), text, toUpper);
}

int CMN_AnyUpper(const char* text)
{
    return std::ranges::any_of(std::string_view(text), isUpper);
}

char* CMN_StrMake(const char* text)
{
    if (!text)
        return nullptr;
    char* copy = CMN_StrMakeN(text, std::strlen(text));
    if (!copy)
        bug(msg::cmn::NoMemory, here());
    return copy;
}

char* CMN_StrMakeN(const char* text, std::size_t count)
{
    void* block = nullptr;
    if (!CMN_malloc(&block, count + 1))
        return nullptr;
    return CMN_strncpy(static_cast<char*>(block), text, count);
}

const char* CMN_ultoa(std::uint64_t value)
{
    // digits10 is 19 here, but the largest value has 20 digits; 21 characters hold those and the
    // terminator.
    static char digits[std::numeric_limits<std::uint64_t>::digits10 + 2];
    *std::to_chars(digits, std::end(digits) - 1, value).ptr = '\0';
    return digits;
}

const char* CMN_getBasename(const char* path)
{
    require(path);
    const char* separator = std::strrchr(path, kSeparator);
    return separator ? separator + 1 : path;
}

int CMN_IsWhitespace(int character)
{
    // The range is tested before the cast, as 288 would otherwise shrink to 32 and pass for a
    // space.
    return character >= 0 && character <= ' ' && isWhitespace(static_cast<char>(character));
}

void CMN_EatWhitespace(const char** cursor)
{
    require(cursor && *cursor);
    *cursor = skipWhitespace(*cursor);
}

void CMN_EatNonWhitespace(const char** cursor)
{
    require(cursor && *cursor);
    // The terminator is not white space, so it needs a test of its own to stop the loop.
    while (**cursor && !isWhitespace(**cursor))
        ++*cursor;
}

int CMN_EatKeyword(const char** cursor)
{
    require(cursor && *cursor);
    *cursor += std::strcspn(*cursor, "]");
    if (!**cursor)
        return 0;
    *cursor = skipWhitespace(*cursor + 1);
    return 1;
}

void CMN_TerminateEnd(char* text)
{
    require(text);
    for (std::size_t length = std::strlen(text); length > 1 && isWhitespace(text[length - 1]);)
        text[--length] = '\0';
}

void CMN_SetStr(char* field, const char* value, std::size_t limit, const char* keyword)
{
    require(field && value && limit != 0 && keyword);
    // Lowered before the checks, so that the message names the limit at which the text is really
    // cut.
    limit = std::min(limit, kMaxFieldLength);
    if (std::strlen(value) > limit)
        lineError(msg::cmn::TextCut, keyword, value, limit);
    if (!*value)
        lineError(msg::cmn::EmptyValue, keyword);
    CMN_strncpy(field, value, limit);
}

int CMN_SetKeywordStr(char* field, const char* value, std::size_t limit, const char* keyword)
{
    require(field && value && limit != 0 && keyword);
    if (refuseDuplicate(field, keyword))
        return 0;
    CMN_SetStr(field, value, limit, keyword);
    return 1;
}

int CMN_SetFilenameStr(char* field, const char* value, std::size_t limit, const char* keyword)
{
    require(field && value && limit != 0 && keyword);
    if (refuseDuplicate(field, keyword))
        return 0;
    if (std::strlen(value) > limit)
        lineError(msg::cmn::TextTooLong, keyword, value, limit);
    if (!*value)
        lineError(msg::cmn::EmptyValue, keyword);
    // The limit decides only on the message. The copy pads up to kMaxPath whatever the limit is,
    // so the field must have the full kMaxPath + 1 characters.
    CMN_strncpy(field, value, kMaxPath);
    return 1;
}

void CMN_TestRequiredKeyword(const char* keyword, int found)
{
    require(keyword);
    char fileName[kMaxPath + 1];
    if (!found)
        error(msg::cmn::KeywordMissing, keyword, PARSE_GetFileName(fileName));
}

int CMN_ReservedWord(const char* name)
{
    return std::ranges::none_of(ReservedWords,
                                [name](const char* word) { return sameIgnoringCase(word, name); });
}

void CMN_ReservedWordErr(const char* name)
{
    if (isReservedWord(name))
        lineError(msg::cmn::ReservedWord, name);
}

bool GrowingText::append(std::string_view more)
{
    // The extra character is the terminator, which size_ leaves out. A text of 10 in a capacity of
    // 11 needs 12 for one more character and gets 22.
    if (const std::size_t needed = size_ + more.size() + 1; needed > capacity_) {
        capacity_ = std::max(needed, 2 * capacity_);
        // The block may move, so text_ lets go of the old address before the call and takes the
        // new one after it. For the same reason `more` must not point into this text.
        void* block = text_.release();
        if (!(block ? CMN_realloc(&block, capacity_) : CMN_malloc(&block, capacity_))) {
            *this = {};
            return false;
        }
        text_.reset(static_cast<char*>(block));
    }
    size_ += more.copy(get() + size_, more.size());
    get()[size_] = '\0';
    return true;
}

char* GrowingText::release()
{
    // With both at 0, the next append starts a new block.
    size_ = capacity_ = 0;
    return text_.release();
}
