// Every operating point here is worked out by hand, from resistive dividers.

#include "IbisParser/checks/acdc.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/IbisParser/checks/table.h"
#include "tests/support/comma_locale.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace support;
using std::string;

const string kRamp = "[Ramp]\ndV/dt_r 1/1n NA NA\ndV/dt_f 1/1n NA NA\n";
// A straight line of 40 mA per volt. Only the typical column has currents, so the other corners
// have nothing to compute.
const string kPulldown25 = "[Pulldown]\n-3 -120m NA NA\n6 240m NA NA\n";
// The voltage is counted from the supply down to the pin, so the current has the opposite sign:
// with the pin at 0 V on a 3 V supply the table is read at 3 V and gives -120 mA.
const string kPullup25 = "[Pullup]\n-3 120m NA NA\n6 -240m NA NA\n";
const string kExternalModel = "[External Model]\nLanguage VHDL-AMS\nCorner Typ buf.vhd buf\n"
                              "Ports D_drive A_signal\n[End External Model]";

/// The model `m` on 3 V, with a test load of 50 ohms.
Sample driver(const string& type, const string& vmeas, const string& vref, const string& lines)
{
    // `type` goes in first, so it can bring further lines of the model along after a line break;
    // `lines` comes last and may open new keywords.
    return withModel("Model_type " + type + "\nVmeas = " + vmeas + "\nRref = 50\nVref = " + vref +
                     "\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA\n" + kRamp + lines);
}

/// A typical waveform into 50 ohms.
string wave(const string& edge, const string& vFixture, const string& from, const string& to)
{
    // The first and the last voltage are the DC endpoints that are compared with the tables.
    return "[" + edge + " Waveform]\nR_fixture = 50\nV_fixture = " + vFixture + "\n0 " + from +
           " NA NA\n1n " + to + " NA NA\n";
}

// 50 ohms into 50 ohms: 0 V and 1.5 V with the fixture at ground, 1.5 V and 3 V with it at 3 V.
GTEST_TEST(AcDc, WaveformsEndWhereTheTablesSay)
{
    // The tables give 0 V and 1.5 V for this fixture, so only the upper end can be off.
    const auto rising = [](const string& to) { return valid().plus(wave("Rising", "0", "0", to)); };
    // The limits are 2 % for a warning and 10 % for an error, measured against the swing of the
    // waveform, while the message prints the share of the swing from the tables. For 1.47 V the
    // first is 0.03 / 1.47 = 2.04 % and the second 0.03 / 1.5 = 2.00 %. For 1.363 V they are 10.05
    // % and 9.13 %, so an error can print less than 10 %. With a short the tables have no swing to
    // divide by, and 100 % is printed.
    expectMessages({
        {"all four",
         valid().plus(wave("Rising", "0", "0", "1.5") + wave("Rising", "3", "1.5", "3") +
                      wave("Falling", "0", "1.5", "0") + wave("Falling", "3", "3", "1.5")),
         {}},
        {"1.97 % of the swing", rising("1.471"), {}},
        {"2.04 %", rising("1.47"), {W(1503, " 0.00% and  2.00%")}},
        {"9.97 %", rising("1.364"), {W(1503, " 0.00% and  9.07%")}},
        {"10.05 %", rising("1.363"), {E(1503, " 0.00% and  9.13%")}},
        {"the low end, and rising before falling",
         valid().plus(wave("Falling", "3", "2.97", "1.2") + wave("Rising", "3", "1.6", "3")),
         {W(1503, "[Rising Waveform]"),
          E(1503, "Model drv: The [Falling Waveform] \n"
                  "      with [R_fixture]=50 Ohms and [V_fixture]=3V\n"
                  "      has TYP column DC endpoints of  1.20V and  2.97v, but\n"
                  "      an equivalent load applied to the model's I-V tables yields\n"
                  "      different voltages ( 1.50V and  3.00V),\n"
                  "      a difference of 20.00% and  2.00%, respectively.")}},
        {"no R_fixture is an open pin",
         valid().plus(wave("Rising", "0", "0", "3")).without("R_fixture"),
         {E(2004)}},
        {"a short holds both states at one voltage",
         valid().plus(wave("Rising", "1", "0", "3")).replace("R_fixture = 50", "R_fixture = 0"),
         {E(1503, "( 1.00V and  1.00V),\n      a difference of 100.00% and 100.00%")}},
    });
}

