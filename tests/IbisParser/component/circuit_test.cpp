/*
 * Feeds [Circuit Call] blocks to the reader and compares the logged messages with the expected
 * ones. The first test is a table of malformed lines, each row a sample with its messages. The
 * second also looks into the lists that were built and calls one check on them directly.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// A call of a circuit that the file lacks, so that its lines are read but not wired.
Sample call(const std::string& lines)
{
    return inComponent("[Circuit Call] c\n" + lines + "\n[End Circuit Call]");
}

GTEST_TEST(CircuitCall, Lines)
{
    const Logged unwired = E(1838, "(line 15) No [External Circuit] for [Circuit Call] c in");
    // A word one character too long shows each limit: 123456 is cut to 5, the 41 p to 40 and the
    // 47 n to 46. Among the port maps only the last line repeats a, because the first, which has
    // no pin, does not take the name.
    expectMessages({
        {"an unknown form", call("signal_pin 1"), {E(1804, "<signal_pin>"), unwired}},
        {"too few pins",
         call("Signal_pin\nSeries_pins 1"),
         {E(1805, "to Signal_pin"), E(1805, "to Series_pins"), unwired}},
        {"too many words", call("Series_pins 1 2 3 4"), {E(1806, "<3>"), unwired}},
        {"too many pins",
         call("Signal_pin 1\nSignal_pin 2\nDiff_signal_pins 3 4"),
         {E(1800, "<2>"), E(1800, "<4>"), unwired}},
        {"port maps",
         call("Port_map a\nPort_map a 1 ignored\nPort_map a 2"),
         {E(1807), E(1801, "<a>"), unwired}},
        {"long words",
         call("Signal_pin 123456\nPort_map " + std::string(41, 'p') + ' ' + std::string(47, 'n')),
         {E(1912, "to 5"), E(1912, "to 40"), E(1912, "to 46"), unwired}},
        {"data after the end", call("[End Circuit Call]\nPort_map a 1"), {B(509), unwired}},
    });
}

GTEST_TEST(CircuitCall, NodesAndCallsAreListedNewestFirst)
{
    const Sample sample =
        call("[Circuit Call] d\n[Node Declarations]\na b\n[Node Declarations]\nc");
    const auto inspect = [](const IBIS& file) {
        const CMPNT& component = *file.components.head();
        std::string names;
        for (const NODE_LIST& node : component.nodes)
            names += node.name;
        EXPECT_EQ(names, "cba");
        CCALL_checkExtCircuitExist(component.circuitCalls.head(), nullptr);
    };
    expectSame(check(sample, inspect), {E(548), E(1838), E(1838), E(1808, "(Line 16)"),
                                        E(1808, "[External Circuit] c for")});
}

} // namespace
