/*
 * Checks how [Circuit Call] sections wire the ports of external circuits to pins and declared
 * nodes: unknown names, floating ports and nodes, digital and analog mixes, converters that clash,
 * and typed analog ports. The helpers write calls and circuits as text, and one of them joins
 * these into a sample with four ready circuits, whose messages are compared with those expected.
 * Several expected texts quote line numbers of the sample, so the helpers' line counts matter. The
 * last test calls the functions that print port kinds directly.
 */
#include "IbisParser/checks/connectivity.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace support;

std::string circuit(const std::string& name, const std::string& language, const std::string& lines)
{
    // The body must not end in a newline, as one is added here. A body of one line makes a circuit
    // of five lines, which counts towards the line numbers in expected messages.
    return "[External Circuit] " + name + "\nLanguage " + language + "\nCorner Typ f c\n" + lines +
           "\n[End External Circuit]\n";
}

/// `wiring` is the words "port node port node ...".
std::string call(const std::string& circuit, const std::string& wiring,
                 const std::string& pins = "")
{
    // The pins argument is a whole line such as Series_pins or Signal_pin and must bring its own
    // newline, or the first Port_map would run into it.
    std::string lines = "[Circuit Call] " + circuit + '\n' + pins;
    std::istringstream words(wiring);
    // Words are taken in pairs, so "a 5 b n" gives Port_map a 5 and Port_map b n. A last word
    // without a partner is dropped, and empty wiring leaves a call of two lines.
    for (std::string port, node; words >> port >> node;)
        lines.append("Port_map ").append(port).append(" ").append(node).append("\n");
    return lines + "[End Circuit Call]\n";
}

/// Pins 5 and 6 are for calls, n and m are declared, and the first call is on line 20.
Sample wired(const std::string& calls, const std::string& circuits = "")
{
    return inComponent("5 P CIRCUITCALL\n6 N CIRCUITCALL\n[Node Declarations]\nn m\n"
                       "[End Node Declarations]\n" +
                       calls)
        .plus(circuit("rc", "SPICE", "Ports a b") + circuit("ams", "VHDL-AMS", "Ports a A_gnd") +
              circuit("dac", "SPICE", "Ports a b\nD_to_A d a b 0 1 1n 1n") +
              circuit("adc", "SPICE", "Ports a b\nA_to_D d a b 0 1") + circuits);
}

GTEST_TEST(Connectivity, Names)
{
    // Circuit names are compared with case, so RC is unknown although rc exists. A port mapped to
    // an unknown node stays open, which is why b is also reported as floating. Nodes n and m may
    // stay unused without a message, but n is reported once a map with an unknown port mentions
    // it.
    expectMessages({
        {"a series element", wired(call("rc", "a 5 b 6", "Series_pins 5 6\n")), {}},
        {"an unknown circuit leaves the other calls",
         wired(call("rc", "a 5 b x") + call("RC", "a 5")),
         {E(1838, "RC in Component PART"), E(1846, "(line 20), no node/pin <x>"), E(1817, "<b>")}},
        {"pins that are not for calls",
         wired(call("rc", "a 5 b 6", "Series_pins 1 1\n")),
         {E(1840, "<1>"), E(1841, "<1>"), E(1842)}},
        {"a reserved word in another case",
         wired(call("rc", "a 5 b 6", "Series_pins 9 5\n"))
             .replace("P CIRCUITCALL", "P CircuitCall"),
         {E(1839, "<PART>, [Circuit Call] at (line 20) refererences illegal pin: <9>"), E(1841)}},
        {"an unknown port leaves its node unused",
         wired(call("rc", "a 5 b 6 x n")),
         {E(1845, "no port <x> in [External Circuit] rc"), W(1822, "<n>")}},
        {"a pin hides a node", wired(call("rc", "a 5 b 6")).replace("n m\n", "5\n"), {E(1709)}},
    });
}

GTEST_TEST(Connectivity, FloatingPortsAndNodes)
{
    // A node needs two connections, so n passes when a second call uses it. Of the open ports x,
    // A_gnd, D_drive and y, only x and y are reported. The open dac reports d but not a and b,
    // which its converter joins. In the last case c and e are listed under Ports and also used as
    // digital ends, which makes them both kinds.
    expectMessages({
        {"a node with one connection",
         wired(call("rc", "a 5 b n")),
         {E(1821, "<n> (1 connection)\n        [CCALL] Line 20 Node <n>, Conflicting port = "
                  "Port <b> = ANALOG ")}},
        {"a node with two", wired(call("rc", "a 5 b n") + call("rc", "a n b 6")), {}},
        {"a reference pin that is not wired",
         wired(call("rc", "a 5 b 4", "Signal_pin 6\n")),
         {E(1823, "<6>")}},
        {"open ports, but for those that the simulator connects",
         wired(call("c", ""), circuit("c", "Verilog-AMS", "Ports x A_gnd D_drive y")),
         {E(1817, "Call Line 20 instantiates  External Circuit at 64 with Floating Internal Node "
                  "<x> type AMS_UNKNOWN "),
          E(1817, "<y>")}},
        {"a converter's open digital port",
         wired(call("dac", "")),
         {E(1817, "<d> type DIGITAL DIGITAL_RECEIVER ")}},
        {"an internal port of both kinds",
         wired(call("c", "c 5"), circuit("c", "SPICE",
                                         "Ports a b c\nA_to_D c a b 0 1\nPorts e\n"
                                         "A_to_D e a b 0 1")),
         {E(1818, "<e>, External Circuit at 65"), E(1824, "<5>"), E(1827), E(1834)}},
    });
}

