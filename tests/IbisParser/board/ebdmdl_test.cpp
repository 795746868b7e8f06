/*
 * Checks how board descriptions are read, mostly by changing the text of a small valid board and
 * comparing the messages that come out with an expected list. The helpers return changed copies of
 * that board or the text of a second one, and tables of named cases pass them to expectMessages.
 * Later tests follow the nodes of a path through the designator map, into the same file or into
 * files beside it, where the order of the checks shows in the order of the messages. The last ones
 * run INIT, PARSE and FINI by hand, look for state left over from an earlier file, or nest forks
 * very deeply.
 */
#include "IbisParser/board/ebdmdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// The board MAIN, whose U1 is the component of the valid component file.
Sample board()
{
    // Node U1.1 is looked up through the map in part.ibs, so that file must lie beside the board
    // for the unchanged sample to give no message. A2 is on no path, which is allowed because GND1
    // is a plane.
    return Sample("main.ebd", R"([IBIS Ver] 5.0
[File Name] main.ebd
[File Rev] 1.0
[Begin Board Description] MAIN
[Manufacturer] Example Devices
[Number Of Pins] 2
[Pin List] signal_name
A1 SIG
A2 GND1
[Path Description] NET
Pin A1 Node U1.1
[Reference Designator Map]
U1 part.ibs PART
[End Board Description]
[End]
)")
        .beside("part.ibs", valid().text());
}

/// More lines at the end of the path, from line 12.
Sample onPath(std::string_view lines)
{
    return board().after("Node U1.1", lines);
}

// The new rows follow the row of U1, so a second row for U1 is the newer of the two.
Sample withMapRows(std::string_view rows)
{
    return board().after("U1 part.ibs PART", rows);
}

// Raises the pin count to 3 along with the new row; otherwise the row would draw 4320 for being
// one too many and hide what the case is about.
Sample withBoardPin(std::string_view row)
{
    return board().replace("Pins] 2", "Pins] 3").after("A2 GND1", row);
}

/// A board with the pins B1 and B2; B1 leads to `nodes`.
std::string otherBoard(const std::string& name, const std::string& nodes = "",
                       const std::string& mapRows = "")
{
    // B2 is NC and so needs no path. Left empty, `nodes` gives a path of B1 alone and `mapRows` a
    // map without rows.
    return "[Begin Board Description] " + name +
           "\n[Manufacturer] Example Devices\n[Number Of Pins] 2\n[Pin List] signal_name\n"
           "B1 SIG\nB2 NC\n[Path Description] NET\nPin B1 " +
           nodes + "\n[Reference Designator Map]\n" + mapRows + "\n[End Board Description]\n";
}

/// The board with `nodes` on its path, and U2 mapped to the board SUB of sub.ebd.
Sample withSubFile(std::string_view nodes, const std::string& boards)
{
    // An empty `boards` gives a file with a sound header and no board in it, which is a case of
    // its own.
    return onPath(nodes)
        .after("U1 part.ibs PART", "U2 sub.ebd SUB")
        .beside("sub.ebd",
                "[IBIS Ver] 3.2\n[File Name] sub.ebd\n[File Rev] 1\n" + boards + "[End]\n");
}

std::string repeated(int count, const std::string& line)
{
    return numberedLines(count, [&line](int) { return line; });
}

