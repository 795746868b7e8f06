/*
 * Checks [External Model] and [External Circuit], which describe a buffer or circuit in another
 * language. The helpers wrap subparameter lines in the section keywords, so tests can vary the
 * lines for the language, corners, ports and converters. Messages arise while lines are read and
 * again when the end keyword closes the section, where corners and required ports are compared. A
 * section that is never closed misses this second round. Other tests inspect the resulting record
 * or call the port functions directly.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace support;

// Language stands first because converters are refused before it. The files named by the Corner
// lines are not laid beside the samples, and valid cases still pass.
const std::string kSpice = "Language SPICE\nCorner Typ buf.sp buf\n";
const std::string kAms = "Language VHDL-AMS\nCorner Typ buf.vhd buf\n";
const std::string kSupply = "[Voltage Range] 3.3 NA NA\n";
const std::string kRamp = "[Ramp]\ndV/dt_r 1/1n NA NA\ndV/dt_f 1/1n NA NA\n";
const std::string kOutput = "Model_type Output\nVmeas = 1.5\n" + kSupply + kRamp;
const std::string kInput = "Model_type Input\nVinl = 0.8\nVinh = 2\n" + kSupply;

/// The model has no C_comp, which only an external model excuses.
Sample external(const std::string& model, const std::string& lines)
{
    return withModel(model + "[External Model]\n" + lines + "\n[End External Model]");
}

Sample driver(const std::string& more = "")
{
    // In SPICE the digital port D_drive comes from the D_to_A line and may not stand under Ports.
    // The analog end `in` has to be declared there, while the reserved A_gnd need not be. Text
    // passed as `more` comes after the converter.
    return external(kOutput,
                    kSpice + "Ports A_signal in\nD_to_A D_drive in A_gnd 0 3.3 1n 2n\n" + more);
}

Sample circuit(const std::string& lines)
{
    return valid().plus("[External Circuit] c\n" + lines + "\n[End External Circuit]");
}

Sample spiceCircuit(const std::string& lines)
{
    return circuit(kSpice + "Ports a b c\n" + lines);
}

GTEST_TEST(External, TheSamplePasses)
{
    expectSame(check(repositoryFile("tests/samples/external.ibs")), {});
}

GTEST_TEST(External, RecordHoldsWhatWasWritten)
{
    // There is no Corner line for Max. The converter that names Max creates this corner, which
    // takes its file and circuit from Typ, while Min stays empty.
    const Sample sample = driver("Parameters p q\nD_to_A D_drive in A_gnd 0.1 3.6 3n 4n Max");
    const auto inspect = [](const IBIS& file) {
        const EXT& ext = *file.models.head()->externalModel;
        EXPECT_STREQ(ext.parameters.head()->name.c_str(), "p");
        EXPECT_STREQ(ext.ports.head()->name.c_str(), "in");
        // D_drive is known from the converter alone. The function looks at the ports listed under
        // Ports, and none of these is digital.
        EXPECT_FALSE(s_DigitalNodeP(&ext));
        EXPECT_FALSE(ext.corners[kMin]);
        // Stops here if the corner is missing, since the lines below dereference it.
        ASSERT_TRUE(ext.corners[kMax]);
        EXPECT_STREQ(ext.corners[kMax]->file.c_str(), "buf.sp");
        EXPECT_STREQ(ext.corners[kMax]->circuit.c_str(), "buf");
        // The first converter of Max holds the values of the Max line, 0.1 rather than 0, so the
        // two lines are kept apart by corner.
        const EXT_D2A& source = *ext.corners[kMax]->dToA.head();
        EXPECT_DOUBLE_EQ(source.vlow, 0.1);
        EXPECT_DOUBLE_EQ(source.vhigh, 3.6);
        EXPECT_DOUBLE_EQ(source.trise, 3e-9);
        EXPECT_DOUBLE_EQ(source.tfall, 4e-9);
    };
    expectSame(check(sample, inspect), {});
}

GTEST_TEST(External, Lines)
{
    // The string has 26 + 14 = 40 names. The converter in the case below uses M and N, the last
    // two, and would be refused if the list were cut short.
    std::string fortyPorts = "Ports";
    for (const char name : std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"))
        fortyPorts += {' ', name};
    // A corner already made by a converter has its own message, 140, different from the one for a
    // repeated Corner line. Names of languages and corners depend on case: `spice` and `min` are
    // refused.
    expectMessages({
        {"an unknown line", spiceCircuit("ports d"), {E(158, "subparameter (\"ports\")")}},
        {"a second language", spiceCircuit("Language SPICE"), {E(135)}},
        {"bad languages",
         circuit("Language\nLanguage spice\nCorner Typ f c\nPorts a b"),
         {E(137, "(1) For Language: Expecting 2"), E(136, "\"spice\""), E(138)}},
        {"an analog subset counts as SPICE",
         circuit("Language Verilog-A(MS)\nCorner Typ f c\nPorts a D_drive"),
         {E(103, "<D_drive>")}},
        {"bad corners",
         spiceCircuit("Corner Min f\nCorner min f c\nCorner Typ f c\nCorner Min f c more\n"
                      "Corner Min f c"),
         {E(137, "(2) For Corner: Expecting 3"), E(136, "Typ,Min,Max"), E(139), E(141)}},
        {"a corner that a converter made",
         driver("D_to_A D_drive in A_gnd 0 3 1n 1n Max\nCorner Max f c"),
         {E(140)}},
        {"a switch that drives",
         circuit(kAms + "Ports D_switch D_drive D_enable D_switch"),
         {E(105, "D_drive"), E(105, "D_enable"), E(104)}},
        {"the fortieth port of a line", circuit(kSpice + fortyPorts + "\nA_to_D x N M 0 1"), {}},
        {"a port type", spiceCircuit("Port_type a ANALOG_BI"), {E(143)}},
    });
}

GTEST_TEST(External, Converters)
{
    const std::string both = "D_to_A x a b 0 1 1n 1n\nA_to_D y a b 0 1\n";
    // An unknown first port ends the check of its line: p is reported, but neither q nor the
    // values 1 0 0 0. With known ports, one line can give a message for several values. Four
    // A_to_D lines name y, two of them are dropped for their levels, and so 133 appears once, for
    // the second line that survives. A model takes just reserved names for digital ports, whereas
    // a circuit may use its own.
    expectMessages({
        {"before the language", circuit(both + kSpice + "Ports a b"), {E(144), E(154)}},
        {"in an AMS circuit", circuit(kAms + "Ports a b\n" + both), {E(145), E(256)}},
        {"without a corner",
         circuit("Language SPICE\nPorts a b\n" + both + "A_to_D y a b 0 1 Min"),
         {E(146), E(155), E(155), E(231)}},
        {"wrong counts and corners",
         spiceCircuit("D_to_A x a b 0 1 1n\nA_to_D y a b 0 1 Typ z\nA_to_D y a b 0 1 typ"),
         {E(137, "(7) For D_to_A: Expecting 9"), E(137, "(8) For A_to_D: Expecting 7"),
          E(149, "Corner Value (\"typ\")")}},
        {"unknown ports", spiceCircuit("D_to_A x p q 1 0 0 0"), {E(153, "Port p,")}},
        {"bad D_to_A values",
         spiceCircuit("D_to_A x a b 1 1 0 1k5\nD_to_A y c b 0 1 1n -1"),
         {E(149, "tfall"), E(150, "[0]"), E(152, "[1 >= 1]"), E(151, "[-1]")}},
        {"dropped A_to_D lines leave their port free",
         spiceCircuit("A_to_D y a b lo hi\nA_to_D y a b 2 1\nA_to_D y a b 1 1\nA_to_D y a c 0 1"),
         {E(149, "vlow"), E(149, "vhigh"), E(242), E(133, "<y>")}},
        {"digital ports of a model",
         driver("Ports s\nD_to_A x s A_gnd 0 1 1n 1n\nA_to_D y s A_gnd 0 1"),
         {E(239, "<x>"), E(240, "<y>")}},
        {"digital ports of a circuit",
         spiceCircuit("D_to_A D_receive a b 0 1 1n 1n\nA_to_D A_pos a b 0 1\n"
                      "A_to_D D_switch a b 0 1"),
         {E(239), E(237, "<A_pos>"), E(104), E(241, "<D_switch>")}},
        {"a digital port on the analog side",
         spiceCircuit("Ports D_enable\nD_to_A x a D_enable 0 1 1n 1n"),
         {E(103), E(106, "<D_enable>"), E(106)}},
    });
}

GTEST_TEST(External, EndChecks)
{
    // Gives every n an analog port of its own, so that no two of these sources lie across the same
    // pair.
    const auto source = [](int n) {
        const std::string port = "p" + std::to_string(n);
        return "Ports " + port + "\nD_to_A D_drive " + port + " A_gnd 0 1 1n 1n";
    };
    // Sources are parallel whichever way round they are wired: x from a to b and y from b to a
    // count, but z shares only b with them. In the case with many ports, `in` already has a source
    // from driver(), and the last line adds the second. An A_pos listed twice in the input model
    // is reported once as a port of another type.
    expectMessages({
        {"an empty model", external(kInput, "Language SPICE"), {E(231), W(232, "<m>")}},
        {"a circuit with one port", circuit(kAms + "Ports a"), {W(245, "<c> has")}},
        {"corners that are wired differently",
         spiceCircuit("D_to_A x a b 0 1 1n 1n\nD_to_A x a c 0 1 1n 1n Max\n"
                      "D_to_A x b a 0 1 1n 1n Min\nA_to_D y a b 0 1 Min"),
         {E(226, "<c> Corner <Min> line: 42"), E(227, "<x> <b> <a>"), E(227, "<Max> line: 40")}},
        {"two sources in parallel",
         spiceCircuit("D_to_A x a b 0 1 1n 1n\nD_to_A y b a 0 1 1n 1n\nD_to_A z c b 0 1 1n 1n"),
         {E(255, "Line <40>"), E(255, "<a> <b>")}},
        {"the thirty-first counted port",
         driver(numberedLines(40, source) + "D_to_A D_drive in A_gnd 0 1 1n 1n"),
         {E(255, "<in> <A_gnd>"), E(255)}},
        {"a port on both sides",
         spiceCircuit("D_to_A c a b 0 1 1n 1n\nA_to_D y c b 0 1"),
         {E(225, "<c>: corner <Typ> Port <c>")}},
        {"a 3-state buffer without its enable",
         driver().replace("Output\nVmeas = 1.5\n[", "3-state\nVmeas = 1.5\n["),
         {E(222, "<m> corner <TYP> type <3-state> does not contain reserved port <D_enable>")}},
        {"an input with the ports of another type",
         external(kInput, kAms + "Ports D_receive A_pos D_drive A_pos A_extref own"),
         {E(222, "<A_signal>"), E(223, "<ALL> type <Input> contains reserved port <D_drive>"),
          E(223, "<A_pos>")}},
    });
}

GTEST_TEST(External, EachModelTypeRequiresItsReservedPorts)
{
    // Ports that any type may have, so that only the missing ones are reported.
    const std::string lines = kAms + "Ports A_gnd A_puref";
    // The names are in the order in which they are reported, since the comparison below is of
    // whole strings. A type that is not known requires no port.
    const std::pair<std::string, std::string> types[] = {
        {"Input", "D_receive A_signal"},
        {"Input_ECL", "D_receive A_signal"},
        {"Output", "D_drive A_signal"},
        {"Open_drain", "D_drive A_signal"},
        {"Open_sink", "D_drive A_signal"},
        {"Open_source", "D_drive A_signal"},
        {"Output_ECL", "D_drive A_signal"},
        {"I/O", "D_drive D_enable D_receive A_signal"},
        {"I/O_open_drain", "D_drive D_enable D_receive A_signal"},
        {"I/O_open_sink", "D_drive D_enable D_receive A_signal"},
        {"I/O_open_source", "D_drive D_enable D_receive A_signal"},
        {"I/O_ECL", "D_drive D_enable D_receive A_signal"},
        {"3-state", "D_drive D_enable A_signal"},
        {"3-state_ECL", "D_drive D_enable A_signal"},
        {"Terminator", "A_signal"},
        {"Series", "A_pos A_neg"},
        {"Series_switch", "D_switch A_pos A_neg"},
        {"I/O_diff", "D_drive D_enable D_receive A_signal_pos A_signal_neg"},
        {"Output_diff", "D_drive A_signal_pos A_signal_neg"},
        {"3-state_diff", "D_drive D_enable A_signal_pos A_signal_neg"},
        {"Input_diff", "D_receive A_signal_pos A_signal_neg"},
        {"Bogus", ""},
    };
    for (const auto& [type, required] : types) {
        std::string missing;
        // These models lack more than ports. Messages with codes other than 222 are expected and
        // skipped.
        for (const Logged& message : check(external("Model_type " + type + "\n", lines))) {
            if (message.code != 222)
                continue;
            // The port is the last name in angle brackets. From a text ending in `port
            // <D_enable>`, the characters between the last `<` and the last `>` give D_enable.
            const std::size_t open = message.text.rfind('<');
            missing += (missing.empty() ? "" : " ") +
                       message.text.substr(open + 1, message.text.rfind('>') - open - 1);
        }
        EXPECT_EQ(missing, required) << type;
    }
}

GTEST_TEST(External, DigitalPortsAmongThePorts)
{
    // Calls the functions on a record of its own, first without a record and then without ports;
    // both count as having no digital port. The valid sample gives no message, so the expected 221
    // comes from the direct call, which sets ports before a language.
    const auto inspect = [](const IBIS&) {
        EXT ext;
        EXPECT_FALSE(s_DigitalNodeP(nullptr));
        EXPECT_FALSE(s_DigitalNodeP(&ext));
        s_SetExtMdlSubParms("Ports A_signal D_receive", &ext, 0);
        EXPECT_TRUE(s_DigitalNodeP(&ext));
    };
    expectSame(check(valid(), inspect), {E(221)});
}

GTEST_TEST(External, Sections)
{
    const std::string whole = kAms + "Ports a b\n[End External Circuit]\n";
    // The order of two cases matters here. The circuit left open is followed by a sample with a
    // lone end keyword, and 249 shows that nothing was open; a section surviving from the file
    // before would be closed without that message. The last name has 41 characters, one over the
    // limit.
    expectMessages({
        {"a second external model",
         driver().plus("[External Model]\n[End External Model]"),
         {E(119)}},
        {"a model left open is never checked",
         withModel("Model_type Output\n[External Model]"),
         {E(123)}},
        {"data after the end keywords",
         driver().plus("x\n[External Circuit] c\n" + whole + "y"),
         {B(122), E(107)}},
        {"a circuit left open is never checked", valid().plus("[External Circuit] c"), {}},
        {"and is not open in the next file", valid().plus("[End External Circuit]"), {E(249)}},
        {"names",
         valid().plus("[External Circuit]\n[External Circuit] nc x\n[External Circuit] c\n"
                      "[External Circuit] c\n[External Circuit] " +
                      std::string(41, 'c')),
         {E(251), E(128, "Externa Circuit"), E(253), E(254, "\"c\""), E(252, "40")}},
    });
}

} // namespace
