/*
 * Checks the [Model Spec] keyword: which lines it accepts for a model type and version, where it
 * may stand, and how its values are compared with each other and with the model's own. The helpers
 * insert a spec into the receiver or the driver of the valid sample, and the cases list the
 * messages expected. Columns are typical, minimum and maximum, and several cases rest on an NA
 * corner taking the typical value.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// The keyword is on line 20, in a model with Vinl 0.8 and Vinh 2.0.
Sample inReceiver(const std::string& lines)
{
    return valid().after("C_comp 1p", "[Model Spec]\n" + lines);
}

Sample inDriver(const std::string& lines)
{
    return valid().after("C_comp 2p", "[Model Spec]\n" + lines);
}

Sample inOpenDrain(const std::string& lines)
{
    // The [Pullup] table goes together with the type, so that the cases below turn on the load
    // lines alone.
    return inDriver(lines)
        .replace("type Output", "type Open_drain")
        .without("[Pullup]\n-3 60m NA NA\n6 -120m");
}

// All four thresholds in falling order, which is what a full hysteresis set needs; with one of
// them alone the reader gives W(3809).
std::string hysteresis()
{
    return "Vinh+ 2.0 NA NA\nVinh- 1.6 NA NA\nVinl+ 1.1 NA NA\nVinl- 0.6 NA NA\n";
}

GTEST_TEST(ModelSpec, Lines)
{
    // A misplaced line is warned about but still stored: the second Pulse_time in the driver gets
    // 3805 and also 3807, and the pulse is then reported as an orphan. Without a valid Model_type
    // there is nothing to judge the place by, so Rref_diff gives no 3805. In version 4.2 just one
    // of the two lines is refused, and at(27) pins down which.
    expectMessages({
        {"a second spec, with words after it",
         inReceiver("Vinh 2 NA NA\n[Model Spec] a b\nVinh 2 NA NA"),
         {E(3800), E(3804, "(3) For Model Spec")}},
        {"a name in the wrong case", inReceiver("vinh 2 NA NA"), {E(3806)}},
        {"a typical NA", inReceiver("Vinh NA 2 2"), {E(3808)}},
        {"Vref in version 3", inDriver("Vref 0 NA NA").version("3.2"), {E(3806)}},
        {"Vref and an amplitude in version 4",
         inDriver("Vref 0 NA NA\nD_overshoot_amp_h 1 NA NA").version("4.2"),
         {E(3806).at(27)}},
        {"a pulse in a driver, twice",
         inDriver("Pulse_time 1n NA NA\nPulse_time 1n NA NA"),
         {W(3805, "Pulse_time should not be specified for model type Output"), W(3805),
          E(3807, "PulseTime Already Defined For Model 'drv'"), W(3814, "orphan Pulse_time")}},
        {"a test load in a receiver",
         inReceiver("Vmeas 1 NA NA\nRref_diff 100 NA NA\nD_overshoot_amp_l 1 NA NA"),
         {W(3805, "Vmeas"), W(3805, "Rref_diff")}},
        {"a differential load in a driver", inDriver("Cref_diff 1p NA NA"), {}},
        {"no valid Model_type",
         inDriver("Vinh 2 NA NA\nRref_diff 100 NA NA").replace("type Output", "type Odd"),
         {E(158)}},
    });
}

GTEST_TEST(ModelSpec, KeepsTheFirstValue)
{
    // The fifth line repeats Vinh+ with 9. It is refused with E(3807), so the 2.0 from
    // hysteresis() must still be there and the set stays complete.
    const auto inspect = [](const IBIS& file) {
        const MSPEC& spec = *file.models.find("rcv")->spec;
        EXPECT_TRUE(spec.hasHysteresis);
        EXPECT_EQ(spec.vinhPlus->typ.value, 2.0);
    };
    expectSame(check(inReceiver(hysteresis() + "Vinh+ 9 NA NA"), inspect), {E(3807)});
}

GTEST_TEST(ModelSpec, PlaceInTheModel)
{
    // The spec has to come before the supply but may follow [External Reference]. A load may be
    // split between model and spec: the Vmeas and Rref of a spec count as if the model had given
    // them, and W(200) appears only when Rref is in neither.
    expectMessages({
        {"after a supply", valid().after("3.3 3.0 3.6", "[Model Spec]"), {E(116)}},
        {"after the external reference",
         valid().after("C_comp 1p", "[External Reference] 1 NA NA\n[Model Spec]"),
         {}},
        {"its Vmeas stands in for the model's",
         inDriver("Vmeas 1.5 NA NA").without("Vmeas = 1.5"),
         {}},
        {"an open-drain load from the model and its spec together",
         inOpenDrain("Vref 3 NA NA\nRref 50 NA NA"),
         {}},
        {"an open-drain load without Rref", inOpenDrain("Vref 3 NA NA"), {W(200)}},
    });
}

GTEST_TEST(ModelSpec, HysteresisAndOvershoot)
{
    // NA corners fall back on the typical value. Vinh+(Min) 1.5 is below Vinh- at 1.6 and is
    // reported, while Vinl+ and Vinl- are equal at 1 and pass. S_overshoot_high -0.5 NA NA is
    // wrong in all three corners. Dynamic limits must go strictly beyond static ones: a maximum of
    // 4 against 4, and a minimum of -1 against -1, both fail. An area needs the amplitude of its
    // own side, so D_overshoot_amp_h does not help D_overshoot_area_l.
    expectMessages({
        {"one threshold of four", inReceiver("Vinl- 0.6 NA NA"), {W(3809, "on line 20")}},
        {"thresholds that cross at one corner, and equal ones",
         inReceiver("Vinh+ 2 1.5 NA\nVinh- 1.6 NA NA\nVinl+ 1 NA NA\nVinl- 1 NA NA"),
         {W(3820, "Vinh+(Min) is not greater than or equal to Vinh-(Min)")}},
        {"static limits on the wrong side",
         inReceiver("S_overshoot_low -1 0.5 NA\nS_overshoot_high -0.5 NA NA"),
         {W(3811, "S_overshoot_high (Typ)"), W(3811, "(Max)"), W(3811, "(Min)"),
          W(3810, "S_overshoot_low (Min)")}},
        {"a dynamic limit alone",
         inReceiver("D_overshoot_high 5 NA NA"),
         {E(3812, "D_overshoot_high requires S_overshoot_high"),
          E(3812, "requires D_overshoot_time")}},
        {"dynamic limits that do not pass the static ones",
         inReceiver("S_overshoot_high 4 NA NA\nD_overshoot_high 5 NA 4\nS_overshoot_low -1 NA NA\n"
                    "D_overshoot_low -2 -1 NA\nD_overshoot_time 1n -1n NA"),
         {W(3818, "D_overshoot_high(Max)"), W(3817, "D_overshoot_low(Min)"),
          W(3811, "D_overshoot_time (Min)")}},
        {"a time alone", inReceiver("D_overshoot_time 1n NA NA"), {W(3814)}},
        {"an area with the amplitude of the other side",
         inReceiver("D_overshoot_area_l 1n NA NA\nD_overshoot_amp_h 1 NA -1"),
         {E(3813, "D_overshoot_amp_l must be specified when D_overshoot_area_l"),
          W(3811, "D_overshoot_amp_h (Max)")}},
    });
}

GTEST_TEST(ModelSpec, PulsesAndEdges)
{
    // The corners decide the cases below: Pulse_high is 1.5, 0.7 and, for NA, 1.5 again; Pulse_low
    // is 1, 1 and 2.
    const std::string pulses = "Pulse_high 1.5 0.7 NA\nPulse_low 1 NA 2\nPulse_time 1n NA NA\n";
    // Thresholds are looked for in the order hysteresis, spec, model. Against the model, 0.7 is
    // not above Vinl 0.8 and 2 is not below Vinh 2.0. Against the spec, 0.6 and 2.1 let both pass.
    // Against hysteresis, all three Pulse_high corners lie under Vinh- 1.6, and only the 2 of
    // Pulse_low exceeds Vinl+ 1.1.
    expectMessages({
        {"against the model's thresholds",
         inReceiver(pulses),
         {W(3818, "Pulse_high(Min) is not greater than Vinl(Min)"),
          W(3817, "Pulse_low(Max) is not less than Vinh(Max)")}},
        {"the spec's thresholds come first",
         inReceiver(pulses + "Vinl 0.6 NA NA\nVinh 2.1 NA NA"),
         {}},
        {"and hysteresis before those",
         inReceiver(pulses + hysteresis() + "Vinl 0.6 NA NA\nVinh 2.1 NA NA"),
         {W(3818, "than Vinh-(Typ)"), W(3818, "(Min)"), W(3818, "(Max)"),
          W(3817, "than Vinl+(Max)")}},
        {"no time and no threshold",
         inReceiver("Pulse_high 1 NA NA").without("Vinl = 0.8"),
         {E(3812, "requires Pulse_time"), E(3812, "requires Thresholds or Hysteresis"), W(184)}},
        {"one edge beside the plain form",
         inDriver("Rref_falling 50 NA NA\nRref 50 NA NA"),
         {E(3815, "Rref_rising must be specified when Rref_falling"),
          E(3816, "Rref must not be specified when Rref_falling")}},
        {"both edges", inDriver("Cref_rising 1p NA NA\nCref_falling 2p NA NA"), {}},
    });
}

} // namespace