GTEST_TEST(Board, SampleIsStoredAsWritten)
{
    const auto inspect = [](const IBIS& file) {
        // A failed ASSERT in here returns from the lambda only. That is enough to keep the lines
        // below from using a null module.
        EBDMDL* module = nullptr;
        ASSERT_TRUE(EBDMDL_FindEbdModel(file.boards.head(), "MODULE", &module));
        EXPECT_STREQ(module->pins->find("A3")->signal, "POWER3V3");
        EXPECT_STREQ(module->map.head()->component, "Probe Connector");

        const EBDELEM* clock = module->paths.head()->elements.get();
        // The value of the kind is used as an index into the letters, so their order must match
        // that of the enumeration.
        const auto kinds = [](const EBDELEM& element) { return "FNPSX"[element.kind]; };
        std::string trunk;
        std::string all;
        for (const EBDELEM& element : each(clock))
            trunk += kinds(element);
        // The loop above follows the links of the trunk and steps over the branches; this walk
        // enters a branch right after its fork. Each of the two forks holds a section and a node,
        // which makes 12 letters out of 8.
        forEachElement(clock, [&](const EBDELEM& element) { all += kinds(element); });
        EXPECT_EQ(trunk, "PSSFSFSX");
        EXPECT_EQ(all, "PSSFSNSFSNSX");

        // This is the third element of the path, the second of its sections. The section before it
        // gives no resistance, and that must stay distinguishable from a resistance of 0.
        const SECT& trace = *clock->next->next->section;
        EXPECT_DOUBLE_EQ(*trace.length, 1.2);
        EXPECT_DOUBLE_EQ(*trace.inductance, 8.5e-9);
        EXPECT_DOUBLE_EQ(*trace.capacitance, 3.3e-12);
        EXPECT_DOUBLE_EQ(*trace.resistance, 0.02);
        EXPECT_FALSE(clock->next->section->resistance);
    };
    expectSame(check(repositoryFile("tests/samples/board/module.ebd"), inspect), {});
}

GTEST_TEST(Board, Keywords)
{
    // A bad count still uses up the keyword: the empty one, x and 0 draw 4310, 4313 and 4314, and
    // the three keywords after the first draw 4309 as well. The 2 that comes last is then used,
    // since no message about the pins follows. Likewise a second [Pin List] is reported, but the
    // rows after it still join the list.
    expectMessages({
        {"the valid file", board(), {}},
        {"nothing but the keyword",
         board().plus("[Begin Board Description]"),
         {E(1913), E(4308), E(4333, "'Manufacturer'"), E(4315), E(4326), E(4355), E(4332)}},
        {"a reserved name", board().replace("] MAIN", "] gnd"), {E(1916)}},
        {"a second count", board().after("Pins] 2", "[Number Of Pins] 3"), {E(4309), E(4311)}},
        {"counts that do not count",
         board().before("Pins] 2", "[Number Of Pins]\n[Number Of Pins] x\n[Number Of Pins] 0"),
         {E(4310), E(4309), E(4313), E(4309), E(4314), E(4309)}},
        {"a count with a tail", board().replace("Pins] 2", "Pins] 2x"), {W(4312)}},
        {"no header", board().replace(" signal_name", ""), {E(4337)}},
        {"a wrong header", board().replace("signal_name", "signal"), {E(4338)}},
        {"a longer header", board().replace("signal_name", "SIGNAL_NAME x"), {E(4339)}},
        {"a second pin list goes on", board().before("A2 GND1", "[Pin List] x"), {E(4336)}},
        {"text after the map keyword, and a second end",
         board().replace("Map]", "Map] x").plus("[End Board Description] x"),
         {E(4335, "'Reference_Designator_Map'"), E(4334, "'End_Board_Description'")}},
        {"data after the end", board().plus("stray"), {E(4302)}},
        {"keywords before a board",
         board().after("[File Rev]", "[Pin List] signal_name\nA1 SIG"),
         {E(4301), E(4302)}},
        {"a board in a component file", valid().plus("[Begin Board Description] B\nA1"), {E(913)}},
    });
}

