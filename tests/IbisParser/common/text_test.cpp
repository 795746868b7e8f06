/*
 * Covers the text helpers for comparing, copying and trimming, and the two ways of splitting a
 * line into words. Words and CMN_ArgParsePlus get the same lines and must agree item by item.
 */
#include "IbisParser/common/text.h"
#include "IbisParser/common/words.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

GTEST_TEST(Text, ComparisonsFoldAsciiOnly)
{
    // The limit of 14 is the length of "[COMMENT CHAR]", so what follows it is ignored. A limit
    // beyond the end is harmless, but a shorter text is not equal to a longer one.
    EXPECT_TRUE(CMN_StrSameICn("[comment char] #_char", "[COMMENT CHAR]", 14));
    EXPECT_TRUE(CMN_StrSameICn("ab", "AB", 10));
    EXPECT_FALSE(CMN_StrSameICn("[IBIS", "[IBIS Ver]", 10));
    EXPECT_FALSE(CMN_StrSameIC("\xE4", "\xC4"));

    char candidate[] = "Model Selector";
    EXPECT_TRUE(CMN_MatchKeyword("MODEL_SELECTOR", candidate));
    // Blank and underscore match each other, and the candidate is rewritten with the underscore
    // but keeps its case.
    EXPECT_STREQ(candidate, "Model_Selector");
}

GTEST_TEST(Text, CopiesKeepToTheirLimits)
{
    char field[] = "#######";
    CMN_strncpy(field, "a", 3);
    // The rest of the 3 places is filled with zeros and one more follows, so a field needs the
    // limit plus one.
    EXPECT_EQ(std::string(field, 5), std::string("a\0\0\0#", 5));
    EXPECT_STREQ(Owned<char>(CMN_StrMakeN("abcdef", 2)).get(), "ab");
    EXPECT_EQ(CMN_StrMake(nullptr), nullptr);
    EXPECT_STREQ(CMN_ultoa(UINT64_MAX), "18446744073709551615");

    char blanks[] = " \t\r";
    CMN_TerminateEnd(blanks);
    // The first character stays even when it is a blank.
    EXPECT_STREQ(blanks, " ");
}

GTEST_TEST(Words, BothSplittersGiveTheSameItems)
{
    const std::string longWord(400, 'x');
    const struct {
        std::string text;
        char delimiter;
        Texts items;
    } cases[] = {
        {"  \t", '\0', {}},
        {"R_pkg 1m\t2m  3m", '\0', {"R_pkg", "1m", "2m", "3m"}},
        {"Len=1.5 L = 2n=", '=', {"Len", "=", "1.5", "L", "=", "2n", "="}},
        {"\fa\fb c", '\0', {"a\fb", "c"}},
        {std::string(100, '='), '=', Texts(100, "=")},
        {"a " + longWord + " b", '\0', {"a", longWord, "b"}},
    };
    for (const auto& [text, delimiter, items] : cases) {
        const Words words(text.c_str(), delimiter);
        EXPECT_EQ(Texts(words.begin(), words.end()), items);
        EXPECT_EQ(words[words.size()], nullptr);

        // Only 3 items are to be stored, but all are counted. Slots beyond the last item are null,
        // as Words gives for an index past its end.
        CMN_ARGS args{};
        ASSERT_TRUE(CMN_ArgParsePlus(text.c_str(), 3, delimiter, &args));
        EXPECT_EQ(args.found, std::ssize(items));
        EXPECT_EQ(args.stored, std::min(args.found, 3));
        for (int i = 0; i < args.capacity; ++i)
            EXPECT_STREQ(args.tokens[i], words[i]);
        CMN_ArgFree(&args);
    }
}

} // namespace
