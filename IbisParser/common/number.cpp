/*
 * Turns text into doubles, counts and the items of R/L/C sections. readDouble does the work for
 * floating-point numbers: it takes the sign, tries a fast path for short decimals and falls back
 * to std::from_chars. readScaled applies the letter behind the number, and the column and section
 * readers build on it, adding NA and messages to the log. Counts go to std::from_chars directly.
 */
#include "IbisParser/common/number.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct Scale {
    char letter;
    double factor;
};

// Case matters: M is 1e6 but m is 1e-3.
constexpr Scale Scales[] = {{'T', 1e12}, {'G', 1e9},  {'M', 1e6},   {'k', 1e3},  {'m', 1e-3},
                            {'u', 1e-6}, {'n', 1e-9}, {'p', 1e-12}, {'f', 1e-15}};

/// Any other letter is a unit.
double factorOf(char letter)
{
    const auto* scale = std::ranges::find(Scales, letter, &Scale::letter);
    return scale == std::end(Scales) ? 1.0 : scale->factor;
}

/// Whether a number beyond the range of a double is too large rather than too small.
bool isTooLarge(std::string_view number, bool hexadecimal)
{
    // Estimates the place of the first non-zero digit relative to the point, then adds the
    // exponent. For "0.001e400" that is 1 - 4 + 400 = 397, too large; for "1e-400" it is 1 - 0 -
    // 400 = -399, too small. A hexadecimal digit counts as four places because its exponent is a
    // power of two.
    const std::size_t marker = number.find_first_of(hexadecimal ? "pP" : "eE");
    const std::string_view digits = number.substr(0, marker);
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const auto leading = static_cast<double>(digits.find_first_not_of("0."));

    // A double, so that an exponent with very many digits cannot overflow an integer.
    double exponent = 0;
    if (marker != std::string_view::npos) {
        for (const char c : number.substr(marker + 1))
            exponent = isDigit(c) ? 10 * exponent + (c - '0') : exponent;
        if (number[marker + 1] == '-')
            exponent = -exponent;
    }
    return (point - leading) * (hexadecimal ? 4 : 1) + exponent > 0;
}

/// The numbers of nearly every file: at most 15 digits and a small exponent. Both the digits and
/// the power of ten are then exact doubles, and one operation on them rounds as strtod does.
/// Returns the end of the number, or null for any other.
const char* readShortDecimal(const char* at, const char* end, double& value)
{
    // 1e22 is the last power of ten that a double holds exactly, so the table must not grow.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto readDigits = [&at, end](std::uint64_t& number) {
        const char* const first = at;
        // The unsigned cast turns characters below '0' into huge values, so one comparison rejects
        // both sides. A long run of digits may wrap `number`; the callers discard it by its
        // length.
        for (unsigned digit = 0; at != end && (digit = static_cast<unsigned>(*at - '0')) < 10; ++at)
            number = 10 * number + digit;
        return at - first;
    };
    const auto take = [&at, end](char c) {
        const bool there = at != end && toLower(*at) == c;
        at += there ? 1 : 0;
        return there;
    };

    std::uint64_t digits = 0;
    const std::ptrdiff_t whole = readDigits(digits);
    const std::ptrdiff_t fraction = take('.') ? readDigits(digits) : 0;
    if (whole + fraction == 0 || whole + fraction > 15)
        return nullptr;

    // Each digit behind the point lowers the power by one: "1.5e-9" gives the digits 15 and the
    // power -1 - 9 = -10, hence 15 / 1e10.
    std::ptrdiff_t power = -fraction;
    if (take('e')) {
        const bool negative = !take('+') && take('-');
        std::uint64_t exponent = 0;
        // An e without digits may be a unit. "5eV" is left to readAnyNumber, which stops at the e.
        if (const std::ptrdiff_t length = readDigits(exponent); length == 0 || length > 3)
            return nullptr;
        power += (negative ? -1 : 1) * static_cast<std::ptrdiff_t>(exponent);
    }
    if (std::abs(power) >= std::ssize(kPowers))
        return nullptr;
    const auto exact = static_cast<double>(static_cast<std::int64_t>(digits));
    // Divides for a negative power, since 1e-10 itself is not an exact double and multiplying by
    // it would round twice.
    value = power < 0 ? exact / kPowers[-power] : exact * kPowers[power];
    return at;
}