GTEST_TEST(Board, Pins)
{
    // Without a count neither row is stored, so A1 on the path is unknown too. The name A23456789
    // is cut to eight characters, and later messages quote the cut name. The count 4000000000 must
    // be printed in full, though it does not fit a signed 32-bit integer. Capitals matter for
    // names such as POWER3V3: power5 is an ordinary signal and needs a path.
    expectMessages({
        {"one too many", board().after("A2 GND1", "A3 NC"), {E(4320).at(10)}},
        {"a huge count",
         withBoardPin("A3 NC").replace("Pins] 3", "Pins] 4000000000"),
         {E(4331, "<4000000000> not the same as count of Pin Numbers names found <3>")}},
        {"no count",
         board().without("Pins] 2"),
         {E(4318), E(4318), E(4315, "'MAIN'"), E(4358, "'A1' used in Path 'NET'")}},
        {"no rows", board().without("A1 SIG\nA2 GND1"), {E(4327), E(4358)}},
        {"a pin listed twice", withBoardPin("A1 SIG"), {E(4322, "<A1>")}},
        {"no signal", withBoardPin("A3"), {E(4323), E(4328, "'A3'")}},
        {"all too long",
         withBoardPin("A23456789 S2345678901234567890X x"),
         {E(4317), E(4324), E(4325), E(4328, "'A2345678'")}},
        {"a reserved signal needs no path", withBoardPin("A3 power"), {}},
        {"a plane is known by its capitals", withBoardPin("A3 power5"), {E(4328)}},
        {"a plane pin on a path", onPath("Pin A2 Pin A2"), {W(4329, "'A2'")}},
        {"a pin used again in a branch",
         onPath("Fork Pin A1 Endfork"),
         {E(4330, "'A1' was referenced 2 times")}},
    });
}

GTEST_TEST(Board, Paths)
{
    expectMessages({
        {"nested forks", onPath("Fork Fork NC Endfork Node U1.2 Endfork NC"), {}},
        {"only a pin starts a path",
         board().before("Pin A1", "NC Fork Endfork Node U1.2 Len=0 / Pin A9"),
         {E(4344), E(4345), E(4346), E(4351), E(4342)}},
        {"pieces of a section",
         onPath("L=1n /"),
         {E(4352, "'L'"), E(4340), E(4352, "'1n'"), E(4341)}},
        {"names left out", onPath("Pin\nNode"), {E(4349), E(4350)}},
        {"forks that do not pair",
         onPath("Fork Endfork Endfork Fork NC\n[Path Description] B\nPin A2 Fork"),
         {E(4347), E(4348), E(4303).at(13), W(4329), E(4303).at(18)}},
        {"a path named three times",
         onPath("[Path Description] NET\n[Path Description] NET"),
         {E(4354, "'NET'").at(12), E(4354).at(13), E(4354).at(13), E(4356), E(4356)}},
        {"a branch is checked before what follows it",
         onPath("Fork NC Pin Z Endfork Node U7.1"),
         {E(4357, "Path NET"), E(4358, "'Z'"), E(4359, "'U7' used in Path 'NET'")}},
        {"suspicious pins",
         onPath("Pin Len=0.25/ Pin Fork"),
         {E(4361), W(4363), W(4362), W(4364, "'Fork'"), E(4358, "'Len=0.25'"), E(4358)}},
        {"suspicious nodes",
         onPath("Node L=1/.5 Node R"),
         {W(4401, "'L=1/'"), W(4402), E(4368), W(4403, "'R'"), E(4359), E(4359)}},
        {"a long node",
         onPath("Node U12345678901.123456789"),
         {E(4369), E(4400), E(4359, "'U123456789'")}},
    });
}

GTEST_TEST(Board, Sections)
{
    // A length of 0 makes a section lumped, and it then needs neither L nor C. Any other length
    // needs both, and so does nan, which does not equal 0. In the last case the two lines that
    // begin with Len=1 lack the closing slash and draw 3013.
    expectMessages({
        {"a lumped one needs no L or C", onPath("Len = 0 R=0.1/Len=0 /"), {}},
        {"a line needs both", onPath("Len=1 L=1n /\nLen=nan C=1p /"), {E(3012), E(3012)}},
        {"negative values",
         onPath("Len=-1 R=-1 L=-1 C=-1 /"),
         {E(3001), E(3004), E(3007), E(3010)}},
        {"repeated values",
         onPath("Len=1 R=1 L=1 C=1 Len=0 R=1 L=1 C=1 /"),
         {E(3000), E(3003), E(3006), E(3009)}},
        {"values after a broken length",
         onPath("Len 1 / R=1 L=1 C=1 /\nLen 1 / /"),
         {E(1921), E(3002), E(3005), E(3008), E(1921), E(3011)}},
        {"cut short, in every way",
         onPath("Len\nLen=\nLen 1\nLen=1 L=2n\nLen=1 L="),
         {E(1920), E(1920), E(1921), E(3013), E(1920), E(3013)}},
    });
}

