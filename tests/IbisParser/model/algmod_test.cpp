/*
 * Checks the messages given for an [Algorithmic Model] section and for the AMI parameter file that
 * it names. A case pairs a Sample, a main text with the files laid beside it, with the messages
 * expected in their order. The samples grow out of one correct text, so a case shows little but
 * its own change. The AlgorithmicModel tests come in through the IBIS text, while the AmiFile
 * tests hand the parameter file to the reader directly. Beyond messages, the tests look at the
 * parsed tree and at globals that must be reset after reading.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

const std::string kAmiText = R"((tx
(Reserved_Parameters
(Init_Returns_Impulse (Usage Info) (Type Boolean) (Default True) (Description "yes"))
(GetWave_Exists (Usage Info) (Type Boolean) (Default False) (Description "no"))
) | reserved
(Model_Specific
(tap (Usage In) (Type Float) (Format Range 0 -1 1))
) | specific
)
)";

const std::string kExecutable = "Executable Linux_cc4_64 tx.so tx.ami";

/// The driver with an [Algorithmic Model], whose keyword is on line 35.
Sample section(const std::string& lines)
{
    // An empty library is enough to pass, so its content plays no part in the messages. The
    // parameter file is parsed and needs a correct text.
    return valid()
        .plus("[Algorithmic Model]\n" + lines + "\n[End Algorithmic Model]")
        .beside("tx.so", "")
        .beside("tx.ami", kAmiText);
}

Sample ami(const std::string& text = kAmiText)
{
    return {"tx.ami", text};
}

Sample reserved(const std::string& parameter)
{
    return ami().before("| reserved", parameter);
}

Sample specific(const std::string& parameter)
{
    return ami().before("| specific", parameter);
}

GTEST_TEST(AlgorithmicModel, Lines)
{
    // One character more than is kept of a library name. The message 4616 is expected to show 44
    // of them between two spaces, which an uncut name would not match.
    const std::string long45(45, 'x');
    const auto forTarget = [](const std::string& target) {
        return "Executable " + target + " tx.so tx.ami\n";
    };
    // Entries are checked from the last line to the first, hence compiler c before b under "word
    // sizes". 4615 follows where no line leaves a usable entry. Targets are compared in pairs
    // without regard to case: A_B_64, A_b_64 and a_b_64 form three pairs and so three messages,
    // while a_b_32 differs in its bits. The files gone.so and gone.ami draw no message, because
    // the section that names them has been replaced.
    expectMessages({
        {"valid", section(kExecutable), {}},
        {"three items", section("Executable a b"), {E(4605, "(3)"), E(4615, "drv")}},
        {"unknown", section("executable a b c"), {E(4609), E(4615)}},
        {"not three parts",
         section(forTarget("Linux_cc_4_64") + forTarget("Linux___64")),
         {E(4610), E(4610), E(4615)}},
        {"word sizes",
         section(forTarget("A_b_16") + forTarget("A_c_x64")),
         {E(4613, "A_c_x64"), E(4606, "Compiler c for Algorithmic Model defined on line 35"),
          E(4606, "Compiler b")}},
        {"one target three times",
         section(forTarget("a_b_64") + forTarget("A_b_64") + forTarget("a_b_32") +
                 forTarget("A_B_64")),
         {E(4607, "A Compiler B Bits 64"), E(4607, "A Compiler B"), E(4607, "A Compiler b")}},
        {"long names",
         section(forTarget(long45 + '_' + long45 + "_64") + "Executable a_b_64 " + long45 +
                 " tx.ami"),
         {E(4611), E(4612), E(4614), E(4616, ' ' + long45.substr(1) + ' ')}},
        {"a second section replaces the first",
         section("Executable a_b_64 gone.so gone.ami")
             .plus("[Algorithmic Model] x\n" + kExecutable),
         {E(4601), E(4605, "(2)"), E(259)}},
        {"an end that closes nothing",
         valid().plus("[End Algorithmic Model]\nx"),
         {E(261), B(122)}},
    });
}

GTEST_TEST(AlgorithmicModel, Files)
{
    const auto naming = [](const std::string& files) {
        return section("Executable Linux_cc4_64 " + files);
    };
    // The path serves both as a word of the Executable line and as the name of the file laid
    // beside, so both get the separator of the platform.
    const std::string inFolder = std::filesystem::path("ami/deep.ami").make_preferred().string();
    // In the folder case the last line is checked first, so ami/deep.ami is read before tx.ami and
    // gives both messages. If its folder stayed in force, tx.ami would then be sought inside it
    // and 4618 would be added.
    expectMessages({
        {"missing", naming("gone.so gone.ami"), {E(4616, "gone.so"), E(4618, "gone.ami")}},
        {"no extension", naming("tx.so tx"), {E(4617)}},
        {"another extension", naming("tx.so tx.so"), {E(1924)}},
        {"a faulty one", naming("tx.so tx.ami").beside("tx.ami", "(tx (a 1))"), {E(4622)}},
        {"one in a folder does not move the search for the next",
         section(kExecutable + "\nExecutable a_b_32 tx.so " + inFolder)
             .beside(inFolder, "(tx (Other (a 1)))"),
         {E(4623), E(4622)}},
    });
    // These globals must be back at rest after the samples above, faulty and missing files
    // included. A value left behind would carry over into whatever the same process reads next.
    EXPECT_EQ(gbAllowAnyLineLength, 0);
    EXPECT_EQ(gsBuffer, nullptr);
}

GTEST_TEST(AlgorithmicModel, TheTransmittersOwnFilesPass)
{
    // The assertion leaves the lambda before a missing tree could be dereferenced. The comparison
    // of messages afterwards still takes place.
    const auto inspect = [](const IBIS& file) {
        const ALGMOD& entry = *file.models.head()->algorithmicModel->head();
        ASSERT_TRUE(entry.tree);
        EXPECT_STREQ(entry.tree->entries[0].branch()->name.get(), "rq71m40_tx");
    };
    const Sample sample = repositoryFile("examples/rq71m40_tx.ibs").beside("rq71m40_tx_x64.so", "");
    expectSame(check(sample, inspect), {});
}

GTEST_TEST(AmiFile, Syntax)
{
    // The opening has 14 characters and the end has 2, so 104 in between give exactly 120 columns.
    // The leading space added in the next case makes it 121.
    const std::string description = "(Description \"" + std::string(104, 'x') + "\")";
    // A reader, check or destructor that called itself once per level would risk running out of
    // stack at this depth.
    const int depth = 200'000;
    expectMessages({
        {"valid", ami(), {}},
        {"empty", ami(""), {E(4620)}},
        {"only comments", ami("| nothing\n\n"), {E(4620)}},
        {"unbalanced", ami().after("| specific", "("), {E(4619)}},
        {"only a leaf", ami("(tx 1)"), {E(4635)}},
        {"an empty node", specific("(a)"), {E(4635)}},
        {"an empty node before another", specific("(a ) (b 1)"), {E(4634)}},
        {"values on lines of their own do not fuse", specific("(a (Format Range 1\n0\n2))"), {}},
        {"a description of 120 columns", specific(description), {}},
        {"and of 121, with its continuation",
         specific(' ' + description + "\n(Description\n" + std::string(121, 'x') + ')'),
         {E(923, "no 8) is greater than 120").at(8), E(923).at(10)}},
        {"very deep",
         specific(numberedLines(depth, [](int) { return "(a"; }) + "(Usage Up)" +
                  std::string(depth, ')')),
         {E(4627, "Illegal Usage value Up specified for a")}},
    });
}

GTEST_TEST(AmiFile, ReservedParameters)
{
    // Supplies the Description, so that its absence does not add a message to the cases that test
    // other leaves.
    const auto with = [](const std::string& name, const std::string& leaves) {
        return reserved('(' + name + ' ' + leaves + " (Description x))");
    };
    const std::string jitter = "(Usage Out) (Type UI) ";
    // A leaf refused for its value can also count as missing: the Default 2.5 of an Integer gives
    // 4627 and then 4630. The same happens to a Format that is short of numbers, such as Gaussian
    // with one of its two.
    expectMessages({
        {"none", ami("(tx (Type Text) (Model_Specific (a 1)))"), {E(4627, "for tx"), E(4622)}},
        {"the mandatory ones missing",
         ami().without("Init_Returns").replace("(GetWave_Exists", "(Other"),
         {E(4624, "Other found as a child of Reserved_Parameters"), E(4625, "Init_Returns_Impulse"),
          E(4625, "GetWave_Exists")}},
        {"a leaf among them", reserved("(Usage x)"), {E(4600), E(4627)}},
        {"one without any of its leaves",
         reserved("(Ignore_Bits (Labels a) (b (c 1)))"),
         {E(4624, "Labels"), E(4628), E(4630, "Usage"), E(4630, "Type"), E(4630, "Default"),
          E(4630, "Description")}},
        {"wrong words and a format",
         with("Use_Init_Output", "(Usage Out) (Type Float) (Format Value 1) (Default 1)"),
         {E(4627, "Usage value Out"), E(4627, "Type"), E(4627, "Default"), E(4629), E(4630)}},
        {"a real count",
         with("Max_Init_Aggressors", "(Usage Info) (Type Integer) (Default 2.5)"),
         {E(4627, "Default value 2.5"), E(4630, "Default")}},
        {"jitter as a table", with("Tx_Jitter", jitter + "(Format Table) (Default 0)"), {}},
        {"jitter short of a number",
         with("Rx_Clock_PDF", jitter + "(Format Gaussian 0)"),
         {E(4632, "Gaussian: Illegal Format for Rx_Clock_PDF. Expected 2"), E(4630, "Format")}},
        {"a distortion as a distribution",
         with("Tx_DCD", jitter + "(Format DjRj 1 2 3) (Default x)"),
         {E(4627, "Format value DjRj"), E(4627, "Default"), E(4630, "Format")}},
        {"a sensitivity in UI",
         with("Rx_Receiver_Sensitivity", jitter + "(Format Corner 1 2 3)"),
         {E(4627, "Type value UI")}},
    });
}

GTEST_TEST(AmiFile, Formats)
{
    // Leaves and branches are checked as they come. The faulty Format of the child b is therefore
    // reported between two of its parent a, not after them. An unknown word such as Set is a wrong
    // value, 4627, and no count of numbers is expected for it.
    expectMessages({
        {"each complete",
         specific("(a (Format Value 1) (Format List x) (Format Increment 1 2 3 4)\n"
                  "(Format Steps 1 2 3 4) (Format Dual-Dirac 1 2 3e-1) (Format Table))"),
         {}},
        {"incomplete, in the order of the text",
         specific("(a (Format Value x) (b (Format Range 1 2)) (Format List) (Format Set 1))"),
         {E(4632, "Value: Illegal Format for a. Expected 1"), E(4632, "for b. Expected 3"),
          E(4632, "List: Illegal Format for a. Expected 1"), E(4627, "Format value Set")}},
    });
}

} // namespace