/// The end of the text that may belong to a hexadecimal number. Its binary exponent has one sign
/// at most and then a digit; without them the p is the letter that follows the number.
const char* hexadecimalEnd(const char* at, const char* end)
{
    const char* const marker = std::find_if(at, end, [](char c) { return toLower(c) == 'p'; });
    if (marker == end)
        return end;
    const char* digit = marker + 1;
    if (digit != end && (*digit == '+' || *digit == '-'))
        ++digit;
    // In "0x2p-3" the p starts an exponent. In "0x2pF" it does not, so the number ends before it
    // and readScaled takes the p as 1e-12.
    return digit != end && isDigit(*digit) ? end : marker;
}

/// Any number without a sign. Returns its end, or null for none.
const char* readAnyNumber(const char* at, const char* end, bool hexadecimal, double& value)
{
    if (hexadecimal)
        end = hexadecimalEnd(at, end);
    const auto [stop, problem] = std::from_chars(
        at, end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // from_chars leaves `value` untouched when the number is out of range, but still returns its
    // end. The text therefore counts as read, with infinity or 0.
    if (problem == std::errc::result_out_of_range)
        value = isTooLarge({at, stop}, hexadecimal) ? std::numeric_limits<double>::infinity() : 0;
    return problem == std::errc::invalid_argument ? nullptr : stop;
}

bool startsHexadecimal(std::string_view text)
{
    // Without a hexadecimal digit behind it, as in "0x", the text is a decimal 0 followed by the
    // letter x. A point may come before that digit, as in "0x.8".
    if (text.size() < 3 || text[0] != '0' || toLower(text[1]) != 'x')
        return false;
    const char first = toLower(text[2] == '.' && text.size() > 3 ? text[3] : text[2]);
    return isDigit(first) || (first >= 'a' && first <= 'f');
}

RLC_TOKEN sectionItemNamed(std::string_view name)
{
    return name == "Len" ? RLC_TOKEN::Len
           : name == "R" ? RLC_TOKEN::R
           : name == "C" ? RLC_TOKEN::C
           : name == "L" ? RLC_TOKEN::L
                         : RLC_TOKEN::Error;
}

void readSectionValue(std::string_view text, double& value)
{
    if (text.empty()) {
        lineError(msg::cmn::NumberMissing);
        // A suspicious number is reported as illegal here, although readScaled has stored it:
        // "1k5" leaves 1000. An unreadable one leaves `value` as it was.
        value = 0;
    } else if (readScaled(text, value) != NUMBER_READ) {
        lineError(msg::cmn::IllegalNumber, std::string(text));
    }
}

} // namespace

std::size_t ibis::readDouble(std::string_view text, double& value)
{
    const char* const end = text.data() + text.size();
    const char* digits = text.data();
    while (digits != end && isWhitespace(*digits))
        ++digits;
    const bool negative = digits != end && *digits == '-';
    if (negative || (digits != end && *digits == '+'))
        ++digits;

    value = 0;
    // from_chars would accept a minus of its own, so "--5" and "+-5" have to be refused here.
    if (digits == end || *digits == '-')
        return 0;
    const bool hexadecimal = startsHexadecimal({digits, end});
    const char* stop = hexadecimal ? nullptr : readShortDecimal(digits, end, value);
    // from_chars knows no 0x prefix, so it starts behind it.
    if (!stop)
        stop = readAnyNumber(hexadecimal ? digits + 2 : digits, end, hexadecimal, value);
    if (!stop)
        return 0;
    if (negative)
        value = -value;
    // Counts leading whitespace and the sign too, so that callers can continue at this offset in
    // `text`.
    return static_cast<std::size_t>(stop - text.data());
}

NUMBER_RESULT ibis::readScaled(std::string_view text, double& value)
{
    // A local number keeps `value` unchanged when the text turns out to be unreadable.
    double number = 0;
    const std::size_t taken = readDouble(text, number);
    text.remove_prefix(taken);
    // Only a letter may follow directly: "5 V" and "5%" are unreadable.
    if (taken == 0 || (!text.empty() && !isLetter(text.front())))
        return NUMBER_UNREADABLE;

    // The first letter alone sets the scale, and the rest is ignored as a unit: "10mA" gives 10 *
    // 1e-3, and "3.3V" stays 3.3.
    value = text.empty() ? number : number * factorOf(text.front());
    return std::ranges::any_of(text, isDigit) ? NUMBER_SUSPICIOUS : NUMBER_READ;
}