GTEST_TEST(Board, MapRows)
{
    // The file name has 21 characters before the dot and 25 in all. Under version 3.2 it loses its
    // last letter, so the extension reads .ib and draws a second message. No such file is needed,
    // because no node uses U2.
    const std::string longName = "U2 a23456789012345678901.ibs PART";
    expectMessages({
        {"columns left out", withMapRows("U2\nU3 part.ibs"), {E(4409), E(4411)}},
        {"long names",
         withMapRows("U2345678901 part.ibs " + std::string(41, 'C')),
         {E(4405, "'U2345678901'"), E(4410)}},
        {"25 characters in version 5", withMapRows(longName), {}},
        {"25 characters in version 3",
         withMapRows(longName).version("3.2"),
         {E(4408), E(4413, "'.ib'")}},
        {"bad file names",
         withMapRows("U2 part P\nU3 a.b.Ibs P"),
         {E(4412, "'part'"), E(4413, "'.Ibs'"), E(4416), E(4414, "'I'")}},
        {"a name with a folder is not opened",
         board().replace("part.ibs PART", "sub/part.ibs OTHER"),
         {E(4415, "'/'")}},
        {"the newest of two rows holds",
         withMapRows("U1 part.ibs OTHER"),
         {E(4406, "'U1'"), E(4420, "'OTHER'")}},
    });
}

GTEST_TEST(Board, ReferencesWithinTheFile)
{
    // U2 is mapped to main.ebd, the file being read, so its nodes are looked up among the boards
    // already in memory.
    const auto toOwnFile = [](std::string_view nodes, const std::string& component) {
        return onPath(nodes).after("U1 part.ibs PART", "U2 main.ebd " + component);
    };
    // Boards of one name are reported once per pair: two boards give one message, three give
    // three. A reference of a board to itself is reported once for U2, even with two nodes. After
    // a second header the file still goes by the name in its first, or main.ebd would no longer
    // mean the file itself.
    expectMessages({
        {"three boards of one name",
         board().plus(otherBoard("MAIN") + otherBoard("MAIN")),
         {E(4306, "'MAIN'"), E(4306), E(4306)}},
        {"to itself, twice",
         toOwnFile("Node U2.A1 Node U2.A2", "MAIN"),
         {E(4418, "'U2' refers to the Component 'MAIN'")}},
        {"to another board",
         toOwnFile("Node U2.B1 Fork Node U2.B3 Endfork", "SUB").plus(otherBoard("SUB")),
         {E(4419, "Pin 'B3' not found on Component 'SUB' in file 'main.ebd'")}},
        {"to no board", toOwnFile("Node U2.B1", "SUB"), {E(4420, "'SUB' not found in file")}},
        {"the first header names the file",
         toOwnFile("Node U2.A1", "MAIN").plus("[IBIS Ver] 5.0\n[File Name] b.ebd\n[File Rev] 1"),
         {E(910), E(1014), E(4418)}},
    });
}

GTEST_TEST(Board, ReferencesToOtherFiles)
{
    // MAIN leads to SUB and SUB back to MAIN. Z9 is no pin of MAIN, but the loop is reported in
    // its place, and once only although two nodes lead to SUB.
    const std::string leadsBack = otherBoard("SUB", "Node X.Z9", "X main.ebd MAIN");
    // Messages come from the last reference to the first, and the file used last is read first.
    // Where two boards map the same part.ibs, its own fault 608 appears once, so the file is read
    // once for both.
    expectMessages({
        {"the last reference is checked first",
         onPath("Node U1.7 Node U1.123456"),
         {E(4423, "'123456' referenced for Component 'PART'"), E(4419, "Pin '7'")}},
        {"the last file is read first",
         withSubFile("Node U1.7 Node U2.B3", otherBoard("SUB")),
         {E(4419, "sub.ebd'"), E(4419, "part.ibs'")}},
        {"two boards, one read, all its checks",
         board()
             .plus(otherBoard("SUB", "Node X.8", "X part.ibs PART"))
             .beside("part.ibs", withPins("5 A missing").text()),
         {E(608), E(4419, "Pin '8'")}},
        {"a file that is not there", board().replace("part.ibs", "none.ibs"), {E(1905), E(900)}},
        {"an unused row opens nothing", withMapRows("U2 none.ibs PART"), {}},
        {"a file without boards", withSubFile("Node U2.B1", ""), {E(4420, "'SUB'")}},
        {"a board that leads back",
         withSubFile("Node U2.B1 Node U2.B2", leadsBack),
         {E(4424, "sub.ebd' recursively references the component MAIN in the calling Ebd file "
                  "'main.ebd'")}},
        {"a caller without a name",
         withSubFile("Node U2.B1", leadsBack).without("[File Name]"),
         {E(1915)}},
    });
}

