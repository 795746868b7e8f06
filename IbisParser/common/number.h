// Numbers as IBIS writes them: with a scale letter or a unit, or NA. They read the same
// whatever locale the host has set.
#pragma once

#include <cstdint>
#include <string_view>

enum class VALUE_STATUS : int {
    Absent = 0, ///< or unreadable
    Number = 1,
    NA = 2, ///< the value is 0
};

/// The result of the number readers.
enum NUMBER_RESULT : int {
    NUMBER_UNREADABLE = 0,
    NUMBER_READ = 1,
    NUMBER_SUSPICIOUS = 2, ///< stored, but followed by something that may belong to it
};

/// An item of an R/L/C section.
enum class RLC_TOKEN : int { Error = 0, Len = 1, R = 2, C = 3, L = 4, Slash = 5, End = 6 };

/// Reads "1.5n", "10mA" or "3.3V". A digit after the letter, as in "1k5", is suspicious.
/// An unreadable text leaves `*value` as it was.
NUMBER_RESULT CMN_Get_Value(const char* text, double* value);

/// As CMN_Get_Value, but "NA" in any case reads as 0 and sets `*wasNA`.
NUMBER_RESULT CMN_Get_ValueOrNA(const char* text, double* value, int* wasNA);

/// Reads one column of a line and reports a bad value. A null text is an absent column.
/// 0 when the text is unreadable, else 1.
int CMN_GetColValue(const char* text, const char* keyword, const char* column, double* value,
                    VALUE_STATUS* status);

/// Reads a count. Trailing characters are suspicious; a count beyond 32 bits is unreadable.
NUMBER_RESULT CMN_StrToUI(const char* text, std::uint32_t* value);

/// As CMN_StrToUI, for a floating-point number without a scale letter.
NUMBER_RESULT CMN_StrToDbl(const char* text, double* value);

/// Reads one item of "Len=0.5 L=2.1n C=0.7p /" and sets `*next` behind it, unless the text ends.
RLC_TOKEN CMN_gettok(const char* text, double* value, const char** next);

inline namespace ibis {

/// One column of a line.
struct Value {
    double value = 0;
    VALUE_STATUS status = VALUE_STATUS::Absent;

    constexpr bool isAbsent() const { return status == VALUE_STATUS::Absent; }
    constexpr bool isNumber() const { return status == VALUE_STATUS::Number; }
    constexpr bool isNA() const { return status == VALUE_STATUS::NA; }
};

/// CMN_GetColValue into a Value.
inline bool readColumn(const char* text, const char* keyword, const char* column, Value& value)
{
    return CMN_GetColValue(text, keyword, column, &value.value, &value.status) != 0;
}

/// CMN_Get_Value, for a piece of a text.
NUMBER_RESULT readScaled(std::string_view text, double& value);

/// Whether the text is "NA", in any case.
bool isNA(std::string_view text);

/// What strtod does in the "C" locale: reads a number from the start of `text` and returns how
/// many characters it took. With none, `value` is 0.
std::size_t readDouble(std::string_view text, double& value);

} // namespace ibis
