/*
 * Tests [Series Pin Mapping], which puts series models between two pins, and [Series Switch
 * Groups], which names the functions that switch together. The basic sample has a resistor without
 * a function and a switch with the function g1, and the group On g1 matches it, so nothing is
 * reported. The tests add rows or groups to one side and expect the mismatch with the other. The
 * last one inspects the groups as stored.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

constexpr const char* kHeader = "[Series Pin Mapping] pin_2 model_name function_table_group";

constexpr const char* kSeriesModels = R"([Model] res
Model_type Series
C_comp 0 NA NA
[Voltage Range] 3 NA NA
[R Series] 22 NA NA
[Model] fet
Model_type Series_switch
C_comp 0 NA NA
[Voltage Range] 3 NA NA
[On]
[R Series] 5 NA NA
[Off]
[R Series] 1M NA NA)";

/// A resistor and a switch of the function g1, then `rows`; the group of g1, then `groups`.
Sample series(const std::string& rows, const std::string& groups = "")
{
    // The inner parentheses join the text to a std::string first; two plain C strings could not be
    // added.
    return inComponent(kHeader + ("\n1 2 res\n1 2 fet g1\n" + rows) +
                       "\n[Series Switch Groups]\nOn g1 /\n" + groups)
        .plus(kSeriesModels);
}

GTEST_TEST(SeriesPinMapping, HeadersAndRows)
{
    // In the sample with two tables the added one comes first. Its pins 8 and 9 and its model none
    // are unknown but go unreported, because the later table has replaced it.
    expectMessages({
        {"a resistor and a switch", series(""), {}},
        {"a function without its header",
         series("").replace(" function_table_group", ""),
         {E(2605)}},
        {"a fourth word", series("").replace("_group", "_group x"), {E(543)}},
        {"one word",
         series("").replace(kHeader, "[Series Pin Mapping] pin_2"),
         {E(529, "'model_name'"),
          E(532, "Series_Pin_Mappings keyword column count must be 3 or 4")}},
        {"a second table drops the first",
         series("").before(kHeader, "[Series Pin Mapping]\n8 9 none"),
         {E(528, "Series_Pin_Mapping"), E(542)}},
        {"a pin alone", series("1"), {E(2602), E(2603), E(2604), E(2611), E(2617)}},
        {"five items", series("1 2 fet g1 x"), {E(2600)}},
        {"reserved words", series("1 2 GND NA"), {E(1916, "GND"), E(1916, "NA"), E(2617, "'GND'")}},
    });
}

GTEST_TEST(SeriesPinMapping, Checks)
{
    const auto selecting = [](const std::string& rows) {
        // The four entries cover a Series model, a Series_switch, a model of neither type and a
        // reserved word.
        return series(rows).plus("[Model Selector] sel\nres a\nfet b\nrcv c\nNC d");
    };
    // Without a function, res fits, and fet, rcv and NC are reported. With g1 it is fet that fits
    // and res that draws 2624; g2 and g3 are in no group, so fet fails as well. Function names
    // match in case: G1 is not g1. BARE gets one 2618 for its table, with no complaint about the
    // model none.
    expectMessages({
        {"unknown pins", series("8 9 res"), {E(2607, "Pin1 '8'"), E(2611, "Pin2 '9'")}},
        {"models that do not fit their rows",
         series("1 2 rcv g1\n1 2 rcv\n1 2 res g1\n1 2 fet\n1 2 fet G1"),
         {E(2621, "Model 'rcv'"), E(2623),
          W(2625, "'res' is of type Series so function_table_group 'g1'"), E(2627, "'fet'"),
          E(2629, "'fet' uses function G1")}},
        {"each model of a selector, for each row",
         selecting("1 2 sel\n1 2 sel g1\n1 2 sel g2\n1 2 sel g3"),
         {E(2626, "Selector 'sel' Model 'fet'"), E(2622, "'rcv'"), E(2630, "'NC'"), //
          W(2624, "'g1'"), E(2620), E(2630),                                        //
          W(2624, "'g2'"), E(2628, "function g2"), E(2620), E(2630),                //
          W(2624, "'g3'"), E(2628, "function g3"), E(2620), E(2630)}},
        {"a component without pins",
         valid().plus(
             "[Component] BARE\n[Manufacturer] M\n[Package]\nR_pkg 0.1 NA NA\nL_pkg 1n NA NA\n"
             "C_pkg 1p NA NA\n" +
             std::string(kHeader) + "\n1 2 none"),
         {E(524), E(2618, "'BARE'")}},
    });
}

GTEST_TEST(SeriesSwitchGroups, Lines)
{
    const auto groups = [](const std::string& lines) { return series("", lines); };
    // Without a slash, Off on the next line is read as a function name, and as no mapping row uses
    // it, 2507 follows. The 21-character name is cut to 20 before that check. A state in lower
    // case is not taken as a state, so its line does not form a group.
    expectMessages({
        {"no names, and text after the slash", groups("Off / g2"), {}},
        {"a state alone waits for nothing", groups("Off"), {E(2502)}},
        {"a state in lower case",
         groups("on g1 /"),
         {E(2500, "'on'"), E(533, "Series_Switch_Group")}},
        {"a name twice, over two lines", groups("Off g1\ng1 /"), {E(2506, "'g1'")}},
        {"a missing slash swallows the next group",
         groups("On g1\nOff /"),
         {E(2505), W(2507, "'Off'")}},
        {"a long name and a reserved one",
         groups("On G2345678901234567890X NC /"),
         {E(2504, "0X' over 20"), E(1916),
          W(2507, "PART Series Switch Function 'G2345678901234567890'"), W(2507)}},
        {"a keyword ends the wait",
         groups("On g1\n[Series Switch Groups] x\nOff g1 /"),
         {E(909), E(546), E(539, "(2) For Series_Switch_Groups: Expecting 1")}},
    });
}

GTEST_TEST(SeriesSwitchGroups, AGroupGoesOnUntilItsSlash)
{
    const auto inspect = [](const IBIS& file) {
        const List<SSWCH>& groups = file.components.head()->switchGroups;
        // Must hold before the tail is read; ASSERT leaves the lambda at once, which works because
        // it returns nothing.
        ASSERT_EQ(groups.size(), 2U);
        EXPECT_STREQ(groups.tail()->state, "Off");
        EXPECT_EQ(groups.tail()->functions.size(), 3U);
        // The search starts at the given group and goes on through the later ones: g3 belongs to
        // Off, not to the head.
        EXPECT_TRUE(SSWCH_HasFunction(groups.head(), "g3"));
        EXPECT_FALSE(SSWCH_HasFunction(groups.head(), "G3"));
        // True when the second group can be reached from the first, so the answer depends on the
        // direction.
        EXPECT_TRUE(SSWCH_isLinked(groups.head(), groups.tail()));
        EXPECT_FALSE(SSWCH_isLinked(groups.tail(), groups.head()));
    };
    // The extra fet rows use g2 and g3, which would otherwise draw 2507.
    expectSame(check(series("1 2 fet g2\n1 2 fet g3", "Off g1 g2\ng3\n/"), inspect), {});
}

} // namespace