// 1 ohm into 1 ohm, in numbers that a double holds exactly.
GTEST_TEST(AcDc, AThresholdItselfIsAllowed)
{
    // The high state is half the supply and the low state 0 V, so only `low` is off. For 6.375 V
    // the high state is 3.1875 V, the swing 3.125 V, and 0.0625 V of it is exactly 2 %. For 5.5 V
    // it is 0.25 V of 2.5 V, exactly 10 %.
    const auto divider = [](const string& supply, const string& low, const string& high) {
        return driver("Output", "1", "0",
                      "[Pullup Reference] " + supply + " NA NA\n[Pulldown]\n-8 -8 NA NA\n" +
                          "8 8 NA NA\n[Pullup]\n-8 8 NA NA\n8 -8 NA NA\n" +
                          wave("Rising", "0", low, high))
            .replace("R_fixture = 50", "R_fixture = 1");
    };
    expectMessages({
        {"2 %", divider("6.375", "0.0625", "3.1875"), {}},
        {"10 %", divider("5.5", "0.25", "2.75"), {W(1503)}},
    });
}

// 50, 100 and 25 ohms on 3 V, 2.7 V and 3.3 V. The maximum has no fixture voltage of its own.
GTEST_TEST(AcDc, EachCornerHasItsOwnSupplyAndFixture)
{
    // Low, the minimum gives 2.7 V * 100 / 150 = 1.8 V and the maximum 3 V * 25 / 75 = 1 V. High,
    // the maximum has 3.3 V behind 25 ohms against 3 V behind 50, which is 192 mA / 60 mS = 3.2 V.
    // It takes the typical fixture voltage because it has none of its own.
    const Sample corners =
        driver("Output", "1.5", "1.5",
               "[Pulldown]\n-3 -60m -30m -120m\n6 120m 60m 240m\n"
               "[Pullup]\n6 -120m -60m -240m\n-3 60m 30m 120m\n"
               "[Rising Waveform]\nR_fixture = 50\nV_fixture = 3\nV_fixture_min = 2.7\n"
               "0 1.5 1.8 1\n1n 3 2.7 3.2\n")
            .replace("[Voltage Range] 3 NA NA", "[Voltage Range] 3 2.7 3.3");
    // For Vmeas the load is 50 ohms to 1.5 V. The minimum then reaches (27 mA + 30 mA) / 30 mS =
    // 1.9 V and the maximum (132 mA + 30 mA) / 60 mS = 2.7 V, each 0.05 V short of its Vmeas.
    expectMessages({
        {"all agree", corners, {}},
        {"the minimum", corners.replace("1.8 1\n", "2 1\n"), {E(1503, "( 1.80V and  2.70V)")}},
        {"the maximum",
         corners.replace("2.7 3.2", "2.7 3.3"),
         {W(1503, "[V_fixture_max]=3V\n      has MAX column DC endpoints of  1.00V and  3.30v")}},
        {"Vmeas by corner: the weak one reaches 1.9 V, the strong one 2.7 V",
         corners.before("[Voltage Range] 3 2.7", "[Model Spec]\nVmeas 1.95 NA 2.75"),
         {W(1500, "'m': MIN VI curves cannot drive through Vmeas=1.95V"),
          W(1500, "'m': MAX VI curves cannot drive through Vmeas=2.75V")}},
    });
}

