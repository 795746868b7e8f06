/*
 * Looks up values in AMI parameter text by a dotted path and reads them as a requested type. Most
 * tests go through read(), which parses the text afresh and turns a failed lookup into an empty
 * optional, so one table can hold both hits and misses. The last test parses a tree itself to
 * search from a branch inside it.
 */
#include "Stelvane/Models/AMI/AmiParamParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Telvora::AMI::ParamParser;

/// The value, or none; a read that fails must leave its argument alone.
template <typename T>
std::optional<T> read(const std::string& parameters, const char* key, T before = T(77))
{
    // The starting value must differ from the expected one, or a read that succeeds without
    // storing anything would pass.
    T value = before;
    if (ParamParser(parameters.c_str()).GetValue(value, key))
        return value;
    EXPECT_EQ(value, before);
    return std::nullopt;
}

GTEST_TEST(ParamParser, FindsTheFirstLeafWithTheWholePath)
{
    // The first leaf on the path decides, even if its value cannot be read: (a text) hides the (a
    // 2) after it. Names join with dots, so a leaf called s.a matches like an a inside s. A
    // nameless branch below r adds an empty part, hence r..a, while nameless outer branches add
    // nothing.
    const struct {
        const char* parameters;
        const char* key;
        std::optional<double> value;
    } cases[] = {
        {"(r (a 1 9) (a 2))", "r.a", 1},
        {"(r (s (a 3)) (a 4))", "r.a", 4},
        {"(r (s (b 1)) (s (a 3)) (s.a 5))", "r.s.a", 3},
        {"(r (s.a 5) (s (a 3)))", "r.s.a", 5},
        {"(((a 6)))", "a", 6},
        {"(r ((a 7)))", "r..a", 7},
        {"(r (a text) (a 2))", "r.a", {}},
        {"(r (A 1) (ab 1) (a (Value 1)))", "r.a", {}},
        {"(r (a 1))", "r.ab", {}},
        {"(r (a 1))", "r_a", {}},
        {"(r (a 1))", "a", {}},
        {"(r (a 1)", "r.a", {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(read<double>(row.parameters, row.key), row.value) << row.parameters;
}

GTEST_TEST(ParamParser, ReadsAValueOnlyAsItsOwnType)
{
    const auto leaf = [](const std::string& value) { return "(r (a " + value + "))"; };
    EXPECT_EQ(read<double>(leaf("+6"), "r.a"), 6);
    EXPECT_EQ(read<double>(leaf("0x1A"), "r.a"), 26);
    EXPECT_EQ(read<double>(leaf("True"), "r.a"), std::nullopt);
    // Fractions are cut off towards zero, while 3e9 is beyond the range of a 32-bit int and is
    // refused.
    EXPECT_EQ(read<int>(leaf("2.9"), "r.a"), 2);
    EXPECT_EQ(read<int>(leaf("-2.9"), "r.a"), -2);
    EXPECT_EQ(read<int>(leaf("3e9"), "r.a"), std::nullopt);
    EXPECT_EQ(read<int>(leaf("nan"), "r.a"), std::nullopt);
    EXPECT_EQ(read<bool>(leaf("True"), "r.a", false), true);
    EXPECT_EQ(read<bool>(leaf("False"), "r.a", true), false);
    EXPECT_EQ(read<bool>(leaf("true"), "r.a", false), std::nullopt);
}

GTEST_TEST(ParamParser, ReplacesATextWithACopyOfTheValue)
{
    const ParamParser parser(R"((r (a one) (b "two words") (c 3)))");
    char* text = nullptr;
    EXPECT_TRUE(parser.GetValue(text, "r.a"));
    EXPECT_TRUE(parser.GetValue(text, "r.b"));
    // A number is not a text, so this read fails and the copy from r.b stays in place.
    EXPECT_FALSE(parser.GetValue(text, "r.c"));
    EXPECT_STREQ(text, "two words");
    // The copy belongs to the caller, who releases it with free.
    std::free(text);
}

GTEST_TEST(ParamParser, WorksOnABranchBelowTheRoot)
{
    PTREE tree = nullptr;
    ASSERT_EQ(GetParsedTree("(r (s (a 1)) (b 2))", &tree), AMI_PARSED);
    // Entries follow the order of the text: r is 0, s is 1 and the leaf a is 2.
    const _tagBranchStruct* const inner = tree->entries[1].branch();
    // The last argument is the path above the branch, put before the branch's own name.
    EXPECT_EQ(ParamParser::FindLeafWithName(inner, "x.y.s.a", "x.y"), tree->entries[2].leaf());
    EXPECT_EQ(ParamParser::FindLeafWithName(inner, "x.y.s.a", "x.z"), nullptr);
    EXPECT_EQ(ParamParser::FindLeafWithName(nullptr, "a", ""), nullptr);
    EXPECT_TRUE(ParamParser::IsParamLeafBranch(inner));
    // The root holds the branch s beside its leaf b, which is enough to disqualify it.
    EXPECT_FALSE(ParamParser::IsParamLeafBranch(tree->entries[0].branch()));
    FreeParsedTree(&tree);
}

} // namespace
