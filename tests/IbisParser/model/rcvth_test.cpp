/*
 * Checks the [Receiver Thresholds] keyword: the form of its lines, the supply it refers to, its
 * place in the model and the values it must have. The helpers put a full set into the receiver of
 * the valid sample, and the cases add or remove lines and list the expected messages.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

std::string complete()
{
    return "[Receiver Thresholds]\nVth = 1.5\nVinh_ac=0.3\nVinh_dc = 0.1\nVinl_ac = -0.3\n"
           "Vinl_dc = -0.1\nTslew_ac = 1n\n";
}

/// All that a single-ended receiver needs, and more lines.
Sample withThresholds(const std::string& lines = {})
{
    return valid().after("C_comp 1p", complete() + lines);
}

GTEST_TEST(ReceiverThresholds, Lines)
{
    // A line without its equals sign still uses up the name, so the correct Vth_min after it is a
    // duplicate. In the bad values, 1m5 is accepted and only the other two lines are reported. The
    // second keyword repeats all six names without a 3231, since the first set is dropped.
    expectMessages({
        {"they stand in for Vinl and Vinh", withThresholds().without("Vinl = 0.8\nVinh = 2.0"), {}},
        {"an unknown name", withThresholds("vth = 1"), {E(3230)}},
        {"a malformed line counts as given",
         withThresholds("Vth_min 1\nVth_min = 1"),
         {E(3232, "Vth_min"), E(3231, "Vth_min")}},
        {"bad values",
         withThresholds("Vth_min = low\nVth_max = 1 2\nVdiff_ac = 1m5"),
         {E(3233, "Vth_min Value (\"low\")"), E(3204, "(4) For Vth_max: Expecting 3")}},
        {"a second keyword starts anew", withThresholds(complete()), {E(3200)}},
    });
}

GTEST_TEST(ReceiverThresholds, ReferenceSupply)
{
    // Threshold_sensitivity is given each time, so a Reference_supply line that sets nothing leads
    // to E(3205).
    const auto withSupply = [](const std::string& rest) {
        return withThresholds("Threshold_sensitivity = 0.5\nReference_supply " + rest);
    };
    // A named supply must exist in the model. Of two lines the first is kept, which is why the
    // message is 198 for Pulldown_ref and not 199. Ext_ref with two extra words is reported but
    // still set, so 199 follows in place of 3205.
    expectMessages({
        {"with its keyword", withSupply("Ext_ref\n[External Reference] 1.5 NA NA"), {}},
        {"the power clamp's", withSupply("Power_clamp_ref"), {E(195, "Model rcv")}},
        {"the ground clamp's", withSupply("Gnd_clamp_ref"), {E(196)}},
        {"the pullup's", withSupply("Pullup_ref\n[Pulldown Reference] 0 NA NA"), {E(197)}},
        {"the first of two",
         withSupply("Pulldown_ref\nReference_supply Ext_ref"),
         {E(3231), E(198)}},
        {"no word", withSupply(""), {E(3232), E(3205, "Model rcv")}},
        {"an equals sign", withSupply("= Ext_ref"), {E(3232), E(3205)}},
        {"the wrong case", withSupply("ext_ref"), {E(3234, "ext_ref"), E(3205)}},
        {"three items set nothing", withSupply("Ext_ref a"), {E(3204, "(3)"), E(3205)}},
        {"four items do", withSupply("Ext_ref a b"), {E(3204, "(4)"), E(199)}},
    });
}

GTEST_TEST(ReceiverThresholds, PlaceInTheModel)
{
    expectMessages({
        {"after the spec", valid().after("C_comp 1p", "[Model Spec]\n" + complete()), {}},
        {"before the spec", withThresholds("[Model Spec]"), {E(116)}},
        {"last in a driver", valid().plus(complete()), {E(120), W(117, "type Output")}},
    });
}

GTEST_TEST(ReceiverThresholds, WhatIsNeededFollowsThePins)
{
    // The keyword without any values, so that whatever is needed is missing. A single-ended pin
    // asks for six values, as many as complete() gives; once pins 2 and 5 are paired, five other
    // warnings take their place.
    const Sample empty = valid().after("C_comp 1p", "[Receiver Thresholds]");
    expectMessages({
        {"single-ended",
         empty,
         {W(3219, "Model rcv"), W(3220), W(3221), W(3222), W(3223), W(3224)}},
        {"differential",
         empty.after("4 VSS GND", "5 INN rcv\n[Diff Pin] inv_pin vdiff tdelay_typ\n2 5 0.2 NA"),
         {W(3206, "(Pin 2)"), W(3207), W(3208), W(3209), W(3210)}},
    });
}

} // namespace