GTEST_TEST(AcDc, TablesAreMeasuredFromTheirReferences)
{
    // 50 ohms to 0.4 V and 100 ohms to 2.6 V, beside the driver and the fixture: 70 mS in all,
    // fed with 34 mA when low and 94 mA when high.
    const string clamps = "[GND Clamp Reference] 0.4 NA NA\n[POWER Clamp Reference] 2.6 NA NA\n"
                          "[GND Clamp]\n-3 -60m NA NA\n3 60m NA NA\n"
                          "[POWER Clamp]\n-3 30m NA NA\n3 -30m NA NA\n";
    // Into 50 ohms to ground the pin sits at half of either rail, which gives 0.25 V and 1.25 V.
    const string rails = "[Pulldown Reference] 0.5 NA NA\n[Pullup Reference] 2.5 NA NA\n";
    // Emitter followers of 10 ohms, 0.8 V and 1.6 V below the supply, into 50 ohms 2 V below it.
    const Sample ecl = driver("Output_ECL", "1.7", "1",
                              "[Pullup]\n0 0 NA NA\n0.8 0 NA NA\n2.8 -200m NA NA\n"
                              "[Pulldown]\n0 0 NA NA\n1.6 0 NA NA\n2.6 -100m NA NA\n");
    // Both ends are wrong on purpose, so that the message prints the voltages worked out from the
    // tables.
    const string wrong = wave("Rising", "0", "-1", "4");
    // High, the ECL driver is 2.2 V behind 10 ohms and the fixture 1 V behind 50: 240 mA / 120 mS
    // = 2 V. Low, it is 1.4 V behind 10 ohms: 160 mA / 120 mS = 1.333 V. Its pulldown is measured
    // from the supply too, unless it has a rail of its own: from 3.12 V the low state becomes 172
    // mA / 120 mS = 1.433 V.
    expectMessages({
        {"clamps", valid().plus(clamps + wave("Rising", "0", "0.486", "1.343")), {}},
        {"clamps, printed", valid().plus(clamps + wrong), {E(1503, "( 0.49V and  1.34V)")}},
        {"rails, printed", valid().plus(rails + wrong), {E(1503, "( 0.25V and  1.25V)")}},
        {"ECL", ecl.plus(wave("Rising", "1", "1.333", "2")), {}},
        {"ECL, printed", ecl.plus(wave("Rising", "1", "1", "2")), {E(1503, "( 1.33V and  2.00V)")}},
        {"ECL with its pulldown on a rail of its own",
         ecl.plus("[Pulldown Reference] 3.12 NA NA\n" + wave("Rising", "1", "1.433", "2")),
         {}},
    });
}

// 25 ohms against 50 ohms to the other rail: the pin is pulled down to 1 V, or up to 2 V.
GTEST_TEST(AcDc, OpenEndedDrivers)
{
    const Sample drain = driver("Open_drain", "1.5", "3", kPulldown25);
    const Sample source = driver("Open_source", "1.5", "0", kPullup25);
    // A table in which all currents are zero counts as absent, so an open drain may carry one.
    const string idle = "\n0 0 0 0\n3 0 0 0\n";
    // One current in one corner, here 1 uA in the maximum column, is enough to make the table
    // count.
    const string leaky = "\n0 0 0 0\n3 0 0 1u\n";
    // Only the driven end is compared. For the drain 1.3 V is off by 0.3 V of a 2 V swing, the
    // printed 15 %, while a high end of 2.5 V draws nothing. A drain with both a pullup and an
    // ISSO PU table gets only the message about the pullup.
    expectMessages({
        {"a drain answers for its low end only", drain.plus(wave("Rising", "3", "1", "2.5")), {}},
        {"its low end", drain.plus(wave("Rising", "3", "1.3", "3")), {E(1503, "15.00% and  0.0")}},
        {"a source for its high end only", source.plus(wave("Falling", "0", "2", "0.5")), {}},
        {"its high end", source.plus(wave("Falling", "0", "1.9", "0")), {W(1503, "and  5.00%")}},
        {"without R_fixture, its low end is where the pulldown carries no current",
         drain.plus(wave("Rising", "0", "0.4", "3")).without("R_fixture"),
         {E(2004), E(1503, "DC endpoints of  0.40V and  3.00v")}},
        {"which a waveform from 0 V meets",
         drain.plus(wave("Rising", "0", "0", "3")).without("R_fixture"),
         {E(2004)}},
        {"a table of zeros", drain.plus("[Pullup]" + idle + "[ISSO PU]" + idle), {}},
        {"one message at most", drain.plus(kPullup25 + "[ISSO PU]" + leaky), {E(1507, "'m'")}},
        {"ISSO in a drain", drain.plus("[ISSO PU]" + leaky), {E(1510)}},
        {"a pulldown in a source", source.plus("[Pulldown]" + leaky), {E(1508)}},
        {"ISSO in a source", source.plus("[ISSO PD]" + leaky), {E(1511)}},
    });
}

