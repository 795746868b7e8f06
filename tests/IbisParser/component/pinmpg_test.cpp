/*
 * Tests the [Pin Mapping] table, which names the buses of each pin, and the checks that need both
 * this table and [Pin]. In the basic mapping the POWER pin 3 feeds vdd in the pullup column and
 * the GND pin 4 feeds vss in the pulldown column, so it draws no messages. Most samples change the
 * buses of the receiver on pin 2 and leave those feeds alone. Several are repeated for version 3,
 * where the same faults have other codes.
 */
#include "IbisParser/common/message.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

const std::string kDriverWords = "pulldown_ref pullup_ref";
const std::string kClampWords = kDriverWords + " gnd_clamp_ref power_clamp_ref";
const std::string kAllWords = kClampWords + " ext_ref";

Sample mapped(const std::string& words = kAllWords)
{
    return inComponent("[Pin Mapping] " + words + "\n1 vss vdd\n2 NC NC\n3 NC vdd\n4 vss nc");
}

/// With other buses for the receiver on pin 2.
Sample receiverOn(const std::string& buses, const std::string& words = kAllWords)
{
    // Pin 2 uses no bus in the basic mapping, so messages about its row come from the buses given
    // here.
    return mapped(words).replace("2 NC NC", "2 " + buses);
}

GTEST_TEST(PinMapping, Headers)
{
    // Counts include the pin column: all five words make 6, which version 3 does not accept. A
    // sixth word draws no message in the newer version.
    expectMessages({
        {"all words, in any case, and one more",
         mapped("PULLDOWN_REF pullup_ref gnd_clamp_ref power_clamp_ref Ext_Ref more"),
         {}},
        {"ext_ref in version 3",
         mapped().version("3.2"),
         {E(532, "Pin_Mappings keyword column count must be 3 or 5, found 6")}},
        {"one clamp word, the wrong one",
         mapped(kDriverWords + " power_clamp_ref"),
         {E(529, "'gnd_clamp_ref'"), E(526, "found 4")}},
        {"one word", mapped("pulldown_ref"), {E(529, "'pullup_ref'"), E(526, "found 2")}},
        {"none", mapped(""), {E(528, "after Pin_Mapping keyword")}},
        {"a second table adds its rows", mapped().before("3 NC vdd", "[Pin Mapping]"), {E(525)}},
    });
}

GTEST_TEST(PinMapping, Rows)
{
    // The 16-character name is cut to 15, and the shortened name is the one reported as unfed.
    // Three rows of pin 2 form three pairs, hence three 708.
    expectMessages({
        {"a pin alone", receiverOn(""), {E(702), E(703), E(704)}},
        {"seven items", receiverOn("NC NC vss vdd vdd more"), {E(700)}},
        {"four items", receiverOn("NC NC vss"), {E(704)}},
        {"six items in version 3",
         receiverOn("NC NC vss vdd unfed", kClampWords).version("3.2"),
         {E(705)}},
        {"clamps without their headers", receiverOn("NC NC vss vdd", kDriverWords), {E(706)}},
        {"ext_ref without its header", receiverOn("NC NC vss vdd vdd", kClampWords), {E(707)}},
        {"NA is kept as a bus", receiverOn("na NC"), {E(729, "na is"), E(716, "'na'")}},
        {"a long bus name",
         receiverOn("NC B234567890123456"),
         {E(1912, "pullup_ref"), E(720, "'B23456789012345'")}},
        {"a pin three times", receiverOn("NC NC\n2 NC NC\n2 NC NC"), {E(708), E(708), E(708)}},
    });
}

GTEST_TEST(PinMapping, Checks)
{
    // The mapping lists pins 7, 6 and 5, the reverse of [Pin], so that the order of the messages
    // shows which list is walked.
    const Sample oddPins = mapped()
                               .after("4 VSS GND", "5 A NC\n6 B power\n7 C gnd")
                               .after("4 vss nc", "7 NC NC\n6 NC vdd NC vdd\n5 NC NC vss NC");
    // Pin 3 is a POWER pin and now puts vdd in the pulldown column as well, where pin 1 uses it.
    const Sample twoWayBus = mapped().replace("3 NC vdd", "3 vdd vdd").replace("1 vss", "1 vdd");
    // A pin's supply counts only in the column that holds it: vdd is fed as a pullup, so as the
    // pulldown of pin 2 it draws 716. Where pin 4 is listed before pin 3, vdd meets a GND pin
    // first, and its users on pins 1 and 2 are warned despite the later POWER pin. Without any
    // pins, no 715 follows for the unknown mapping rows.
    expectMessages({
        {"an unmapped supply pin and an unknown pin",
         mapped().after("4 VSS GND", "5 A GND").after("4 vss nc", "9 vss vdd"),
         {E(612, "'PART': Pin '5'"), E(715, "'PART': Pin Mapping Pin '9'")}},
        {"reserved pins, in the order of [Pin]",
         oddPins,
         {W(713, "PART Pin 5"), W(709, "PART Pin 6"), W(711, "PART Pin 7")}},
        {"the same in version 3",
         oddPins.replace(" ext_ref", "").version("3.2"),
         {W(714, "Pin 5"), W(710, "Pin 6"), W(712, "Pin 7")}},
        {"unfed buses, column by column",
         receiverOn("a b c d e").replace("1 vss vdd", "1 vss VDD"),
         {E(716, "'a'"), E(720, "'VDD'"), E(720, "'b'"), E(722, "'c'"), E(724, "'d'"),
          E(726, "'e'")}},
        {"a bus is fed in its own column only",
         receiverOn("vdd vss vdd vss vss"),
         {E(716), W(718), E(720), E(722), E(724), W(727, "'PART': Pin Mapping '2'")}},
        {"a POWER pin on a pulldown bus",
         twoWayBus.replace("2 NC NC", "2 NC NC vdd NC"),
         {W(709), W(717, "'1'"), W(718, "PART: Pulldown Reference vdd"), W(723, "'2'")}},
        {"the same in version 3",
         twoWayBus.replace(" ext_ref", "").version("3.2"),
         {W(710), W(717), W(719, "Reference vdd")}},
        {"the first supply pin on a bus decides",
         receiverOn("NC NC NC vdd vdd").without("4 vss nc").before("3 NC vdd", "4 vss vdd"),
         {W(711), W(721, "'1'"), W(725, "'2'"), W(727, "'2'")}},
        {"no pins",
         mapped().without("1 OUT drv\n2 IN rcv\n3 VDD POWER\n4 VSS GND"),
         {E(524), W(msg::mdl::NotReferenced.code)}},
    });
}

GTEST_TEST(PinMapping, KeepsEachBusInItsField)
{
    check(receiverOn("a b c d e"), [](const IBIS& file) {
        const PINMPG* rows = file.components.head()->pinMappings.head();
        // The rows keep the order of the file, so the second one is that of pin 2.
        const PINMPG& row = *rows->next;
        EXPECT_EQ(std::string(row.pulldownRef) + row.pullupRef + row.gndClampRef +
                      row.powerClampRef + row.extRef,
                  "abcde");
        EXPECT_TRUE(PINMPG_TestPin(rows, "4"));
        EXPECT_FALSE(PINMPG_TestPin(rows, "5"));
    });
}

} // namespace
