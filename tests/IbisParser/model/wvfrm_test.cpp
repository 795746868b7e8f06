/*
 * Feeds small edits of a valid IBIS file to the reader and compares the messages with the expected
 * ones. The cases cover waveforms, pulse tables, composite currents and ramps. An expected message
 * is a number, at times with a piece of its text, so a case can tell apart messages that share a
 * number. Where no message would show the result, a callback looks into the record that was read.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

// One assignment has blanks around its equals sign and the other has none, so the cases that use
// this text cover both spellings.
const std::string kFixture = "R_fixture = 50\nV_fixture=0\n";
// Two rows are the fewest that pass, since a single one gives 2005. The NA columns are NA
// throughout, which is accepted.
const std::string kRows = "0 0 NA NA\n1n 1.5 NA NA\n";

/// A waveform of the receiver, which is not compared with I-V tables; its keyword is on line 21.
Sample rising(const std::string& lines)
{
    return valid().before("[Model] drv", "[Rising Waveform]\n" + lines);
}

std::string rows(int count)
{
    // The time grows from row to row and the values stay 0, so a long table draws messages about
    // its length alone.
    return numberedLines(count, [](int time) { return std::to_string(time) + "n 0 NA NA"; });
}

GTEST_TEST(Waveform, Fixture)
{
    // A fixture value that cannot be read still counts as given: the malformed case expects no
    // 2004. C_dut after the rows gets two messages, because its value is examined although its
    // place is wrong.
    expectMessages({
        {"none",
         rising(kRows),
         {E(2004, "R_fixture Not Defined For Rising Waveform Beginning on Line 21"), E(2004)}},
        {"malformed, yet given",
         rising("R_fixture 50\nV_fixture = x\n" + kRows),
         {E(2015), E(2017)}},
        {"twice", rising(kFixture + "R_fixture = 75\n" + kRows), {E(2014, "Waveform R_fixture")}},
        {"after the rows", rising(kFixture + kRows + "C_dut = 1p5"), {E(2013), W(2016, "C_dut")}},
        {"unknown", rising(kFixture + "r_dut = 1\n" + kRows), {E(2011)}},
    });
}

GTEST_TEST(Waveform, Rows)
{
    // These 100 waveforms follow the one that rising() starts, which makes 101 and goes one past
    // the limit.
    const std::string waveforms =
        numberedLines(100, [](int) { return "[Rising Waveform]\n" + kFixture + kRows; });
    // Rows beyond the limit are reported one by one: 102 rows against the 100 of version 3 give
    // 2018 twice, and 1001 against the 1000 of version 4 give it once.
    expectMessages({
        {"one", rising(kFixture + "0 0 NA NA"), {E(2005)}},
        {"time stands still", rising(kFixture + kRows + "1n 1.5 NA NA"), {W(1403), E(2020)}},
        {"no time", rising(kFixture + "NA 0 NA NA\n1n 1 NA NA"), {E(2019)}},
        {"NA at an end", rising(kFixture + kRows + "2n NA NA NA"), {E(2006, "Last Typical")}},
        {"102 in version 3", rising(kFixture + rows(102)).version("3.2"), {E(2018), E(2018)}},
        {"1001 in version 4", rising(kFixture + rows(1001)).version("4.0"), {E(2018, "1000")}},
        {"101 waveforms", rising(kFixture + kRows + waveforms), {E(2000, "Rising Waveforms")}},
    });
}

GTEST_TEST(Waveform, PulseTables)
{
    // The parameter rows hides the function of that name inside the lambda, while rows(101)
    // further down calls the function.
    const auto pulse = [](const std::string& keyword, const std::string& rows) {
        return valid().plus("[Add Submodel]\ns All\n[Submodel] s\nSubmodel_type Dynamic_clamp\n"
                            "[Submodel Spec]\nV_trigger_r 2 NA NA\nV_trigger_f 1 NA NA\n"
                            "[GND Clamp]\n-3 -1m NA NA\n0 0 NA NA\n3 0 NA NA\n" +
                            keyword + '\n' + rows);
    };
    const std::string dip = "0 0 NA NA\n1n -0.1 NA NA\n2n -0.2 NA NA\n3n 0 NA NA";
    // The warning comes once per column and not per row: dip has two rows below 0 and expects one
    // 2008. In the power table the typical column dips to -0.1 and passes, while the other two
    // rise above 0. The limit of 100 rows does not grow with the version, as it does for
    // waveforms.
    expectMessages({
        {"a ground pulse below 0, once",
         pulse("[GND Pulse Table]", dip),
         {W(2008, "GND Pulse Table (Typical) offsets less than 0")}},
        {"as a power pulse should be", pulse("[POWER Pulse Table]", dip), {}},
        {"a power pulse above 0, by column",
         pulse("[POWER Pulse Table]", "0 0 0 0\n1n -0.1 0.1 0.2\n2n 0 0.5 0\n3n 0 0 0"),
         {W(2009, "(Minimum)"), W(2009, "(Maximum)")}},
        {"one row is still judged", pulse("[GND Pulse Table]", "0 -0.1 NA NA"), {E(2005), W(2008)}},
        {"101 rows even in version 5", pulse("[GND Pulse Table]", rows(101)), {E(2018, "100")}},
    });
}

GTEST_TEST(Waveform, CompositeCurrent)
{
    const std::string composite = "[Composite Current]\n" + kRows;
    // Without a waveform to belong to, the data under the keyword is skipped, so "nonsense" gets
    // no message of its own.
    expectMessages({
        {"too short, like its waveform",
         rising(kFixture + "[Composite Current]"),
         {E(2005, "for Rising"), E(2005, "for Composite Current")}},
        {"after no waveform: its rows are dropped",
         valid().plus("[Composite Current]\nnonsense"),
         {E(257)}},
        {"twice", rising(kFixture + kRows + composite + composite), {E(257)}},
    });

    // A composite current belongs to the waveform read just before it, so the first of the two
    // waveforms must stay without one.
    const auto inspect = [](const IBIS& file) {
        const List<WVFRM>& waveforms = file.models.find("rcv")->risingWaveforms;
        EXPECT_TRUE(waveforms.head()->compositeCurrent.empty());
        EXPECT_EQ(waveforms.tail()->compositeCurrent.head()->rows.size(), 2U);
    };
    const std::string waveform = kFixture + kRows;
    expectSame(check(rising(waveform + "[Rising Waveform]\n" + waveform + composite), inspect), {});
}

GTEST_TEST(Ramp, Lines)
{
    const auto edge = [](const std::string& text) {
        return valid().replace("0.9/0.6n NA NA", text);
    };
    const auto more = [](const std::string& lines) { return valid().plus(lines); };
    // "1 / 1n" splits at its blanks into three items, and each is refused as a column. An R_load
    // that cannot be read does not count as given, so a later one is accepted; 1k5 is merely
    // suspicious and counts, so the next is a repeat. Edge names depend on case: dv/dt_r is
    // unknown.
    expectMessages({
        {"only typical", edge("1/1n"), {E(1308, "minimum"), E(1308, "maximum")}},
        {"typical NA", edge("NA 1/1n 1/1n"), {E(1309, "dV/dt_r")}},
        {"not positive", edge("1/0 -1/1n NA"), {E(1310, "dT"), E(1310, "dV")}},
        {"suspicious", edge("1/1n5 NA NA"), {W(1311, "Typical dV/dt_r Value (\"1n5\")")}},
        {"blanks around the slash", edge("1 / 1n"), {E(1312, "Typical"), E(1312), E(1312)}},
        {"an edge twice", more("dV/dt_r 1/1n NA NA"), {E(1307, "'drv'")}},
        {"a bad load is not given", more("R_load = x\nR_load 5\nR_load = 50"), {E(1314), E(1313)}},
        {"a suspicious one is",
         more("R_load = 1k5\nR_load = 50"),
         {W(1311, "Ramp R_load"), E(1307)}},
        {"unknown", more("dv/dt_r 1/1n NA NA"), {E(1305)}},
        {"a second ramp replaces the first",
         more("[Ramp] again"),
         {E(1300), E(1304), E(1306, "dV/dt_r Not Defined For Ramp Beginning on Line 35"), E(1306)}},
    });
}

} // namespace