// The drain divides 3 V between 25 and 50 ohms and gets no lower than 1 V; the source gets no
// higher than 2 V. Vmeas is set 10 mV to either side of these limits.
GTEST_TEST(AcDc, TheTestLoadMustReachVmeas)
{
    // The corners have no currents, and the missing half of an open-ended driver has no say.
    expectMessages({
        {"a drain reaches 1 V", driver("Open_drain", "1.01", "3", kPulldown25), {}},
        {"and no lower",
         driver("Open_drain", "0.99", "3", kPulldown25),
         {W(1500, "Model 'm': TYP VI curves cannot drive through Vmeas=0.99V\n"
                  "          given load Rref=50 Ohms to Vref=3V")}},
        {"a source reaches 2 V", driver("Open_source", "1.99", "0", kPullup25), {}},
        {"and no higher", driver("Open_source", "2.01", "0", kPullup25), {W(1500)}},
        {"a drain need not rise to it", driver("Open_drain", "2", "1.5", kPulldown25), {}},
        {"nor a source fall to it", driver("Open_source", "2", "2.5", kPullup25), {}},
        {"an external model drives in place of the tables",
         driver("Open_drain", "0.99", "3", kPulldown25).plus(kExternalModel),
         {}},
        {"both halves", driver("Output", "2.01", "0", kPulldown25 + kPullup25), {W(1500)}},
    });
}

GTEST_TEST(AcDc, OfSeveralOperatingPointsTheNearestIsTaken)
{
    // 1 ohm to 3 V meets this at 1 V, 1.75 V and 2.25 V.
    const auto folded =
        tableOf({"0 0 NA NA", "1.25 2.5 NA NA", "2.1 0.375 NA NA", "3 2.625 NA NA"});
    // Solves the table against a load of 1 ohm to `vt`. The current must also lie on the load
    // line, so a voltage with a current from elsewhere fails.
    const auto voltage = [&](double vt, double hint) {
        double v = 0;
        double i = 0;
        EXPECT_TRUE(acdc_VI_Given_VIC_VR(folded.get(), PROCESS_TYP, &v, &i, vt, 1, hint));
        EXPECT_NEAR(i, vt - v, 1e-12);
        return v;
    };
    // The hint decides between the three crossings: 1.9 V is 0.15 V away from 1.75 V and 0.35 V
    // away from 2.25 V. Beyond its ends the table goes on with the slope of its last segment: 2 A
    // per volt below meets -3 V at -1 V, and 2.5 A per volt above meets 9.125 V at 4 V.
    EXPECT_NEAR(voltage(3, 0), 1, 1e-12);
    EXPECT_NEAR(voltage(3, 1.9), 1.75, 1e-12);
    EXPECT_NEAR(voltage(3, 9), 2.25, 1e-12);
    EXPECT_NEAR(voltage(-3, 9), -1, 1e-12);   // below the table
    EXPECT_NEAR(voltage(9.125, 0), 4, 1e-12); // above it

    double x = 0;
    double y = 0;
    // The minimum column is NA throughout, so there is no curve to meet and the call reports
    // failure.
    EXPECT_FALSE(acdc_VI_Given_VIC_VR(folded.get(), PROCESS_MIN, &x, &y, 3, 1, 0));
    // The lines are passed as slope and offset, here y = 2x and y = 2x + 1, which are truly
    // parallel.
    EXPECT_FALSE(acdc_Interesction(&x, &y, 2, 0, 2, 1));
    // An open load to 3 V meets a flat line at 3 V, however nearly parallel the two are.
    EXPECT_TRUE(acdc_Interesction(&x, &y, -1 / 1e32, 3 / 1e32, 0, 0));
    // The slope is only -1e-32, so a test for parallel lines with a fixed small limit would
    // wrongly give up here.
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_TRUE(acdc_Interesction(&x, &y, 2, 1, -1, 7) && x == 2 && y == 5);
}

