// The type of a message: its code, and in the type the arguments that its text asks for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline namespace ibis {

enum class Argument : std::uint8_t { Text = 1, Integer, Character, Real };

/// A list of arguments packed into a number, one hexadecimal digit each.
using Signature = std::uint64_t;

constexpr Signature followedBy(Signature signature, Argument argument)
{
    return signature * 16 + static_cast<Signature>(argument);
}

/// The arguments of a printf format. A conversion that the log cannot pass does not compile.
consteval Signature signatureOf(std::string_view format)
{
    Signature signature = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%')
            continue;
        do
            ++at; // over the width and the precision
        while (format[at] == '.' || (format[at] >= '0' && format[at] <= '9'));
        switch (format[at]) {
        case '%':
            break;
        case 's':
            signature = followedBy(signature, Argument::Text);
            break;
        case 'd':
        case 'u':
        case 'x':
            signature = followedBy(signature, Argument::Integer);
            break;
        case 'c':
            signature = followedBy(signature, Argument::Character);
            break;
        case 'e':
        case 'f':
        case 'g':
            signature = followedBy(signature, Argument::Real);
            break;
        default:
            throw "unknown conversion in a message text";
        }
    }
    return signature;
}

/// One row of the message table. Left empty in a table of rules, it stands for "no message".
template <Signature>
struct Coded {
    int code = 0;
    constexpr explicit operator bool() const { return code != 0; }
};

template <std::size_t N>
struct Conversions {
    consteval Conversions(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    char text[N]{};
};

/// Any message whose text takes these arguments: `Message<"%s %d">`, or `Message<>` for none.
template <Conversions conversions = "">
using Message = Coded<signatureOf(conversions.text)>;

} // namespace ibis

#define MESSAGES_OF(module) namespace msg::module {
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is being declared
#define MESSAGE(code, name, text) inline constexpr Coded<signatureOf(text)> name{code};
#define END_MESSAGES }
#include "IbisParser/common/messages/all.def"
#undef MESSAGES_OF
#undef MESSAGE
#undef END_MESSAGES
