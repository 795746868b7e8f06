#include "IbisParser/syntax/node.h"
#include "IbisParser/syntax/rng.h"
#include "IbisParser/syntax/sect.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace support;
using Given = std::optional<double>;

Given valueOf(const Owned<double>& value)
{
    return value ? Given(*value) : std::nullopt;
}

GTEST_TEST(Section, KeepsWhatItReadsAndDropsAnUnfinishedOne)
{
    const struct {
        const char* text;
        int result;
        bool made;
        Given length, resistance, inductance, capacitance;
        Messages messages;
        const char* rest;
    } cases[] = {
        {"Len=0 R=0.1 / Len=1", 1, true, 0, 0.1, {}, {}, {}, "Len=1"},
        {"R=0.1 Len=1 L=2n C=1p /", 1, true, 1, 0.1, 2e-9, 1e-12, {E(3002)}, ""},
        {"Len=-1 L=1 C=1 /", 1, true, -1, {}, 1, 1, {E(3001)}, ""},
        {"Len=1 L=1 C=1 L=3 /", 1, true, 1, {}, 3, 1, {E(3006)}, ""},
        {"/", 1, true, {}, {}, {}, {}, {E(3011)}, ""},
        {"", 1, false, {}, {}, {}, {}, {}, ""},
        {"Len=1 L=2n C=1p", 0, false, {}, {}, {}, {}, {E(3013)}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        Owned<SECT> section;
        const char* rest = nullptr;
        int result = -1;
        expectSame(messagesOf([&] { result = SECT_ParseSection(row.text, &section, &rest); }),
                   row.messages);
        EXPECT_EQ(result, row.result);
        EXPECT_STREQ(rest, row.rest);
        ASSERT_EQ(section != nullptr, row.made);
        if (!section)
            continue;
        EXPECT_EQ(valueOf(section->length), row.length);
        EXPECT_EQ(valueOf(section->resistance), row.resistance);
        EXPECT_EQ(valueOf(section->inductance), row.inductance);
        EXPECT_EQ(valueOf(section->capacitance), row.capacitance);
    }
}

GTEST_TEST(Range, ReadsTheCornersThatAreThere)
{
    using enum VALUE_STATUS;
    const struct {
        const char* text;
        int result;
        Value typ, min, max;
        Messages messages;
    } cases[] = {
        {"5 NA NA", 1, {5, Number}, {0, NA}, {0, NA}, {}},
        {"5 6 4", 1, {5, Number}, {6, Number}, {4, Number}, {}},
        {"7 6 4", 1, {7, Number}, {6, Number}, {4, Number}, {W(3903)}},
        {"5", 1, {5, Number}, {}, {}, {E(3901, "minimum"), E(3901, "maximum")}},
        {"1 2 3 4", 1, {1, Number}, {2, Number}, {3, Number}, {E(3902, "(4)"), W(3903)}},
        {"5 x 4", 0, {5, Number}, {}, {4, Number}, {E(1909, "Minimum")}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        Owned<RNG> range;
        int result = -1;
        expectSame(messagesOf([&] { result = RNG_ParseRange(row.text, "C_comp", &range); }),
                   row.messages);
        EXPECT_EQ(result, row.result);
        ASSERT_TRUE(range);
        for (const auto& [given, expected] :
             {std::pair(range->typ, row.typ), {range->min, row.min}, {range->max, row.max}}) {
            EXPECT_EQ(given.status, expected.status);
            EXPECT_EQ(given.value, expected.value);
        }
    }
}

GTEST_TEST(NodeNames, TheNewestComesFirst)
{
    List<NODE_LIST> nodes;
    nodes.prepend(create<NODE_LIST>());
    EXPECT_TRUE(NODE_ParseLine("  a\tb", &nodes));
    EXPECT_TRUE(NODE_ParseLine("c", &nodes));
    std::string names;
    for (const NODE_LIST& node : nodes)
        names += std::string(node.name) + ' ';
    EXPECT_EQ(names, "c b a ");
}

} // namespace