GTEST_TEST(AcDc, OnlyTheCombinedCurvesMustBeMonotonic)
{
    // From -4 V to -3 V the current now falls from -10 mA to -60 mA.
    const Sample folded = valid().before("-3 -60m NA NA", "-4 -10m NA NA");
    // Over that same volt the clamp rises by 1 A, far more than the 50 mA lost, so the sum rises
    // again.
    const Sample clamped = folded.plus("[GND Clamp]\n-4 -1 NA NA\n-3 0 NA NA\n0 0 NA NA");
    // A leak that falls by 4 units between 0 V and 3.3 V, whatever the unit.
    const auto leaking = [](const string& unit) {
        return valid().replace("-3 -60m NA NA\n6 120m NA NA",
                               "-3.3 0 NA NA\n0 5" + unit + " NA NA\n3.3 1" + unit +
                                   " NA NA\n6.6 7" + unit + " NA NA");
    };
    // The same leak in every corner, on an open drain, beside a GND clamp whose current at -3.3 V
    // is given; between 0 V and 3.3 V, where the leak falls, the clamp has none.
    const auto row = [](const string& voltage, const string& current) {
        return voltage + " " + current + " " + current + " " + current + "\n";
    };
    // Without a clamp current the clamp is left out altogether.
    const auto leakingBeside = [&row](const string& unit, const string& clampCurrent) {
        const string clamp = clampCurrent.empty() ? ""
                                                  : "[GND Clamp]\n" + row("-3.3", clampCurrent) +
                                                        row("-1", "0") + row("0", "0");
        return driver("Open_drain", "2", "1",
                      "[Pulldown]\n" + row("-3.3", "0") + row("0", "5" + unit) +
                          row("3.3", "1" + unit) + row("6.6", "7" + unit) + clamp);
    };
    // In each corner the single table draws 1110 and the sum of the tables 1509. The sums are
    // checked after the three table messages.
    const Messages fallsInEachCorner{N(1110, "Pulldown Typical"),
                                     N(1110, "Pulldown Minimum"),
                                     N(1110, "Pulldown Maximum"),
                                     W(1509, "Combined Pulldown for Model: m Typical"),
                                     W(1509, "Combined Pulldown for Model: m Minimum"),
                                     W(1509, "Combined Pulldown for Model: m Maximum")};
    // A clamp that carries a gigaampere is reported as extreme in each corner on top of that, and
    // this must not replace the warnings about the fall.
    Messages withExtremeClamp = fallsInEachCorner;
    for (const char* corner : {"TYP", "MIN", "MAX"})
        withExtremeClamp.push_back(W(1506, corner + string(" GND_Clamp")));
    // Allowance for rounding has to follow the currents near the fall. Doubles near 1e9 are about
    // 1.2e-7 apart, so an allowance drawn from the largest current of the clamp would swallow a
    // fall of 4 nA.
    expectMessages({
        {"a leak of femtoamperes in every corner", leakingBeside("f", ""), fallsInEachCorner},
        {"beside a clamp of amperes, flat where the leak falls", leakingBeside("f", "-3"),
         fallsInEachCorner},
        {"of nanoamperes, beside a gigaampere", leakingBeside("n", "-1e9"), withExtremeClamp},
    });
    // As doubles, 2.2 - 1 gives 1.2000000000000002, just past the flat stretch that ends at 1.2 V.
    // The current read there is too high by about 5e-18 A, or by 3.5e-16 A when the segment runs
    // up to 5 A, and the next point then seems to fall. Neither may draw a warning, yet the leak
    // of femtoamperes in the same table of cases must.
    expectMessages({
        {"a pulldown that folds back",
         folded,
         {N(1110), W(1509, "Combined Pulldown for Model: drv Typical data is non-monotonic")}},
        {"a clamp makes up for it", clamped, {N(1110)}},
        {"a leak of femtoamperes that falls back",
         leaking("f"),
         {N(1110), W(1509, "Combined Pulldown for Model: drv Typical")}},
        {"and of picoamperes", leaking("p"), {N(1110), W(1509, "Combined Pulldown")}},
        {"2.2 V less 1 V falls a hair beyond the end of a flat stretch",
         driver("Open_drain", "2", "1",
                "[Pulldown]\n0 0 NA NA\n0.5 0.01 NA NA\n1.2 0.01 NA NA\n4.4 0.08 NA NA")
             .replace("[Voltage Range] 3 NA", "[Voltage Range] 2.2 NA"),
         {}},
        {"there the rounding is that of the far end of the segment, here 5 A",
         driver("Open_drain", "2", "1",
                "[Pulldown]\n0 0 NA NA\n0.5 0.01 NA NA\n1.2 0.01 NA NA\n4.4 5 NA NA")
             .replace("[Voltage Range] 3 NA", "[Voltage Range] 2.2 NA"),
         {}},
        {"a clamp that folds shows in both",
         valid().plus("[POWER Clamp]\n-2 0.1 NA NA\n-1 0.5 NA NA\n0 0 NA NA\n1 0 NA NA"),
         {N(1110), W(1509, "Combined Pulldown"), W(1509, "Combined Pullup")}},
    });
    // Called directly, this looks at the tables one by one. It reports the pulldown even where the
    // clamp makes up for it, and does so as a note.
    const auto eachTable = [](const IBIS& file) {
        acdc_CheckModelProcessCurves(file.models.head(), PROCESS_TYP);
    };
    expectSame(check(clamped, eachTable), {N(1110), N(1509, "Pulldown for Model: drv Typical")});
}

