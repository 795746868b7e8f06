/*
 * Checks the current tables of a model: the rules applied to single rows, those applied once a
 * table is complete, and the reading of currents between rows. The samples put a table into the
 * receiver, at the end of its text, and compare the messages with their line numbers where these
 * matter. The last test takes the parsed table out of the record, copies it and asks the copy for
 * currents.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// A table of the receiver, whose curves are not combined; its keyword is on line 21.
Sample table(const std::string& keyword, const std::string& rows)
{
    return valid().before("[Model] drv", keyword + '\n' + rows);
}

Sample clamp(const std::string& rows)
{
    return table("[GND Clamp]", rows);
}

GTEST_TEST(Curve, Rows)
{
    const std::string good = "-1 -1 NA NA\n0 0 NA NA\n";
    const std::string rows120 =
        numberedLines(120, [](int v) { return std::to_string(v) + " 0 0 0"; });
    expectMessages({
        {"text after the keyword", table("[GND Clamp] x", good), {E(1104, "(2) For GND Clamp")}},
        {"a second table", clamp(good + "[GND Clamp]\n" + good), {E(1100)}},
        {"missing columns", clamp(good + "1 0"), {E(1401, "minimum"), E(1401, "maximum")}},
        {"surplus columns", clamp(good + "1 0 NA NA 0"), {E(1402, "(5)")}},
        {"a voltage three times",
         clamp(good + "0 0 NA NA\n-0 0 NA NA"),
         {W(1403).at(24), W(1403).at(25), W(1403).at(25)}},
        {"a repeat far back",
         clamp(good + "2 0 NA NA\n1 0 NA NA\n2 0 NA NA"),
         {N(1110, "GND Clamp Voltage").at(25), W(1403, "2.000000e+00").at(26)}},
        {"no voltage", clamp("-1 -1 NA NA\nNA 0 NA NA\n1 0 NA NA"), {E(1106)}},
        {"a turn is noted once",
         clamp(good + "1 0 NA NA\n2 NA NA NA\n3 -0.5 NA NA\n4 1 NA NA"),
         {N(1110, "Typical").at(26)}},
        {"too many", clamp(rows120), {E(1107, "100 Voltage Points").at(122)}},
    });
    const Setting large(CRV_AllowLargeTables, 1);
    expectSame(check(clamp(rows120)), {});
}

GTEST_TEST(Curve, EndChecks)
{
    // Both tables list the currents -1 and 1 in this order; just the voltages are swapped. The
    // direction is thus that of current against voltage, whatever the order of the rows.
    const std::string rising = "-1 -1 NA NA\n1 1 NA NA";
    const std::string falling = "1 -1 NA NA\n-1 1 NA NA";
    const auto ecl = [](const Sample& sample) { return sample.replace("Input", "Input_ECL"); };
    // A current near zero passes as zero: the typical -1e-7 gives no message, but the maximum of
    // -2e-6 does. The tolerance lies somewhere between the two.
    expectMessages({
        {"empty", clamp(""), {E(1108, "GND Clamp Beginning at Line 21")}},
        {"one row", clamp("0 5m NA NA"), {E(1108), W(1113)}},
        {"NA at the ends",
         clamp("0 0 NA 1\n1 0 1 1\n2 NA 1 NA"),
         {E(1109, "First Minimum"), E(1109, "Last Typical"), E(1109, "Last Maximum")}},
        {"never zero",
         clamp("-1 -2 -2 -2\n0 -1e-7 -0.5 -2e-6"),
         {W(1114, "Model rcv: GND Clamp"), W(1115)}},
        {"a falling ground clamp", clamp(falling), {W(1111)}},
        {"a rising power clamp", table("[POWER Clamp]", rising), {W(1112)}},
        {"a falling pulldown", table("[Pulldown]", falling), {W(1111, "Pulldown")}},
        {"which ECL has", ecl(table("[Pulldown]", falling)), {}},
        {"unlike a rising one", ecl(table("[Pulldown]", rising)), {W(1112)}},
        {"ISSO runs either way", table("[ISSO PD]", rising + "\n[ISSO PU]\n" + falling), {}},
    });
}

GTEST_TEST(Curve, InterpolatesButDoesNotExtrapolate)
{
    const auto inspect = [](const IBIS& file) {
        Owned<CRV> copy;
        ASSERT_TRUE(CRV_CopyCrv(file.models.find("rcv")->gndClamp.get(), &copy));
        EXPECT_EQ(copy->rows.size(), 4U);

        // A current that cannot be given leaves its pointer empty and is skipped. A shorter list
        // therefore means a missing column, without telling which one.
        const auto currentsAt = [&copy](double voltage) {
            Owned<double> currents[3];
            CRV_GetRefValCurrent(copy.get(), &currents[0], &currents[1], &currents[2], voltage);
            std::vector<double> values;
            for (const Owned<double>& current : currents)
                if (current)
                    values.push_back(*current);
            return values;
        };
        // At 1 V, halfway from 0 to 2 V, the typical current is 4 / 2 = 2 and the minimum 2 / 2 =
        // 1; the maximum is NA and follows the typical. At 3 V, halfway between 4 and 8 is 6,
        // which shows that the unreadable row is gone. There the missing column gives no maximum.
        EXPECT_EQ(currentsAt(0), (std::vector{0.0, 0.0, 0.0}));
        EXPECT_EQ(currentsAt(1), (std::vector{2.0, 1.0, 2.0}));
        EXPECT_EQ(currentsAt(3), (std::vector{6.0, 4.0}));
        EXPECT_EQ(currentsAt(4.1), std::vector<double>{});
    };
    // The first segment would have no width.
    const Sample sample = clamp("0 0 0 NA\n0 0 0 NA\n2 4 2 NA\nx 5 3 NA\n4 8 6");
    expectSame(check(sample, inspect), {W(1403), E(1909), W(1403), W(1403), E(1401), W(1403)});
}

} // namespace