GTEST_TEST(Board, ReferencesCanBeLeftAlone)
{
    // The sample has three faults: pin 7 is missing in part.ibs, U2 leads back to its own board,
    // and two boards share the name SUB.
    const Sample sample = onPath("Node U1.7 Node U2.A1")
                              .after("U1 part.ibs PART", "U2 main.ebd MAIN")
                              .plus(otherBoard("SUB") + otherBoard("SUB"));
    const Folder folder(sample);
    // EBD_Test is not called here, so part.ibs stays closed and its missing pin 7 is not reported.
    // The reference within the file needs no other file and is still checked.
    const auto withoutOtherFiles = [&folder] {
        INIT();
        PARSE(folder.pathOf("main.ebd").c_str(), FILE_TYPE_EBD);
        TEST(FILE_TYPE_EBD, 1);
        FINI();
    };
    expectSame(messagesOf(withoutOtherFiles), {E(4306), E(4418)});

    // With this setting at 0 the reference of U2 to its own board goes unreported too; only the
    // duplicate name is left.
    const Setting off(EBDMDL_AllowRefTesting, 0);
    expectSame(check(sample), {E(4306)});
}

GTEST_TEST(Board, EveryNestedReadPrintsTotalsAndGivesTheRecordBack)
{
    const Folder folder(withSubFile("Node U2.B1", "").beside("sub.ebd", "not IBIS\n"));
    const Setting quiet(PARSE_SuppressBanners, 1);
    const std::string log = logTextOf([&folder] {
        INIT();
        // Reading a nested file puts another record in place of this one. It must be back after
        // EBD_Test, before FINI runs.
        const IBIS* outer = gpIbis;
        PARSE(folder.pathOf("main.ebd").c_str(), FILE_TYPE_EBD);
        EBD_Test(0);
        EXPECT_EQ(gpIbis, outer);
        FINI();
    });
    int totals = 0;
    // Moving on by one character keeps the search from finding the same place again.
    for (std::size_t at = 0; (at = log.find("File Failed", at)) != std::string::npos; ++at)
        ++totals;
    EXPECT_EQ(totals, 3) << log;
}

GTEST_TEST(Board, AnOpenForkDoesNotOutliveItsFile)
{
    // After an unknown keyword, nothing ends the board of the nested file.
    const std::string neverClosed = otherBoard("SUB", "Fork") + "[Unknown]\n";
    // The fork in SUB is still open when the nested file ends, and only the unknown keyword is
    // reported.
    expectSame(check(withSubFile("Node U2.B1", neverClosed)), {E(916)});
    // This runs in the same process, so a fork left open above would still be there for Endfork to
    // close. The line stands before any board and must count as stray data, nothing more.
    expectSame(check(board().after("[File Rev]", "[Path Description] X\nEndfork")),
               {E(4301), E(4302)});
}

GTEST_TEST(Board, ForksNestWithoutLimit)
{
    // Code that called itself once per level would run out of stack at this depth, whether it
    // reads, checks or frees the path.
    constexpr int kDepth = 200'000;
    // The missing pin 7 sits in the innermost fork, so its message proves that the check gets all
    // the way down. On the way out a valid node follows each Endfork and must stay silent.
    expectSame(check(onPath(repeated(kDepth, "Fork") + "Node U1.7\n" +
                            repeated(kDepth, "Endfork Node U1.2"))),
               {E(4419, "Pin '7'")});
}

} // namespace
