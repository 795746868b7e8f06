/*
 * Checks series elements and series switches: which elements a model may hold, how [On] and [Off]
 * states collect them, and the tables of a series MOSFET. withElement() adds a model `m` between
 * two extra pins, with the mapping and switch groups that its type calls for, and the test's lines
 * come last. The expected messages then concern those lines, not the setup.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// A model `m` of that type between two pins.
Sample withElement(const std::string& type, const std::string& lines)
{
    // A switch needs a function table group in its pin mapping and a [Series Switch Groups] entry
    // for that group; a plain Series model has neither.
    const bool isSwitch = type == "Series_switch";
    return withPins("5 A NC\n6 B NC")
        .before("[Model] rcv",
                isSwitch ? "[Series Pin Mapping] pin_2 model_name function_table_group\n5 6 m 1\n"
                           "[Series Switch Groups]\nOn 1 /"
                         : "[Series Pin Mapping] pin_2 model_name\n5 6 m")
        .plus("[Model] m\nModel_type " + type + "\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA\n" +
              lines);
}

Sample inSeries(const std::string& lines)
{
    return withElement("Series", lines);
}

Sample inSwitch(const std::string& lines)
{
    return withElement("Series_switch", lines);
}

std::string resistor()
{
    return "[R Series] 5 NA NA\n";
}

// The first line stands where Vds belongs, so a test can put something else there. The two rows
// after it make the table long enough.
std::string mosfet(const std::string& firstLine)
{
    return "[Series MOSFET]\n" + firstLine + "\n0 0 NA NA\n3 50m NA NA\n";
}

GTEST_TEST(Series, Elements)
{
    // A parasitic element does not count as an element and needs its main one: alone, the three
    // give 2907 to 2909 on top of 2905, while [C Series] satisfies both Lc and Rc. In a driver
    // each series line is refused, data as well as keywords: five lines, five times 206.
    expectMessages({
        {"parasitics alone",
         inSeries("[Lc Series] 1n NA NA\n[Rc Series] 1 NA NA\n[Rl Series] 1 NA NA"),
         {E(2905, "Model m :"), E(2907), E(2908), E(2909)}},
        {"parasitics of a capacitor that is there",
         inSeries("[C Series] 1p NA NA\n[Lc Series] 1n NA NA\n[Rc Series] 1 NA NA"),
         {}},
        {"an element twice", inSeries(resistor() + resistor()), {E(119, "R_series")}},
        {"a line under an element", inSeries(resistor() + "5 NA NA"), {E(121)}},
        {"a table of one row",
         inSeries("[Series Current]\n0 0 NA NA"),
         {E(1108, "Series_Current")}},
        {"a series current may run either way",
         inSeries("[Series Current]\n-1 -1m NA NA\n1 1m NA NA"),
         {}},
        {"a state in a Series model", inSeries("[On]\n" + resistor()), {E(205)}},
        {"every series line of a driver",
         valid().plus(resistor() + "[Series Current]\n0 0 NA NA\n[Series MOSFET]\nVds = 1"),
         {E(206), E(206), E(206), E(206), E(206)}},
        {"a schedule and a spec",
         inSeries(resistor() + "[Driver Schedule]\ndrv 0 NA 0 NA")
             .before("Range] 3 NA", "[Model Spec]"),
         {W(4206), E(191, "Driver Schedule"), W(191, "Model Spec")}},
    });
}

GTEST_TEST(Series, SwitchStates)
{
    const std::string off = "[Off]\n" + resistor();
    // An element before any state goes to [On] with E(207), so no missing state is reported. A
    // second [On] discards the first with its resistor, which leaves the state empty and brings
    // 2905. The [Voltage Range] after the states repeats the one from withElement(), hence 119.
    expectMessages({
        {"no state", inSwitch(""), {E(193), E(194)}},
        {"[On] is assumed", inSwitch(resistor() + off), {E(207)}},
        {"a second [On] empties the state",
         inSwitch("[On]\n" + resistor() + off + "[On] again"),
         {E(2900, "[On]"), E(2904, "(2) For [On]"), E(2905, "m [On]:")}},
        {"a MOSFET that is off",
         inSwitch("[On]\n" + mosfet("Vds = 1") + "[Off]\n" + mosfet("Vds = 1")),
         {E(2906)}},
        {"ranges after the states",
         inSwitch("[On]\n" + resistor() + off +
                  "[Temperature Range] 25 NA NA\n[Voltage Range] 3 NA NA\n"
                  "[External Reference] 1 NA NA"),
         {E(204, "Temperature Range"), E(119)}},
    });
}

GTEST_TEST(Series, AStateReplacedUnderAnOpenMosfet)
{
    // The unknown [Odd] leaves the first MOSFET table open, and the second [On] then replaces the
    // state which that table belongs to. The test only requires that reading goes on to the end
    // and that 2900 is the last message.
    const Messages messages = check(inSwitch("[On]\n" + mosfet("Vds = 1") + "[Odd]\n[On]\n" +
                                             mosfet("Vds = 1") + "[Off]\n" + resistor()));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().code, 2900);
}

GTEST_TEST(Series, Mosfets)
{
    // A different Vds for each block, so that 101 of them exceed the limit without also giving
    // duplicates.
    const auto distinct = [](int block) { return mosfet("Vds = " + std::to_string(block)); };
    // Unreadable Vds values become 0, so two such blocks also clash with each other. In the case
    // of six blocks, 2 matches the fifth; 1 matches 1.0000000001 and the last; and 1.0000000001
    // matches the last too. That makes four messages, ordered by the earlier block. 1.00001 is 10
    // microvolts away and matches none.
    expectMessages({
        {"a row in place of Vds", inSeries(mosfet("0 0 NA NA")), {E(2807), E(2804, "Model m")}},
        {"a falling current",
         inSeries(mosfet("Vds = 1") + "4 -1m NA NA").without("3 50m"),
         {W(1111, "Series_MOSFET")}},
        {"a negative Vds", inSeries(mosfet("Vds=-0.5")), {E(2805)}},
        {"a malformed Vds is 0",
         inSeries(mosfet("Vds 1") + mosfet("Vds = x")),
         {E(2810), E(2811), E(2806, "0.000000e+00")}},
        {"each pair within a nanovolt, by its earlier block",
         inSeries(mosfet("Vds = 2") + mosfet("Vds = 1") + mosfet("Vds = 1.0000000001") +
                  mosfet("Vds = 1.00001") + mosfet("Vds = 2") + mosfet("Vds = 1")),
         {E(2806, "2.000000e+00"), E(2806, "1.000000e+00"), E(2806), E(2806)}},
        {"101 blocks", inSeries(numberedLines(101, distinct)), {E(2800)}},
    });
}

} // namespace
