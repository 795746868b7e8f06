/*
 * Checks the [Driver Schedule] of a model, whose rows name other models as stages and give four
 * delays for each. The helpers append a schedule to the driver of the valid sample, and after it
 * the complete models that the rows refer to. The tests cover which delays may be combined, how
 * the record orders the stages and which models may serve as a stage.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

std::string driver(const std::string& name)
{
    // Copies the body of the sample's driver, from its type up to [End]. This needs the driver to
    // be the last model of the text; if its type line were not found, substr would throw.
    const std::string text = valid().text();
    const std::size_t from = text.find("Model_type Output");
    return "[Model] " + name + "\n" + text.substr(from, text.find("[End]") - from);
}

/// The model drv with a schedule of `rows`, and a driver `main` that no pin uses.
Sample withSchedule(const std::string& rows)
{
    // The schedule has to come before the new model, since a keyword belongs to the model opened
    // last. Being named by a row counts as a use, so `main` is reported as unused just where no
    // row names it.
    return valid().plus("[Driver Schedule]\n" + rows).plus(driver("main"));
}

/// Two stages, the second of them `boost` with these delays.
Sample withDelays(const std::string& delays)
{
    return withSchedule("main 0 NA 0 NA\nboost " + delays).plus(driver("boost"));
}

GTEST_TEST(DriverSchedule, Delays)
{
    // Two numbers are accepted for one edge, or as the turn-off delays of both edges; rise on with
    // fall off is refused. Absent columns count as NA, so a short row gets the message on its
    // columns and then 4504 for having too few numbers.
    expectMessages({
        {"one edge", withDelays("NA NA 1n 2n"), {}},
        {"both turn-off delays", withDelays("NA 1n NA 2n"), {}},
        {"one number", withDelays("-1n NA NA NA"), {E(4504)}},
        {"rise on with fall off",
         withDelays("1n NA NA -2n"),
         {E(4505, "Rise_on_dly and Fall_off_delay"), E(4506, "Fall_off_dly is")}},
        {"three numbers", withDelays("1n 2n 1n NA"), {E(4505, "Rise_off_dly and Fall_on_delay")}},
        {"no column", withDelays(""), {E(4502, "(0) For boost: Expecting 4"), E(4504)}},
        {"one column", withDelays("1n"), {E(4501, "No Rise_off_dly Value"), E(4504)}},
        {"five columns", withDelays("1n 2n 3n 4n 5n"), {E(4502, "(5)")}},
    });
    // The row keeps three NA beside the unreadable delay, so 4504 would be a second message if the
    // rules were still applied.
    EXPECT_EQ(check(withDelays("soon NA NA NA")).size(), 1U) << "no rule after a bad column";
}

GTEST_TEST(DriverSchedule, HoldsItsLastLineFirst)
{
    const auto inspect = [](const IBIS& file) {
        const DRVSH_ENTRY& stage = *file.models.find("drv")->driverSchedule->entries.head();
        EXPECT_STREQ(stage.name, "boost");
        // The binding follows the order of the members, so the values 1 to 4 show that no column
        // is swapped.
        const auto& [riseOn, riseOff, fallOn, fallOff] = *stage.delays;
        EXPECT_EQ((std::vector{riseOn.value, riseOff.value, fallOn.value, fallOff.value}),
                  (std::vector{1.0, 2.0, 3.0, 4.0}));
    };
    expectSame(check(withDelays("1 2 3 4"), inspect), {});
}

GTEST_TEST(DriverSchedule, Stages)
{
    const auto stages = [](std::initializer_list<std::string> names) {
        std::string rows;
        for (const std::string& name : names)
            rows += name + " 0 NA 0 NA\n";
        return withSchedule(rows);
    };
    // Longer than the 20 characters of version 3 but within the limit of version 4. Under 3.2 the
    // name is cut first, and the search for the model then uses the 20 characters that are left.
    const std::string longName(25, 'x');
    // Messages from the rows come first; the models are looked up afterwards from the last row to
    // the first, hence gnd, rcv, drv. Of three equal stages the second and third are reported once
    // each. The stage `gone` is not looked up, as its schedule was dropped.
    expectMessages({
        {"none", stages({}), {E(4205, "'drv'"), W(219, "main")}},
        {"a second schedule drops the first",
         withSchedule("gone 0 NA 0 NA\n[Driver Schedule]\nmain 0 NA 0 NA"),
         {W(4206), E(4200), W(4206)}},
        {"one three times", stages({"main", "main", "main"}), {E(4215, "main"), E(4215)}},
        {"itself, a receiver and a reserved word",
         stages({"main", "drv", "rcv", "gnd"}),
         {E(4213), E(4214), E(4207, "Model gnd used in the Driver Schedule of Model drv"),
          E(4209, "Model rcv"), E(4208, "Model drv")}},
        {"a long name in version 4", stages({"main", longName}), {E(4207, longName)}},
        {"a long name in version 3",
         stages({"main", longName}).version("3.2"),
         {E(4212, "20"), E(4207, "Model " + longName.substr(0, 20) + " used")}},
    });
}

} // namespace