// Moving a table to the pin voltage rounds its voltages; that must not bend a flat stretch.
GTEST_TEST(AcDc, MonotonicTablesNeverGiveAWarning)
{
    // The fixed seed lets a failure come back when the test is run again.
    std::mt19937 random(1);
    // Gives 0 to limit - 1; the limit must not be 0.
    const auto upTo = [&random](unsigned limit) { return static_cast<int>(random() % limit); };
    // Voltages climb by at least 100 mV per row, and the current before the sign is applied never
    // falls. About half of the steps are flat, since that is where a rounded voltage could bend
    // the curve. A sign of -1 serves the tables that are counted down from the supply.
    const auto anyTable = [&](int sign) {
        std::vector<string> lines;
        for (int x = -100 * upTo(40), y = -upTo(3) * upTo(500), rows = 2 + upTo(8); rows--;) {
            // Values are written as text in thousandths, so they pass through the same conversion
            // as those of a file and pick up its rounding.
            lines.push_back(std::to_string(x) + "e-3 " + std::to_string(sign * y) + "m NA NA");
            x += 100 * (1 + upTo(upTo(2) ? 3 : 40));
            y += upTo(2) * upTo(200);
        }
        return tableOf(lines);
    };
    // As functions of the pin voltage all four tables rise or stay level, and so do their sums.
    // Any warning would therefore come from rounding alone. The supplies run from 0.8 V to 5.2 V
    // in steps of 0.1 V.
    const auto checkMany = [&] {
        for (int round = 0; round < 3000; ++round) {
            MDL model{.type = IO_TYPE::Output};
            model.voltageRange = create<RNG>();
            model.voltageRange->typ = {(8 + upTo(45)) / 10.0, VALUE_STATUS::Number};
            model.pulldown = anyTable(1);
            model.pullup = anyTable(-1);
            model.gndClamp = upTo(2) ? anyTable(1) : nullptr;
            model.powerClamp = upTo(2) ? anyTable(-1) : nullptr;
            acdc_CheckModelProcess(&model, PROCESS_TYP);
        }
    };
    expectSame(messagesOf(checkMany), {});
}

GTEST_TEST(AcDc, ClampCurrents)
{
    // The tables go in front of the driver and so belong to the model before it, rcv.
    const auto receiver = [](const string& tables) {
        return valid().before("[Model] drv", tables);
    };
    // Currents are judged 1.5 V beyond the rail, and 10 A itself is allowed. A table that ends
    // earlier is extended: -8 A at -1 V becomes -12 A at -1.5 V, and 7 A becomes 10.5 A. The
    // minimum, with 1.5 A, stays silent.
    expectMessages({
        {"10 A", receiver("[GND Clamp]\n-1.5 -10 NA NA\n0 0 NA NA"), {}},
        {"extrapolated, and by corner",
         receiver("[POWER Clamp]\n0 0 0 0\n-1 1 1 7\n[GND Clamp]\n-1 -8 -1 NA\n0 0 0 NA"),
         {W(1506, "Model 'rcv': Extreme currents present in TYP GND_Clamp VI Curve (-12A @ -1.5V)"),
          W(1506, "MAX POWER_Clamp VI Curve (10.5A")}},
    });
}

