// The message log: prints a message at the level that its caller chooses, and counts it.
//
// Modules report through the checked calls at the end of this file:
//
//     lineError(msg::pin::DuplicatePin, pin.name);
//
// A wrong, missing or surplus argument does not compile.
#pragma once

#include "IbisParser/IbisParser.h"
#include "IbisParser/common/message.h"

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <source_location>
#include <string>
#include <tuple>
#include <utility>

extern "C" {

extern std::FILE* gpLogFile;
extern std::uint64_t gulBug_cnt;
extern std::uint64_t gulError_cnt;
extern std::uint64_t gulWarn_cnt;
extern std::uint64_t gulCaution_cnt;
extern int gbSuppressBugs;
extern int gbSuppressErrors;
extern int gbSuppressWarns;

// By code, followed by the arguments of that code's text. "Line" adds the current line number.
void ERRLOG_BugNew(int code, ...);
void ERRLOG_LineBugNew(int code, ...);
void ERRLOG_ErrorNew(int code, ...);
void ERRLOG_LineErrorNew(int code, ...);
void ERRLOG_WarnNew(int code, ...);
void ERRLOG_LineWarnNew(int code, ...);
void ERRLOG_CautionNew(int code, ...);
void ERRLOG_NoteNew(int code, ...);
void ERRLOG_LineNoteNew(int code, ...);

// By printf format. Having no code, these always print their level as a word.
void ERRLOG_Bugx(const char* format, ...);
void ERRLOG_LineBugx(const char* format, ...);
void ERRLOG_Errorx(const char* format, ...);
void ERRLOG_LineErrorx(const char* format, ...);
void ERRLOG_Warnx(const char* format, ...);
void ERRLOG_LineWarnx(const char* format, ...);
void ERRLOG_Cautionx(const char* format, ...);
void ERRLOG_LineCautionx(const char* format, ...);
void ERRLOG_Notex(const char* format, ...);
void ERRLOG_LineNotex(const char* format, ...);

/// Prints the counts since the library was loaded, and "Passed" or "Failed".
void ERRLOG_Totals();

} // extern "C"

inline namespace ibis {

/// A place in this source code. As an argument it fills two conversions, "%s" and "%d".
using Place = std::source_location;

constexpr Place here(Place place = Place::current())
{
    return place;
}

namespace printable {

// What each kind of argument becomes on its way through "...".
inline std::tuple<const char*> of(const char* text)
{
    return text;
}

inline std::tuple<const char*> of(const std::string& text)
{
    return text.c_str();
}

inline std::tuple<const char*, int> of(Place place)
{
    return {place.file_name(), static_cast<int>(place.line())};
}

template <class T>
    requires std::same_as<T, char> || std::same_as<T, double> || std::same_as<T, int> ||
             std::same_as<T, unsigned>
std::tuple<T> of(T value)
{
    return value;
}

/// Sizes and line numbers are wider than "%d": they stop at its limit rather than wrap.
template <std::integral T>
    requires(sizeof(T) > sizeof(int))
std::tuple<int> of(T value)
{
    return std::in_range<int>(value) ? static_cast<int>(value) : std::numeric_limits<int>::max();
}

template <class T>
inline constexpr Argument kKind = std::same_as<T, const char*> ? Argument::Text
                                  : std::same_as<T, char>      ? Argument::Character
                                  : std::same_as<T, double>    ? Argument::Real
                                                               : Argument::Integer;

template <class Tuple>
inline constexpr Signature kSignature = 0;

template <class... T>
inline constexpr Signature kSignature<std::tuple<T...>> = [] {
    Signature signature = 0;
    ((signature = followedBy(signature, kKind<T>)), ...);
    return signature;
}();

template <Signature S, class... A>
concept Fits = kSignature<decltype(std::tuple_cat(of(std::declval<const A&>())...))> == S;

} // namespace printable

/// A level of the log, called with a message and its arguments. An empty message is not given.
struct Level {
    void (*print)(int code, ...);

    template <Signature S, class... A>
        requires printable::Fits<S, A...>
    void operator()(Coded<S> message, const A&... arguments) const
    {
        if (message)
            std::apply(print,
                       std::tuple_cat(std::tuple(message.code), printable::of(arguments)...));
    }
};

inline constexpr Level bug{ERRLOG_BugNew};
inline constexpr Level lineBug{ERRLOG_LineBugNew};
inline constexpr Level error{ERRLOG_ErrorNew};
inline constexpr Level lineError{ERRLOG_LineErrorNew};
inline constexpr Level warning{ERRLOG_WarnNew};
inline constexpr Level lineWarning{ERRLOG_LineWarnNew};
inline constexpr Level caution{ERRLOG_CautionNew};
inline constexpr Level note{ERRLOG_NoteNew};
inline constexpr Level lineNote{ERRLOG_LineNoteNew};

} // namespace ibis
