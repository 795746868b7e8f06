/*
 * Feeds small samples to the reader and compares the logged messages with expected lists, covering
 * the ranges of package, pin and model values, models without I-V tables, and the names under
 * [Node Declarations]. The helpers build a sample around the part under test, and tables of cases
 * pair a title and a sample with the messages due, as a code and often a piece of the text. An
 * empty list means that the sample must pass in silence.
 */
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample withPinValues(const std::string& values)
{
    // The header gains three columns, so the argument must hold three words in the order
    // resistance, inductance, capacitance.
    return withPins("5 A drv " + values).replace("model_name", "model_name R_pin L_pin C_pin");
}

Sample withoutTables(const std::string& type)
{
    // The [Ramp] is there but no I-V table is, and the measurement values serve single-ended and
    // differential types alike.
    return withModel("Model_type " + type +
                     "\nVmeas = 1\nRref = 50\nVref = 1\nRref_diff = 100\nC_comp 1p NA NA\n"
                     "[Voltage Range] 3 NA NA\n[Ramp]\ndV/dt_r 1/1n NA NA\ndV/dt_f 1/1n NA NA");
}

GTEST_TEST(Ranges, PackagesAndPins)
{
    // The limits are inclusive: 1u and 1000n both equal 1000nH and pass, while 1.1u is reported as
    // 1100nH. In the third case C_pkg draws two messages, since its minimum of 2n is 2000pF and
    // its corners are also out of order.
    expectMessages({
        {"the limits themselves",
         withPinValues("50 1000nH 1000pF").replace("L_pkg 1n NA NA", "L_pkg 1u 1000n 1u"),
         {}},
        {"pins beyond them",
         withPinValues("51 1.1u 2n"),
         {W(1700, "CMPT 'PART', Pin '5': Pin Resistance 51 Ohms greater than 50 Ohms"),
          W(1701, "1100nH greater than 1000nH"), W(1702, "2000pF greater than 1000pF")}},
        {"a package beyond them",
         valid()
             .replace("R_pkg 0.1 NA NA", "R_pkg 0.06 NA 50.1")
             .replace("L_pkg 1n NA NA", "L_pkg 1.1u NA NA")
             .replace("C_pkg 0.5p NA NA", "C_pkg 1p 2n 0"),
         {W(1710, "Rpkg MAX value 50.1 Ohms not within expected range (0 Ohms, 50 Ohms)"),
          W(1712, "TYP value 1100nH not within expected range (0nH, 1000nH)"),
          W(1714, "MIN value 2000pF"), W(1715)}},
        {"corners the wrong way round",
         valid().replace("0.1 NA NA", "2 3 1").replace("L_pkg 1n NA NA", "L_pkg 2n 3n 1n"),
         {W(1711, "'PART'"), W(1713)}},
    });
}

GTEST_TEST(Ranges, Models)
{
    const std::string fixture = "R_fixture = 50\nV_fixture = 0\n";
    const std::string rising = "[Rising Waveform]\n" + fixture + "0 0 NA NA\n1n 1.5 NA NA\n";
    // The last row is left off so that a case can choose the end time. An end at 1n matches the
    // waveform, while 2n runs past it and is reported. The waveform without a current still
    // counts, so the faulty one is number 3.
    const std::string current = "[Composite Current]\n0 0 NA NA\n";
    // For the slow ramp, the typical 1m is exactly 1e6 nsec and passes, but the maximum of 2m is
    // 2e6 nsec and is reported. C_comp 2 means 2 farads, hence 2e+12pF.
    expectMessages({
        {"die capacitances",
         valid().replace("C_comp 2p NA NA", "C_comp_gnd_clamp -1p NA NA\nC_comp 2 NA NA\n"
                                            "C_comp_pullup 1p NA 2n\nC_comp_pulldown 2n NA NA\n"
                                            "C_comp_power_clamp 2n NA NA"),
         {W(1716, "'drv': C_comp TYP value 2e+12pF out of expected range (0pF, 1000pF)"),
          W(1717, "MAX"), W(1718), W(1719), W(1720, "-1pF")}},
        {"a slow ramp",
         valid().replace("0.7n NA NA", "1m NA 1/2m"),
         {W(1703,
            "Model 'drv': MAX Falling Ramptime 2.000e+06nsec unusually large ( > 1.000e+06")}},
        {"a slow ramp in a submodel",
         valid().plus("[Submodel] s\nSubmodel_type Dynamic_clamp\n[GND Clamp]\n0 0 0 0\n1 0 0 0\n"
                      "[Ramp]\ndV/dt_r 1/1 NA NA\ndV/dt_f 1/1n NA NA"),
         {W(220), W(1703, "Sub Model 's': TYP Rising")}},
        {"no tables", withoutTables("3-state_ECL"), {W(1704, "[Model] m "), W(1705)}},
        {"an external model needs none",
         withoutTables("Output").plus(
             "[External Model]\nLanguage VHDL-AMS\nCorner Typ buf.vhd buf\n"
             "Ports D_drive A_signal\n[End External Model]"),
         {}},
        {"none in an open sink", withoutTables("Open_sink"), {W(1706)}},
        {"none in an open source", withoutTables("Open_source"), {W(1707)}},
        {"none in a differential driver", withoutTables("Output_diff"), {E(544), E(545)}},
        {"composite currents",
         valid().plus(rising + current + "1n 0 NA NA\n" + rising + rising + current + "2n 0 NA NA"),
         {E(2021, "Model drv: Rising Waveform [3]")}},
    });

    // With the gate at 0 even R_pkg 99, far above the 50 Ohm limit, stays silent. The setting
    // comes after the table because it would silence those cases too.
    const Setting off(chk_SetCheckGate, 0);
    expectSame(check(withoutTables("Output").replace("R_pkg 0.1", "R_pkg 99")), {});
}

GTEST_TEST(Ranges, NodeNames)
{
    const auto nodeMessages = [](const std::string& names) {
        // The closing keyword follows the names directly, so names that are not empty must end in
        // a newline. The integer division below keeps codes 1700 to 1799.
        Messages messages =
            check(inComponent("[Node Declarations]\n" + names + "[End Node Declarations]"));
        // Nothing here connects the nodes, which is another check's matter.
        std::erase_if(messages, [](const Logged& message) { return message.code / 100 != 17; });
        return messages;
    };
    expectSame(nodeMessages(""), {});
    expectSame(nodeMessages("a A b\n"), {});
    // Duplicates are reported per pair: a stands at places 1, 3 and 5, which gives three pairs,
    // and 2 at places 2 and 4, which gives one. The clash with pin 2 is reported for both
    // mentions.
    expectSame(nodeMessages("a 2 a\n2 a\n"),
               {E(1708, "Component <PART>: Duplicate Node Name <a>"), E(1708, "<a>"),
                E(1708, "<2>"), E(1708, "<a>"), E(1709, "Illegal Node: <2> same as pin <2>"),
                E(1709)});
}

} // namespace
