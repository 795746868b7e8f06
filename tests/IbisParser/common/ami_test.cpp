/*
 * AMI parameter texts are parsed with GetParsedTree, and the tree, the fault codes, the slots and
 * the types of values are compared with what is expected. A parsed tree is handed to an Owned by
 * parsed, and outline writes it back as a short string by following its links. Expected shapes can
 * thus be written next to the texts they come from.
 */
#include "IbisParser/common/ami.h"
#include "tests/support/comma_locale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The caller owns the tree. After a failed parse the result is empty, so it has to be tested
// before use.
Owned<_tagTree> parsed(const std::string& text)
{
    PTREE tree = nullptr;
    EXPECT_EQ(GetParsedTree(text.c_str(), &tree), AMI_PARSED) << text.substr(0, 80);
    return Owned<_tagTree>(tree);
}

/// A node as name{children} or name<value><value>, found through the links.
std::string outline(const TREE_ENTRY& entry)
{
    // An entry that is no leaf is taken to be a branch, so entries without a node must not be
    // passed in.
    if (const LEAF_STRUCT* leaf = entry.leaf()) {
        std::string text = leaf->name.get();
        for (const LEAF_VALUE& value : leaf->values)
            text += std::string("<") + value.text.get() + '>';
        return text;
    }
    std::string text = std::string(entry.branch()->name.get()) + '{';
    for (const TREE_ENTRY& child : entry.branch()->children) {
        EXPECT_EQ(child.depth, entry.depth + 1);
        text += outline(child);
    }
    return text + '}';
}

GTEST_TEST(AmiTree, ReadsNamesValuesAndNesting)
{
    // Quotes may open in the middle of a word: in x"y z"w the x is lost, and the values are "y z"
    // and w. Blanks and parentheses inside quotes belong to the value, and "" is an empty value.
    // Text after the end of the root is ignored if it has no parentheses.
    const std::pair<std::string, const char*> cases[] = {
        {"(r (a 1 2 3) (s (t (b 4)) (c 5)) (d 6))", "r{a<1><2><3>s{t{b<4>}c<5>}d<6>}"},
        {" \n( r\t(\va\f1\r\n)(s(b 2)) ) trailing", "r{a<1>s{b<2>}}"},
        {"(r (a 1" + std::string(200, ' ') + "2))", "r{a<1><2>}"},
        {"((a 1))", "{a<1>}"},
        // Quotes
        {R"x((r (a "x) " y)))x", "r{a<x)><y>}"},
        {R"x((r (a x"y z"w)))x", "r{a<y z><w>}"},
        {R"x((r (a " x " "" 3 "(")))x", "r{a< x><><3><(>}"},
        {R"x((r (a"b" 1)))x", R"x(r{a"b"<1>})x"},
        // A leaf that meets a parenthesis is dropped.
        {"(r (a 1 (z 9) 2) (b 3))", "r{b<3>}"},
        {R"x((r (s (a 1(z ")" (y)))) (b 3)))x", "r{s{}b<3>}"},
        // A quote in a name puts the balance check and the scan out of step.
        {R"x((r (a" 1 "open)))x", R"x(r{a"<1><open))>})x"},
        {R"x((r" (a 1)" ))x", R"x(r"{})x"},
    };
    for (const auto& [text, expected] : cases)
        if (const auto tree = parsed(text)) {
            EXPECT_EQ(outline(tree->entries[0]), expected) << text;
        }
}

GTEST_TEST(AmiTree, NamesEachFaultAndStoresNothing)
{
    // Small differences change the code. A leaf without a value gives 6 in "(r (a) (b 1))", but 8
    // once a blank follows the name, and 6 again when such a leaf comes last.
    const std::pair<const char*, int> cases[] = {
        {"(r (a 1)))", 1},
        {R"x((r (a "1)))x", 1},
        {"", 2},
        {"r (a 1)", 2},
        {nullptr, 3},
        {"(emphasis 3)", 3},
        {"(a b (c))", 3},
        {"(r x (a 1)) (r (a 1))", 3},
        {"(r (a 1)) (x 2)", 5},
        {"(r (a 1))) (x (b 2)", 5},
        {"()", 6},
        {"(a)", 6},
        {"(r (a) (b 1))", 6},
        {"(r (b 1) (a ))", 6},
        {R"x((r (a" 1) (b" 2)))x", 7},
        {"(r (a ) (b 1))", 8},
    };
    for (const auto& [text, code] : cases) {
        // The address serves as a mark: a failed parse must leave the caller's pointer as it was.
        _tagTree untouched;
        PTREE tree = &untouched;
        EXPECT_EQ(GetParsedTree(text, &tree), code) << (text ? text : "null");
        EXPECT_EQ(tree, &untouched);
    }
    EXPECT_EQ(GetParsedTree("(r (a 1))", nullptr), 3);
}