GTEST_TEST(Connectivity, DigitalNodes)
{
    // Port d of adc drives its node and port d of dac receives from it, so the two together
    // satisfy the check. An AMS port of unknown kind might be the missing partner, so the message
    // drops from E to W.
    expectMessages({
        {"a driver and a receiver", wired(call("adc", "d n") + call("dac", "d n")), {}},
        {"a driver alone",
         wired(call("adc", "d n")),
         {E(1827, "receiver\n        [CCALL] Line 20 Node <n>, Conflicting port = Line <63> "
                  "Port <d> = DIGITAL DIGITAL_DRIVER ")}},
        {"receivers alone", wired(call("dac", "d n") + call("dac", "d n")), {E(1825)}},
        {"an AMS port may be the partner",
         wired(call("adc", "d n") + call("ams", "a n") + call("dac", "d m") + call("ams", "a m")),
         {W(1828, "<n>"), W(1826, "<m>")}},
        {"an analog port on a digital node",
         wired(call("adc", "d n") + call("dac", "d n") + call("rc", "a n b 5")),
         {E(1824, "Port <a> = ANALOG ")}},
        {"a digital port on a pin",
         wired(call("dac", "d 5")),
         {E(1824), E(1825), E(1834, "Pin <5>")}},
    });
}

GTEST_TEST(Connectivity, ConvertersBetweenReferences)
{
    // Port a lies between two sources in series, which makes it a reference.
    const std::string stack = "Ports a b p q\nD_to_A D_drive p a 0 1 1n 1n\n"
                              "D_to_A D_drive a A_gnd 0 1 1n 1n\n";
    // The adc call on the same node gives the digital ends of the dac calls a driver; without it
    // the receivers would be reported as well. Two sources may share pin 4 at one end, but not
    // both pins 5 and 4. The empty brackets after A_gnd show that it is mapped to no node.
    expectMessages({
        {"sources that share their reference",
         wired(call("dac", "d n a 5 b 4") + call("dac", "d n a 6 b 4") + call("adc", "d n")),
         {}},
        {"sources in parallel",
         wired(call("dac", "d n a 5 b 4") + call("dac", "d n a 5 b 4") + call("adc", "d n")),
         {E(1819, "<a>=<5> <b>=<4>\n        [CCALL] Line 20 Node <5>"),
          E(1819, "Line 25 Node <4>, Conflicting port = Line <67> Port <b> = ANALOG_DRIVER ")}},
        {"a comparator between two grounds",
         wired(call("c", "b 5 q 6"),
               circuit("c", "SPICE", stack + "A_to_D D_receive A_gnd A_gnd 0 1")),
         {E(1816, "<A_gnd>=<> <A_gnd>=<>")}},
        {"a reference reaches the node through the joined ends",
         wired(call("c", "b 5 q 6 a n p 5") + call("dac", "a 5 b 6 d m") + call("adc", "d m"),
               circuit("c", "SPICE", stack)),
         {E(1819, "Port <a> = ANALOG_REFERENCE ANALOG_DRIVER ")}},
    });
}

GTEST_TEST(Connectivity, AMappedGroundOfAComparatorPrintsTheDebugLine)
{
    const Sample sample = wired(
        call("c", "A_gnd 4"), circuit("c", "SPICE", "Ports a A_gnd\nA_to_D D_receive a A_gnd 0 1"));
    // The capture must start before the check runs, because the debug line goes to standard output
    // and not into the messages. Its numbers are the line of the call, 20, and that of the A_to_D,
    // 69.
    testing::internal::CaptureStdout();
    const Messages messages = check(sample);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with("DEBUG: A & D at 20 69"));
    expectSame(messages, {});
}

GTEST_TEST(Connectivity, PortTypesTellWhichWayAnalogPortsFace)
{
    const Setting portTypes([](int flag) { return gbEtcFlag = flag; }, 1);
    const auto typed = [](const std::string& a, const std::string& b) {
        // Both ports go to the same node n, which gives it two connections, so only the directions
        // of the ports are left to judge.
        return wired(
            call("c", "a n b n"),
            circuit("c", "VHDL-AMS", "Ports a b\nPort_type a " + a + "\nPort_type b " + b));
    };
    // A node needs both a driver and a receiver. An empty type draws a message of its own, 142,
    // and leaves the node without a known driver.
    expectMessages({
        {"both ways", typed("ANALOG_DRIVER", "ANALOG_RECEIVER"), {}},
        {"receivers", typed("ANALOG_RECEIVER", "ANALOG_RECEIVER"), {E(1830)}},
        {"drivers", typed("ANALOG_DRIVER", "ANALOG_DRIVER"), {E(1832)}},
        {"a driver and an open port", typed("ANALOG_DRIVER", "OTHER"), {W(1833)}},
        {"no known driver", typed("ANALOG_RECEIVER", ""), {E(142), E(1829)}},
    });
}

GTEST_TEST(Connectivity, VagueKindsAreNamedOnlyWhenAlone)
{
    // Kinds are bits that can be combined. The unknown bit is printed here because no definite
    // kind is set, and dropped in the next line, where two are. The trailing space belongs to the
    // text.
    EXPECT_STREQ(CCALL_etype(kNotConnected | kUnknownKind | kReservedDigital), "NC UNKNOWN ");
    EXPECT_STREQ(CCALL_etype(kUnknownKind | kAnalogReceiver | kAmsUnknown),
                 "AMS_UNKNOWN ANALOG_RECEIVER");
    // A null list of ports gives an empty string, not a null pointer.
    EXPECT_STREQ(CCALL_conflicting_ports(nullptr, kAnalog), "");
}

} // namespace
