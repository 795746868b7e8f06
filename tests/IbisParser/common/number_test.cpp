/*
 * Texts are run through the number readers, and the result code, the value and any messages are
 * compared. CMN_Get_Value understands scale letters and units, CMN_StrToUI and CMN_StrToDbl read
 * plain numbers, and CMN_gettok takes one item at a time from a section line. The reading of
 * doubles is held against strtod on random texts.
 */
#include "IbisParser/common/number.h"
#include "tests/support/comma_locale.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using namespace support;

GTEST_TEST(Number, ScaleLettersAndUnitsInAnyLocale)
{
    // An unreadable text must leave the caller's value alone, and this number shows that it did.
    constexpr double kUntouched = 99;
    // Case matters for some letters: M is 1e6 and m is 1e-3, while K is no scale but a unit, so 2K
    // is 2. In 1k5 the digit after the letter makes the result suspicious, and the value is 1000.
    const struct {
        const char* text;
        NUMBER_RESULT result;
        double value;
    } cases[] = {
        {"1.5n", NUMBER_READ, 1.5e-9},
        {"10mA", NUMBER_READ, 0.01},
        {"1.5M", NUMBER_READ, 1.5e6},
        {"-3.3V", NUMBER_READ, -3.3},
        {"+1e-3", NUMBER_READ, 0.001},
        {"2T", NUMBER_READ, 2e12},
        {"2G", NUMBER_READ, 2e9},
        {"2uF", NUMBER_READ, 2e-6},
        {".5pF", NUMBER_READ, 0.5e-12},
        {"2f", NUMBER_READ, 2e-15},
        {"2K", NUMBER_READ, 2},
        {"0x1.8p1k", NUMBER_READ, 3000},
        // A binary exponent has one sign at most. Else the number ends before its p, which is
        // then the pico letter, and P a unit.
        {"0x1p-3", NUMBER_READ, 0.125},
        {"0x1p+-3", NUMBER_SUSPICIOUS, 1e-12},
        {"0x1.8P+-1", NUMBER_SUSPICIOUS, 1.5},
        {"1e+-3", NUMBER_SUSPICIOUS, 1},
        {"1k5", NUMBER_SUSPICIOUS, 1000},
        {"5%", NUMBER_UNREADABLE, kUntouched},
        {"1,5", NUMBER_UNREADABLE, kUntouched},
        {"", NUMBER_UNREADABLE, kUntouched},
    };
    // "1.5n" must be read and "1,5" refused even though the locale has a decimal comma.
    const CommaLocale comma;
    for (const auto& [text, result, expected] : cases) {
        double value = kUntouched;
        EXPECT_EQ(CMN_Get_Value(text, &value), result) << text;
        EXPECT_DOUBLE_EQ(value, expected) << text;
    }
}

#ifndef _WIN32 // whose strtod has ways of its own with the rarer forms
GTEST_TEST(Number, ReadsWhatStrtodReads)
{
    // Pieces are joined at random, so broken exponents, signs and prefixes come up often. 308, 324
    // and 1074 lie at the limits of what a double can hold.
    const std::string pieces[] = {"0",   "1",   "7",    "00",       "123456789", ".",   ".",  "e",
                                  "E-",  "+",   "-",    "0x",       "p",         "p-",  "f",  " ",
                                  "308", "324", "1074", "infinity", "INF",       "nan", "(a)"};
    std::mt19937 random(1);
    for (int trial = 0; trial < 200'000; ++trial) {
        std::string text;
        for (auto count = random() % 7; count > 0; --count)
            text += pieces[random() % std::size(pieces)];

        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        // For a text without a number strtod gives 0, so a readDouble that stored nothing would be
        // found out by this 1.
        double value = 1;
        ASSERT_EQ(readDouble(text, value), end - text.c_str()) << text;
        // Comparing bits tells -0 from 0 and allows no rounding difference. NaN has many bit
        // patterns, so there it is enough that both are NaN.
        ASSERT_TRUE(std::isnan(expected) ? std::isnan(value)
                                         : std::bit_cast<std::uint64_t>(value) ==
                                               std::bit_cast<std::uint64_t>(expected))
            << text << " gave " << value;
    }
}
#endif

GTEST_TEST(Number, Counts)
{
    // 4294967299 is 2^32 + 3 and must not wrap round to 3. It stores 0, as does a text without
    // digits, while a negative number leaves the value as it was.
    const struct {
        const char* text;
        NUMBER_RESULT result;
        std::uint32_t value;
    } cases[] = {
        {"12", NUMBER_READ, 12},
        {" +12a", NUMBER_SUSPICIOUS, 12},
        {"4294967295", NUMBER_READ, 4294967295},
        {"4294967299", NUMBER_UNREADABLE, 0},
        {"x", NUMBER_UNREADABLE, 0},
        {"-3", NUMBER_UNREADABLE, 99},
    };
    for (const auto& [text, result, expected] : cases) {
        std::uint32_t value = 99;
        EXPECT_EQ(CMN_StrToUI(text, &value), result) << text;
        EXPECT_EQ(value, expected) << text;
    }

    double value = 0;
    // Scale letters mean nothing here: 1.5k is 1.5 with something left over. Negative numbers are
    // refused.
    EXPECT_EQ(CMN_StrToDbl("1.5k", &value), NUMBER_SUSPICIOUS);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(CMN_StrToDbl("-2", &value), NUMBER_UNREADABLE);
}

GTEST_TEST(Number, SectionItems)
{
    // The rest is where the next call goes on, and null when the line is used up. After "Len 0.5 /
    // R", which lacks its equals sign, it lies behind the slash. A bad number, as in "L=1k5/", is
    // reported but still returns the token L.
    const struct {
        const char* text;
        RLC_TOKEN token;
        const char* rest;
        Messages messages;
    } cases[] = {
        {" Len = 0.5  L=2n", RLC_TOKEN::Len, "L=2n", {}},
        {"/  Fork", RLC_TOKEN::Slash, "Fork", {}},
        {" \t", RLC_TOKEN::End, nullptr, {}},
        {"= 5", RLC_TOKEN::Error, "5", {E(1918)}},
        {"len=1", RLC_TOKEN::Error, "=1", {E(1919, "'len'")}},
        {"C", RLC_TOKEN::End, nullptr, {E(1920)}},
        {"C = ", RLC_TOKEN::End, nullptr, {E(1920)}},
        {"Len 0.5 / R", RLC_TOKEN::Error, " R", {E(1921)}},
        {"L=1k5/", RLC_TOKEN::L, "/", {E(1922, "'1k5'")}},
        {"R= /", RLC_TOKEN::R, "/", {E(1923)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // The number that is read goes into value but is not compared.
        const char* rest = nullptr;
        double value = 0;
        expectSame(messagesOf([&] { EXPECT_EQ(CMN_gettok(row.text, &value, &rest), row.token); }),
                   row.messages);
        EXPECT_STREQ(rest, row.rest);
    }
}

} // namespace