GTEST_TEST(AmiTree, KeepsASlotForEveryParenthesisOutsideQuotes)
{
    const char* const text = R"x((r (a 1 (z 9)) (s (b "("))))x";
    // FreeParsedTree frees the tree itself and sets the pointer to null, so the Owned has to give
    // it up first.
    PTREE tree = parsed(text).release();
    ASSERT_NE(tree, nullptr);
    std::string slots;
    for (const TREE_ENTRY& entry : tree->entries)
        slots += entry.node ? (entry.leaf() ? 'L' : 'B') + std::to_string(entry.depth) : "-";
    // Five parentheses open outside quotes, so there are five slots. The leaf a and the z inside
    // it are dropped, which leaves r, s and b and two slots without a node. The quoted parenthesis
    // gets none.
    EXPECT_EQ(slots, "B1B2L3--");

    FreeParsedTree(&tree);
    EXPECT_EQ(tree, nullptr);
    // Freeing a null tree, or passing no pointer at all, does nothing.
    FreeParsedTree(&tree);
    FreeParsedTree(nullptr);

    int count = -1;
    EXPECT_EQ(ISValidBuffer("(()", &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ISValidBuffer(nullptr, nullptr), 1);
}

GTEST_TEST(AmiTree, TypesValuesAlikeInEveryLocale)
{
    // The decimal comma is in force for the whole test: "1.5" must still be a float and "1,5" must
    // not.
    const CommaLocale locale;
    // Integers have no limit on their digits, and a float may overflow, as 1e999 does. A blank is
    // accepted before a number but not after it, and True and False count in this spelling alone.
    const std::pair<const char*, int> cases[] = {
        {nullptr, -1}, {"", -1},    {"-5", 1},    {" +6", 1},  {"99999999999999999999999", 1},
        {"1e3", 3},    {"1.5", 3},  {"0x1A", 3},  {"-inf", 3}, {"nan", 3},
        {"1e999", 3},  {"True", 2}, {"False", 2}, {"true", 0}, {"1,5", 0},
        {"1.5.5", 0},  {"5 ", 0},   {"-", 0},     {" ", 0},    {"0x1p+-3", 0},
        {"0x1p-3", 3},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(static_cast<int>(GetValueType(text)), type) << (text ? text : "null");
}

GTEST_TEST(AmiTree, RecognisesTheWordsOfIbisAmi)
{
    // Names and values stand in the order of their enumerators, so the loops below can count
    // along. The lower-case usage and in come first as words that are not recognised, with the
    // numbers 0 and -1.
    const auto tree = parsed("(r (usage in In Out Info InOut Float Integer String Boolean Tap UI "
                             "Value Range List Corner Increment Steps Table Gaussian Dual-Dirac "
                             "DjRj) (Usage 1) (Type 1) (Format 1) (Default 1) (Description 1) "
                             "(Labels 1))");
    ASSERT_TRUE(tree);
    int kind = 0;
    for (const TREE_ENTRY& child : tree->entries[0].branch()->children)
        EXPECT_EQ(static_cast<int>(child.leaf()->kind), kind++);
    int word = -1;
    for (const LEAF_VALUE& value : tree->entries[1].leaf()->values)
        EXPECT_EQ(static_cast<int>(value.stringType), word++) << value.text.get();
    // Ties the count to a named enumerator: value 20 is the last word, so a word missing from the
    // text would show here.
    EXPECT_EQ(tree->entries[1].leaf()->values[20].stringType, AMI_STRING_TYPE::DjRj);
}

} // namespace
