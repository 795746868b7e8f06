/*
 * Checks [Submodel] and [Add Submodel]: names and types, the tables each type needs, trigger
 * voltages against waveforms, and the modes in which a model may add a submodel. Samples are put
 * together from the text blocks below and appended to the valid file, whose driver adds the
 * submodel `s`. Order matters in these blocks, because a table goes to whichever model or submodel
 * is open, and a spec has to come before the tables.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

const std::string kSpec = "[Submodel Spec]\n";
const std::string kRisingTrigger = "V_trigger_r 2 NA NA\n";
const std::string kFallingTrigger = "V_trigger_f 1 NA NA\n";
// Starts with the keyword itself, so putting it after kSpec gives a second spec, not a longer one.
const std::string kTriggers = kSpec + kRisingTrigger + kFallingTrigger;
const std::string kOffDelay = "Off_delay 5n NA NA\n";
const std::string kPulldown = "[Pulldown]\n-3 -1m NA NA\n6 2m NA NA\n";
const std::string kPullup = "[Pullup]\n-3 1m NA NA\n6 -2m NA NA\n";
// This table alone is enough for a Dynamic_clamp, which makes it the default content of clamp().
const std::string kClamp = "[GND Clamp]\n-3 -1m NA NA\n0 0 NA NA\n3 0 NA NA\n";
const std::string kRamp = "[Ramp]\ndV/dt_r 1/1n NA NA\ndV/dt_f 1/1n NA NA\n";
// A pulse has to come back to where it began, here 0. A case below adds a row with 0.5 at 3n and
// gets E(2007).
const std::string kGndPulse = "[GND Pulse Table]\n0 0 NA NA\n1n 0.5 NA NA\n2n 0 NA NA\n";
const std::string kPowerPulse = "[POWER Pulse Table]\n0 0 NA NA\n1n -0.5 NA NA\n2n 0 NA NA\n";

/// The valid file, whose driver adds a submodel `s` with these lines.
Sample withSubmodel(const std::string& type, const std::string& lines)
{
    // [Add Submodel] comes first, while the driver is still the open model; after [Submodel] the
    // lines belong to `s`.
    return valid().plus("[Add Submodel]\ns All\n[Submodel] s\nSubmodel_type " + type + "\n" +
                        lines);
}

Sample clamp(const std::string& lines = kClamp)
{
    return withSubmodel("Dynamic_clamp", lines);
}

GTEST_TEST(Submodel, NameAndType)
{
    // The longest submodel name. With an x more it is cut back to these 20 characters, so the row
    // with the cut name still finds it and only 2412 is given.
    const std::string cut(20, 's');
    // Whether a bad type counts as given depends on the mistake. The wrong case does, so the
    // correct line after it is a duplicate. After an equals sign or a refused Fall_back no type is
    // left to check, and the missing tables are not reported.
    expectMessages({
        {"a name over 20 characters, even in version 5",
         clamp().replace("[Submodel] s", "[Submodel] " + cut + "x").replace("s All", cut + " All"),
         {E(2412, "Over 20")}},
        {"a name twice",
         clamp().plus("[Submodel] s\nSubmodel_type Dynamic_clamp\n" + kClamp),
         {E(2414, "\"s\"")}},
        {"no type", clamp().without("Submodel_type"), {E(2423, "'s': Submodel_type")}},
        {"an equals sign leaves no type to check", withSubmodel("= Bus_hold", ""), {E(2419)}},
        {"the wrong case, then a second type",
         withSubmodel("bus_hold", "Submodel_type Bus_hold"),
         {E(2421, "(try \"Bus_hold\")"),
          E(2417, "Submodel_type Already Defined For Submodel 's'")}},
        {"Fall_back in version 3", withSubmodel("Fall_back", "").version("3.2"), {E(2422)}},
        {"Fall_back from version 4",
         withSubmodel("Fall_back", kTriggers + kPullup + kRamp).version("4.0"),
         {}},
        {"another line", clamp("C_comp 1p NA NA\n" + kClamp), {E(2416)}},
        {"a keyword outside a submodel", valid().plus(kSpec + kOffDelay), {E(2402), E(2403)}},
    });
}

GTEST_TEST(Submodel, WhatEachTypeNeeds)
{
    const auto hold = [](const std::string& lines) { return withSubmodel("Bus_hold", lines); };
    const auto fall = [](const std::string& lines) { return withSubmodel("Fall_back", lines); };
    // One pull table is enough for a bus hold: kPulldown alone removes 2429, while 2424 and 2428
    // stay. A fall-back driver takes a single pull, and both together are among its errors. The
    // ground pulse belongs to the falling trigger and the power pulse to the rising one, so each
    // fails when only the other trigger is given.
    expectMessages({
        {"a bus hold", hold(kTriggers + kPulldown + kPullup + kRamp), {}},
        {"an empty one", hold(""), {E(2424, "Submodel s:"), E(2428), E(2429)}},
        {"one pull is enough", hold(kPulldown), {E(2424), E(2428)}},
        {"one with a delay for its triggers",
         hold(kSpec + kOffDelay + kPulldown + kPullup + kRamp),
         {E(2425), E(2426), E(2427)}},
        {"a dynamic clamp", clamp(kTriggers + kGndPulse + kPowerPulse), {}},
        {"one with a delay alone", clamp(kSpec + kOffDelay), {E(2432), E(2433)}},
        {"a ground pulse", clamp(kSpec + kRisingTrigger + kGndPulse), {E(2430)}},
        {"a power pulse", clamp(kSpec + kFallingTrigger + kPowerPulse), {E(2431)}},
        {"a fall-back driver", fall(kTriggers + kPullup + kRamp), {}},
        {"an empty one", fall(""), {E(2434), E(2437), E(2439)}},
        {"one that pulls both ways after a delay",
         fall(kSpec + kOffDelay + kPulldown + kPullup + kRamp),
         {E(2435), E(2436), E(2438), E(2440)}},
    });
}

GTEST_TEST(Submodel, SpecAndTables)
{
    // A trigger without a typical value is refused but still counts as given, so the good
    // V_trigger_r after it is a duplicate. An unknown keyword does not close the pulse table
    // before it; the same table given again then replaces it with E(2404).
    expectMessages({
        {"an empty spec after a table", clamp(kClamp + kSpec), {E(2406), E(2705, "Submodel s:")}},
        {"a second spec replaces the first",
         clamp(kSpec + kOffDelay + kTriggers + kClamp),
         {E(2700)}},
        {"bad lines in a spec",
         clamp(kSpec + "V_trigger_r NA 1 2\n" + kRisingTrigger + "Vinl 1 NA NA\n" + kClamp),
         {E(2708), E(2707, "V_trigger_r Already Defined For Submodel 's'"), E(2706)}},
        {"second pulse tables",
         clamp(kTriggers + kGndPulse + kPowerPulse + kGndPulse + kPowerPulse),
         {E(2404), E(2405)}},
        {"a pulse that does not return",
         clamp(kTriggers + kGndPulse + "3n 0.5 NA NA"),
         {E(2007, "GND Pulse Table")}},
        {"a pulldown that runs the wrong way",
         clamp(kClamp + "[Pulldown]\n-3 1m NA NA\n6 -2m NA NA"),
         {W(1111, "Submodel s")}},
        {"a table that an unknown keyword left open is replaced",
         clamp(kTriggers + kGndPulse + "[Unknown]\n" + kGndPulse),
         {E(916), E(2404)}},
    });
}

GTEST_TEST(Submodel, TriggersLieOnTheirEdges)
{
    // Builds a clamp with one trigger and a waveform of two rows, so the start and end voltages
    // are the range in which the trigger has to lie.
    const auto edge = [](const std::string& kind, const std::string& trigger,
                         const std::string& start, const std::string& end) {
        return clamp(kSpec + (kind == "Rising" ? "V_trigger_r " : "V_trigger_f ") + trigger + "\n" +
                     kClamp + "[" + kind + " Waveform]\nR_fixture = 50\nV_fixture = 0\n0 " + start +
                     "\n1n " + end);
    };
    // The ends belong to the range: 1 and 3 pass on an edge from 1 to 3. With NA in the rows each
    // corner runs from 1 to 3, so 0.5 is too low and 3.5 too high. With NA in the trigger, 2 is
    // compared with 0.9 to 1.9 and with 2.1 to 3.3 and misses both. If trigger and rows are both
    // NA, the corner is skipped, so 0.8 is reported once.
    expectMessages({
        {"at the very ends", edge("Rising", "2 1 3", "1 NA NA", "3 NA NA"), {}},
        {"NA on both sides is no second comparison",
         edge("Rising", "0.8 NA NA", "1 NA NA", "3 NA NA"),
         {W(2441, "s: V_trigger_r (Typ)")}},
        {"an NA row has its typical voltage",
         edge("Rising", "2 0.5 3.5", "1 NA NA", "3 NA NA"),
         {W(2441, "(Min)"), W(2442, "(Max)")}},
        {"an NA trigger has its typical voltage",
         edge("Falling", "2 NA NA", "3 1.9 3.3", "1 0.9 2.1"),
         {W(2443, "(Min)"), W(2444, "(Max)")}},
        {"no typical trigger", edge("Falling", "NA 5 6", "3 NA NA", "1 NA NA"), {E(2708)}},
    });
}

GTEST_TEST(AddSubmodel, Rows)
{
    const auto row = [](const std::string& text) { return clamp().replace("s All", text); };
    const std::string cut(20, 't');
    // The mode must suit the model type: an Output cannot be Non-Driving, an Input cannot be
    // Driving, and a 3-state may be either. The Input case puts its row before [Model] drv, while
    // rcv is still open. Cut and reserved names stay in the list, so each is looked up and not
    // found, and `s` is left unused.
    expectMessages({
        {"no mode", row("s"), {E(215)}},
        {"a third item", row("s Driving now"), {E(210)}},
        {"the wrong case", row("s driving"), {E(136, "Add Submodel Mode (\"driving\")")}},
        {"no such mode", row("s Often"), {E(158)}},
        {"an output always drives", row("s Non-Driving"), {E(217)}},
        {"a 3-state does not", row("s Non-Driving").replace("Output", "3-state"), {}},
        {"an input never does",
         clamp().before("[Model] drv", "[Add Submodel]\ns Driving"),
         {E(216)}},
        {"a second keyword", row("s All\n[Add Submodel] s"), {E(208), E(137, "(2)")}},
        {"bad names are kept",
         row(cut + "x All\nNC All"),
         {E(212), E(213), W(220, "Submodel s "), E(218, cut + " of Model drv"), E(218, "NC")}},
        {"a file without submodels", valid().plus("[Add Submodel]\ns All"), {E(218)}},
    });
}

GTEST_TEST(Submodel, TablesGoToTheSubmodelUntilTheNextModel)
{
    // The submodel stands between the two models: its tables must not reach rcv before it, and drv
    // after it must get its own again.
    const Sample sample = valid().before(
        "[Model] drv", "[Add Submodel]\ns Non-Driving\n[Submodel] s\nSubmodel_type Bus_hold\n" +
                           kTriggers + kPulldown + kRamp);
    // The last [Pulldown] row is 2m, hence 2e-3. No pullup is given for `s`, so one found there
    // would have come from drv.
    const auto inspect = [](const IBIS& file) {
        const SUBMDL* submodel = SUBMDL_NameExists("s", file.submodels.head());
        const MDL* receiver = file.models.find("rcv");
        const MDL* driver = file.models.find("drv");
        ASSERT_TRUE(submodel && submodel->pulldown && driver->pullup);
        EXPECT_DOUBLE_EQ(submodel->pulldown->rows.tail()->y.typ.value, 2e-3);
        EXPECT_FALSE(submodel->pullup || receiver->pulldown);
        EXPECT_EQ(receiver->addedSubmodels.head()->mode, SubmodelMode::NonDriving);
        EXPECT_TRUE(MDL_isSubModel(receiver, submodel));
        EXPECT_FALSE(MDL_isSubModel(driver, submodel));
    };
    expectSame(check(sample, inspect), {});
}

} // namespace