bool ibis::isNA(std::string_view text)
{
    return sameIgnoringCase(text, "NA");
}

NUMBER_RESULT CMN_Get_Value(const char* text, double* value)
{
    return readScaled(text, *value);
}

NUMBER_RESULT CMN_Get_ValueOrNA(const char* text, double* value, int* wasNA)
{
    const std::string_view item = text;
    *wasNA = isNA(item);
    if (!*wasNA)
        return readScaled(item, *value);
    *value = 0;
    // NA also returns NUMBER_READ, so only `*wasNA` tells it from a real 0.
    return NUMBER_READ;
}

int CMN_GetColValue(const char* text, const char* keyword, const char* column, double* value,
                    VALUE_STATUS* status)
{
    *status = VALUE_STATUS::Absent;
    // An absent column is no error, and leaves `*value` as it was.
    if (!text)
        return 1;

    int wasNA = 0;
    const NUMBER_RESULT result = CMN_Get_ValueOrNA(text, value, &wasNA);
    if (result == NUMBER_UNREADABLE) {
        lineError(msg::cmn::InvalidValue, column, text);
        return 0;
    }
    // Only a warning: the value is kept and the column counts as read.
    if (result == NUMBER_SUSPICIOUS)
        lineWarning(msg::cmn::SuspiciousValue, column, keyword, text);
    *status = wasNA ? VALUE_STATUS::NA : VALUE_STATUS::Number;
    return 1;
}

NUMBER_RESULT CMN_StrToUI(const char* text, std::uint32_t* value)
{
    require(text && value);
    // Returns before `*value` is cleared. A minus behind whitespace is refused by from_chars
    // instead, which takes no sign for an unsigned type, and then `*value` is 0.
    if (*text == '-')
        return NUMBER_UNREADABLE;

    const char* digits = skipWhitespace(text);
    if (*digits == '+')
        ++digits;
    *value = 0;
    const auto [stop, problem] = std::from_chars(digits, digits + std::strlen(digits), *value);
    if (problem != std::errc{})
        return NUMBER_UNREADABLE;
    return *stop ? NUMBER_SUSPICIOUS : NUMBER_READ;
}

NUMBER_RESULT CMN_StrToDbl(const char* text, double* value)
{
    require(text && value);
    const std::size_t taken = readDouble(text, *value);
    // `*value` has been written by now, even for a number refused for its minus, so it means
    // nothing until the result is checked.
    if (taken == 0 || *text == '-')
        return NUMBER_UNREADABLE;
    return text[taken] ? NUMBER_SUSPICIOUS : NUMBER_READ;
}

RLC_TOKEN CMN_gettok(const char* text, double* value, const char** next)
{
    text = skipBlanks(text);
    // `*next` is not set with End, here or below, so a caller must stop there instead of reading
    // on from it.
    if (!*text)
        return RLC_TOKEN::End;
    if (*text == '/' || *text == '=') {
        *next = skipBlanks(text + 1);
        if (*text == '/')
            return RLC_TOKEN::Slash;
        lineError(msg::cmn::StrayEquals);
        return RLC_TOKEN::Error;
    }

    const std::string_view name(text, std::strcspn(text, " \t/="));
    const RLC_TOKEN item = sectionItemNamed(name);
    if (item == RLC_TOKEN::Error) {
        lineError(msg::cmn::UnknownSectionItem, std::string(name));
        *next = text + name.size();
        return RLC_TOKEN::Error;
    }

    text = skipBlanks(text + name.size());
    if (*text && *text != '=') {
        lineError(msg::cmn::EqualsMissing);
        // Resumes behind the next slash, dropping the rest of this section: "R 5 / L=1n" continues
        // at " L=1n". The caller gets Error for it and no Slash.
        text += std::strcspn(text, "/");
        *next = *text ? text + 1 : text;
        return RLC_TOKEN::Error;
    }
    if (*text)
        text = skipBlanks(text + 1);
    if (!*text) {
        lineError(msg::cmn::SectionCutShort);
        return RLC_TOKEN::End;
    }

    // A slash ends the value even without a blank. In "L=/" the length is 0: the missing number is
    // reported, L is returned with 0, and the next call finds the slash.
    const std::size_t length = std::strcspn(text, " \t/");
    readSectionValue({text, length}, *value);
    *next = skipBlanks(text + length);
    return item;
}