// The driver carries 60 mA with the pin on the opposite rail.
GTEST_TEST(AcDc, IssoTables)
{
    // Given explicitly, because the typical column is compared only if the model has this keyword.
    // The last case leaves it out, and the wrong typical current of 1 A draws nothing there.
    const string grounded = "[Pulldown Reference] 0 NA NA\n";
    // At 0 V an ISSO table must match the driver with the full 3 V across it, and at 3 V it must
    // carry nothing.
    const string sound = "[ISSO PD]\n0 60m NA NA\n3 0 NA NA\n[ISSO PU]\n0 -60m NA NA\n3 0 NA NA\n";
    // At 0 V the two tables are off by 10 mA and by 940 mA, and at 3 V they carry 2 mA and 3 mA
    // where there should be none.
    const string wrong = "[ISSO PD]\n0 50m NA NA\n3 2m NA NA\n[ISSO PU]\n0 -1 NA NA\n3 -3m NA NA\n";
    // Only the distance between the rails counts: from -1 V to 2 V is still 3 V, so the same
    // tables hold. In the last case the minimum pulldown gives 120 mA * 3 / 6 = 60 mA against 1 A.
    expectMessages({
        {"sound", valid().plus(grounded + sound), {}},
        {"sound, between -1 V and 2 V",
         valid().plus("[Pulldown Reference] -1 NA NA\n[Pullup Reference] 2 NA NA\n" + sound),
         {}},
        {"wrong at both ends",
         valid().plus(grounded + wrong),
         {W(1512, "Model drv: Typical ISSO_PU current (-1.000A) at 0V does not match Pullup "
                  "current (-0.060A) at reference ( 0.000V)"),
          W(1513, "ISSO_PU current (-0.003A) at Pulldown reference ( 0.000V) - table value ( 3.0"),
          W(1512, "ISSO_PD current ( 0.050A) at 0V does not match Pulldown current ( 0.060A) at "
                  "reference ( 3.000V)"),
          W(1513, "ISSO_PD current ( 0.002A) at Pullup reference ( 3.000V)")}},
        {"without a [Pulldown Reference], the corners only",
         driver("Open_drain", "2", "3",
                "[Pulldown]\n0 0 0 NA\n6 240m 120m NA\n[ISSO PD]\n0 1 1 NA\n3 0 0 NA"),
         {W(1512,
            "Minimum ISSO_PD current ( 1.000A) at 0V does not match Pulldown current ( 0.06")}},
    });
}

