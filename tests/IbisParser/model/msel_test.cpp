/*
 * Checks how the reader takes [Model Selector] sections: their names, their rows, the room for
 * descriptions and the differential role that a selector gets from its models. Samples are made by
 * editing the text from valid() and judged by the messages they give. Where the stored selector
 * matters as well, a callback looks at the parsed file.
 */
#include "IbisParser/model/msel.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample withSelector(const std::string& rows, const std::string& name = "sel")
{
    return valid().plus("[Model Selector] " + name + "\n" + rows);
}

const std::string kBoth = "drv the driver\nrcv the receiver\n";

GTEST_TEST(ModelSelector, Names)
{
    // Exactly 40 characters, the longest name that is kept. The second selector has an x more, is
    // cut back to the same 40 and so clashes with the first: 4012, then 4014.
    const std::string cut(40, 's');
    expectMessages({
        {"a valid one", withSelector(kBoth), {}},
        {"none", withSelector(kBoth, ""), {E(4010)}},
        {"two", withSelector(kBoth, "a b"), {E(4011, "(2) For Keyword Model Selector")}},
        {"a reserved word", withSelector(kBoth, "nc"), {E(4013, "\"nc\"")}},
        {"a cut name is still compared",
         withSelector(kBoth + "[Model Selector] " + cut + "x\n" + kBoth, cut),
         {E(4012, "Over 40"), E(4014, cut)}},
        {"that of a model, which then counts as used",
         withSelector("drv a\nGND b", "rcv").without("2 IN rcv"),
         {E(4021, "'rcv'")}},
    });
}

GTEST_TEST(ModelSelector, Rows)
{
    expectMessages({
        {"none", withSelector(""), {E(4005, "'sel'")}},
        {"one, without a description",
         withSelector("drv"),
         {E(4011, "(1) For Keyword Model Selector: Expecting 2"), W(4006, "'sel'")}},
        {"a model three times",
         withSelector("drv a\ndrv b\ndrv c"),
         {E(4025, "'drv'").at(37), E(4025).at(38), E(4025).at(38)}},
        {"of the reserved words only NA is refused", withSelector("na a\nGND b"), {E(4018)}},
        {"an unknown model", withSelector("drv a\nRcv b"), {E(4024, "'Rcv' in Model Selector")}},
        {"a long name in version 3",
         withSelector(kBoth + std::string(21, 'm') + " c").version("3.2"),
         {E(4017, "Over 20"), E(4024, "'" + std::string(20, 'm') + "'")}},
        {"a row is a use of its model", withSelector(kBoth).without("2 IN rcv"), {}},
    });
}

GTEST_TEST(ModelSelector, TheDescriptionHasTheRoomThatTheNameLeaves)
{
    // Name and description share 80 characters. `rcv` leaves 77, so the x after 77 letters is cut
    // with E(4019); `NC` leaves 78, so its 78 letters pass without a message.
    const Sample sample = withSelector("drv   strong,  fast\nrcv " + std::string(77, 'd') +
                                       "x\nNC " + std::string(78, 'd'));
    const auto inspect = [](const IBIS& file) {
        const MSEL* selector = MSEL_FindMsel("sel", file.selectors.head());
        ASSERT_TRUE(selector);
        EXPECT_STREQ(selector->entries.head()->description, "strong,  fast");
        EXPECT_EQ(selector->entries.head()->next->description, std::string(77, 'd'));
    };
    expectSame(check(sample, inspect), {E(4019, "truncating to 77")});
}

/// The models get their roles from [Diff Pin] first, the selectors from their first model, and
/// the pins are judged last.
GTEST_TEST(ModelSelector, DifferentialRolesAreSetBeforeTheyAreRead)
{
    // Pins 5 and 6 form the differential pair and use `model`; pin 7 uses the selector but belongs
    // to no pair.
    const auto withPair = [](const std::string& model, const std::string& rows) {
        return withSelector(rows)
            .after("4 VSS GND", "5 P " + model + "\n6 N " + model + "\n7 S sel")
            .before("[Model] rcv", "[Diff Pin] inv_pin vdiff tdelay_typ\n5 6 NA NA");
    };
    const auto roleIs = [](DifferentialRole role) {
        return
            [role](const IBIS& file) { EXPECT_EQ(file.selectors.head()->differentialRole, role); };
    };

    // The pair makes drv differential, and sel takes that role from drv, its first row. The second
    // row, rcv, is then the odd one out.
    expectSame(check(withPair("drv", kBoth), roleIs(DifferentialRole::Differential)),
               {W(4023, "Model rcv in Model Selector sel"), C(611, "Pin 1"), C(609, "Pin 7")});
    // With rcv first the selector is single-ended, so drv is now the mismatch and pin 7 gives no
    // message.
    expectSame(check(withPair("drv", "rcv a\ndrv b"), roleIs(DifferentialRole::SingleEnded)),
               {W(4022, "Model drv in Model Selector sel"), C(611, "Pin 1")});
    // Here the pair names the selector itself, and neither of its models is reported as a
    // mismatch.
    expectSame(check(withPair("sel", kBoth), roleIs(DifferentialRole::Differential)),
               {C(611, "Pin 1"), C(611, "Pin 2"), C(609, "Pin 7")});
}

} // namespace
