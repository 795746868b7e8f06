/*
 * Tests the [Diff Pin] table: its header, the form and numbers of its rows, and the checks that
 * compare rows with the pins and with each other. The samples add pins A to D to the valid file
 * and pair them in different ways. The last test turns to models of a true differential type,
 * whose pins must appear in a pair.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

const std::string kRequiredWords = "inv_pin vdiff tdelay_typ";
const std::string kAllWords = kRequiredWords + " tdelay_min tdelay_max";

/// The pins A to D have no model, so that pairing them makes no model differential.
Sample paired(const std::string& rows, const std::string& words = kAllWords)
{
    return inComponent("A a NC\nB b NC\nC c NC\nD d NC\n[Diff Pin] " + words + "\n" + rows);
}

GTEST_TEST(DiffPin, HeadersAndRows)
{
    // The header count includes the pin column, so two words make 3; it goes no further than 7,
    // though x and y bring the real number to 8. With the unreadable minimum x, no 807 is expected
    // even though 5n lies above the maximum 1n.
    expectMessages({
        {"both lengths of row", paired("A B 0.1 0\nC D 0.2V 1n 2n 0"), {}},
        {"no header", paired("", ""), {E(528, "after Diff_Pins keyword")}},
        {"a short header",
         paired("", "inv_pin tdelay_typ"),
         {E(529, "'vdiff'"), E(532, "Diff_Pins keyword column count must be 4 or 6, found 3")}},
        {"a long header", paired("", kAllWords + " x y"), {E(532, "found 7")}},
        {"a second table", paired("[Diff Pin]"), {E(527)}},
        {"a pin alone", paired("A"), {E(803), E(805), E(806), E(808), E(811)}},
        {"its own partner", paired("A A 0 0"), {E(804)}},
        {"five items", paired("A B 0 0 0"), {E(808)}},
        {"seven items under four headers",
         paired("A B 0 0 0 0 0", kRequiredWords),
         {E(801), E(809)}},
        {"bad numbers", paired("A B 1m5 5n x 1n"), {W(817, "vdiff"), E(816, "tdelay_min")}},
        {"typical delays outside", paired("A B 0 3n 1n 2n\nC D 0 -1n NA 2n"), {W(807), W(807)}},
    });
}

GTEST_TEST(DiffPin, NAStandsForANumber)
{
    const auto inspect = [](const IBIS& file) {
        const DIFPIN& row = *file.components.head()->diffPins.head();
        EXPECT_TRUE(row.vdiff.isNumber() && row.delayMin.isNumber() && row.delayMax.isNumber());
        // NA becomes 0 for vdiff and for the minimum delay, but the maximum takes the typical
        // delay, here 1n.
        EXPECT_EQ(row.vdiff.value, 0);
        EXPECT_EQ(row.delayMin.value, 0);
        EXPECT_DOUBLE_EQ(row.delayMax.value, 1e-9);
    };
    expectSame(check(paired("A B NA 1n NA NA"), inspect), {});
}

GTEST_TEST(DiffPin, Checks)
{
    // In the last sample rows 1 and 3 share B, rows 1 and 4 share A and B, rows 2 and 3 share C,
    // and rows 3 and 4 share B. That gives the five messages in this order.
    expectMessages({
        {"unknown pins come first",
         paired("A B 0 0\nA b 0 0\nX C 0 0"),
         {E(811, "'PART': inv_pin 'b'"), E(810, "'X'"), W(812, "'A'")}},
        {"a pair and its reverse", paired("A B 0 0\nB A 0 0"), {E(813, "'A'"), E(814, "'B'")}},
        {"pairs of rows, in the order of the earlier one",
         paired("A B 0 0\nC D 0 0\nC B 0 0\nA B 0 0"),
         {W(815, "'B'"), W(812, "'A'"), W(815, "'B'"), W(812, "'C'"), W(815, "'B'")}},
    });
}

GTEST_TEST(DiffPin, TrueDifferentialModelsNeedAPair)
{
    const auto ofTheComponent = [](const Sample& sample) {
        Messages messages = check(sample);
        // Integer division keeps the codes 500 to 599, so messages about the model itself do not
        // matter here.
        std::erase_if(messages, [](const Logged& message) { return message.code / 100 != 5; });
        return messages;
    };
    const Sample alone =
        withModel("Model_type Input_diff\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA");
    expectSame(ofTheComponent(alone),
               {E(544), E(545, "<PART> pin <5> model <m> type <Input_diff>")});
    // Pin 5 is now the inverting partner of pin 4, which removes 545, while 544 remains.
    expectSame(ofTheComponent(alone.before("[Model] rcv", "[Diff Pin] " + kAllWords + "\n4 5 0 0")),
               {E(544)});
}

} // namespace