GTEST_TEST(AcDc, DynamicClampsJoinTheStatesOfTheirMode)
{
    // It gives back 100 mA between 1 V and 2 V above its reference.
    const string folded =
        "[Submodel] dyn\nSubmodel_type Dynamic_clamp\n"
        "[GND Clamp]\n-1 -1 NA NA\n0 0 NA NA\n1 0.1 NA NA\n2 0 NA NA\n3 0 NA NA\n";
    // `lines` belong to the model, while text added to the result afterwards lands in the submodel
    // at the end. The cases use this to place the same clamp in one or the other.
    const auto io = [&](const string& mode, const string& lines = "") {
        return driver("I/O\nVinl = 1\nVinh = 2", "1.9", "1.5",
                      "[Add Submodel]\ndyn " + mode + "\n" + kPulldown25 + kPullup25 + lines)
            .plus(folded);
    };
    // 5 ohms from 1 V to 2 V below the power clamp's reference: that covers the fold at 3 V only.
    const string cover = "[POWER Clamp]\n0 0 NA NA\n1 0 NA NA\n2 -0.2 NA NA\n3 -0.2 NA NA\n";
    const Logged idle = W(1509, "Combined Clamp in Non Driving Mode for Model m Typical data");
    const Logged driving = W(1509, "Combined Clamp in Driving Mode for Model m Typical data");
    // The driver adds only 40 mA per volt against a fold of 100 mA per volt, so the sum still
    // falls while driving. The cover adds 200 mA per volt between 1 V and 2 V at the pin. With the
    // clamp reference at 0.5 V the fold moves to between 1.5 V and 2.5 V, and its upper half is
    // left uncovered.
    expectMessages({
        {"all", io("All"), {N(1110), idle, driving}},
        {"driving", io("Driving"), {N(1110), driving}},
        {"non-driving", io("Non-Driving"), {N(1110), idle}},
        {"the model's clamp makes up for it", io("All", cover), {N(1110)}},
        {"so does its own", io("All").plus(cover), {N(1110)}},
        {"but not from another reference",
         io("Driving", "[GND Clamp Reference] 0.5 NA NA\n").plus(cover),
         {N(1110), driving}},
        {"an output has one state",
         valid().before("[Voltage Range] 3.0", "[Add Submodel]\ndyn All").plus(folded),
         {N(1110), W(1509, "in Driving Mode")}},
        {"another kind of submodel", io("All").replace("Dynamic_clamp", "Odd"), {E(2422), N(1110)}},
    });
    // On its own the clamp of the submodel is still reported as folding, though only as a note,
    // even where the model covers it.
    const auto eachTable = [](const IBIS& file) { acdc_CheckSubModel(file.submodels.head()); };
    expectSame(check(io("All", cover), eachTable),
               {N(1110), N(1509, "GND Clamp for SubModel: dyn Typical")});

    // With the gate at 0 both the combined curves and the badly wrong waveform go unreported. The
    // message 1110 does not depend on the gate.
    const Setting off(acdc_SetCheckGate, 0);
    expectSame(check(io("All", wave("Rising", "0", "1", "9"))), {N(1110)});
}

GTEST_TEST(AcDc, FailedModelsAreCounted)
{
    const auto failures = [](const Sample& sample) {
        // Starting from -1 tells a check that never ran apart from one without failures.
        int failed = -1;
        check(sample, [&](const IBIS& file) { failed = acdc_CheckAllModels(file.models.head()); });
        return failed;
    };
    // The end is off by 0.1 V of 1.4 V, about 7 %, which is only a warning but still makes the
    // model count as failed. A curve that is not monotonic draws a warning too and does not count.
    EXPECT_EQ(failures(valid().plus(wave("Rising", "0", "0", "1.4"))), 1);
    EXPECT_EQ(failures(valid().before("-3 -60m NA NA", "-4 -10m NA NA")), 0); // not monotonic
}

GTEST_TEST(AcDc, CurveDump)
{
    const Folder folder;
    // Under a locale with a decimal comma the numbers must still be written with a point, because
    // the comma separates the two columns.
    const CommaLocale comma;
    // The typical column has a gap at 0 V, and that row must be left out of the file. The minimum
    // column has no value at all.
    const auto table = tableOf({"-1.5 2m NA 1", "0 NA NA 2", "3 -0.25 NA 3"});
    const auto dump = [&](Process process, const string& name) {
        return DumpCrvCsv(table.get(), process, folder.pathOf("").c_str(), name.c_str());
    };

    EXPECT_EQ(dump(PROCESS_TYP, "pd"), 0);
    std::ostringstream text;
    text << std::ifstream(folder.pathOf("pd_typ.csv")).rdbuf();
    EXPECT_EQ(text.str(), "-1.500000e+00,2.000000e-03\n3.000000e+00,-2.500000e-01\n");

    // A column without values is no failure: the file is created and stays empty.
    EXPECT_EQ(dump(PROCESS_MIN, "pd"), 0);
    EXPECT_EQ(std::filesystem::file_size(folder.pathOf("pd_min.csv")), 0U);

    // Makes the whole path, with folder and ending, 127 characters long, the most that is
    // accepted. The path of the folder has to be short enough to leave room for a name.
    const string longest(127 - folder.pathOf("_max.csv").size(), 'n');
    EXPECT_EQ(dump(PROCESS_MAX, longest), 0);
    EXPECT_EQ(dump(PROCESS_MAX, longest + "n"), EOF);
    EXPECT_EQ(dump(PROCESS_MAX, "nowhere/pd"), EOF);
    // Counts one file for each of the three calls that succeeded; the two that returned EOF must
    // leave nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.pathOf("")), {}), 3);
}

} // namespace
