/*
 * Checks the keywords, counts, pin names and pin paths of a package model. The samples describe
 * pins either by matrices or by paths of sections, and a case changes a few lines and lists the
 * messages that should follow. The last two tests look at a stored path with a fork and at a very
 * deep nest of forks. Many cases also show what the reader keeps after an error, since a value
 * that was dropped or kept decides which later messages appear.
 */
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/IbisParser/package/package_samples.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample withMatrices()
{
    // Rows of 3, 2 and 1 values fill the upper triangle for the three pins of the sample.
    return withInductance("Full_matrix\n[Row] A\n1 2 3\n[Row] B\n1 2\n[Row] C\n1");
}

/// Two pins of at most three sections.
Sample withPaths(const std::string& lines)
{
    // Empty lines leave the pin list without a pin.
    return packageFile("p.pkg", packageModel("P", "[Number Of Sections] 3\n[Number Of Pins] 2\n"
                                                  "[Pin Numbers]\n" +
                                                      lines));
}

Sample withSections()
{
    // One section per pin stays below the three that are allowed, so cases can add some before the
    // limit matters. "A Len" and "B Len" also serve as the places where lines are inserted.
    return withPaths("A Len=0 L=1n /\nB Len=0 L=2n /");
}

GTEST_TEST(PackageModel, Keywords)
{
    // The description has 61 characters, one too many. A repeated bare keyword gives 3468 alone,
    // without a second message for the text after it. Rows that come after the matrices or after
    // the package model give two messages, one for the keyword and one for its data line, and they
    // do not fill the matrix: row C is moved behind the end, and the capacitance matrix still
    // reports two rows.
    expectMessages({
        {"version 2", withMatrices().version("2.1"), {}},
        {"nothing but the first keyword",
         packageFile("p.pkg", "[Define Package Model]\n"),
         {E(1913), E(3417), E(3467, "'Manufacturer'"), E(3418), E(3419), E(3431), E(3452), E(3455),
          E(3413), E(3415), E(3457), E(3459)}},
        {"no first keyword", packageFile("p.pkg", "[OEM] x\ny\n"), {E(3401), E(3402)}},
        {"a reserved name", withSections().replace("Model] P", "Model] NC"), {E(1916)}},
        {"a long description",
         withSections().replace("Test package", std::string(61, 'x')),
         {E(1912, "to 60")}},
        {"data under a keyword that takes none", withSections().after("[OEM]", "x"), {E(3404)}},
        {"text after a bare keyword",
         withMatrices().replace("[Model Data]", "[Model Data] x"),
         {E(3469, "'Model_Data'")}},
        {"a bare keyword twice",
         withSections().plus("[End Package Model] x"),
         {E(3468, "'End_Package_Model'")}},
        {"a row after the matrices",
         withMatrices().after("[End Model Data]", "[Row] A\n1"),
         {E(3466), E(3404)}},
        {"a row after the end of the package model",
         withMatrices()
             .without("[End Model Data]")
             .replace("[Row] C\nC 1p\n", "")
             .plus("[Row] C\nC 1p"),
         {E(3717, "found 2"), E(3466), E(3404), E(3457)}},
        {"a row after the matrix of another package model",
         withMatrices().without("[End Model Data]").plus(onePinPackage("Q")).plus("[Row] A\n1"),
         {E(3457, "package P"), E(3466), E(3404)}},
        {"both forms",
         withSections().before("[End Package Model]",
                               "[Model Data]\n[Resistance Matrix] Banded_matrix\n[Row] A\n1\n"
                               "[Row] B\n1\n[End Model Data]"),
         {E(3456), E(3411), E(3458)}},
        {"three of one name in a component file",
         valid().plus(onePinPackage("Q") + onePinPackage("Q") + onePinPackage("Q")),
         {E(3410, "'Q'"), E(3410), E(3410)}},
    });
}

GTEST_TEST(PackageModel, Counts)
{
    const auto pins = [](const std::string& text) {
        return withSections().replace("Pins] 2", "Pins] " + text);
    };
    const auto sections = [](const std::string& text) {
        return withSections().replace("Sections] 3", "Sections] " + text);
    };
    // A count of 0 pins is refused and leaves no count, so A and B are reported as well and the
    // number is missing at the end. A blank or unreadable count does not count as given, but 2x is
    // taken as 2, so the 3 after it is a repeat. 0 sections, in contrast, makes the one section of
    // each pin too many.
    expectMessages({
        {"no pins", pins("0"), {E(3424), E(3433), E(3433), E(3431)}},
        {"pins blank, bad, suspicious and again",
         pins("\n[Number Of Pins] x\n[Number Of Pins] 2x\n[Number Of Pins] 3"),
         {E(3420), E(3423), W(3422), E(3421)}},
        {"no sections", sections("0"), {E(3430), E(3451, "'A'"), E(3451, "'B'")}},
        {"sections blank, bad, suspicious and again",
         sections("\n[Number Of Sections] x\n[Number Of Sections] 2x\n[Number Of Sections] 3"),
         {E(3425), E(3429), W(3428), E(3426)}},
        {"sections after the pins, and then a fork",
         withPaths("A\n[Number Of Sections] 2\n[Pin Numbers]\nFork\nLen=0 /\nEndfork\nB Len=0 /")
             .without("[Number Of Sections] 3"),
         {E(3427), E(3468)}},
    });
}

GTEST_TEST(PackageModel, PinNames)
{
    // Names are cut to five characters before they are compared, so PIN123 and PIN124 both become
    // PIN12. Without a number of sections a pin line is all name: "D Len=0 /" is too long and also
    // a fourth pin. Names that look like parts of a path draw warnings but remain pins.
    expectMessages({
        {"none", withPaths(""), {E(3453)}},
        {"too few", withPaths("A Len=0 /"), {E(3454, "<2> not the same as count")}},
        {"too many", withMatrices().before("[Model Data]", "D"), {E(3435)}},
        {"the same once cut",
         withPaths("PIN123 Len=0 /\nPIN124 Len=0 /"),
         {E(3432), E(3432), E(3437, "<PIN12>")}},
        {"a plain pin is its whole line",
         withMatrices().before("[Model Data]", "D Len=0 /"),
         {E(3432), E(3435)}},
        {"like pieces of a path",
         withPaths("L Len=0 /\nR=1/ Len=0 /"),
         {W(3447, "'L'"), W(3445, "'R=1/'"), W(3446)}},
        {"like keywords, but not quite", withPaths("Fork1 Len=0 /\nLen2 Len=0 /"), {}},
    });
}

GTEST_TEST(PackageModel, Paths)
{
    // The lines go below the line of pin A and so continue its path, up to the line of pin B.
    const auto afterA = [](const std::string& lines) {
        return withSections().after("A Len", lines);
    };
    const auto afterB = [](const std::string& lines) {
        return withSections().after("B Len", lines);
    };
    // Sections inside a fork count like the others: A has its own one, one before the fork, one
    // inside and one after, which is 4 against 3. The surplus pin D must not add to B, which has 1
    // + 3 = 4; the section of D and the one in its fork would make 6. After an empty fork is
    // closed, the second Endfork has nothing to close and gives 3443.
    expectMessages({
        {"a fork's sections count",
         afterA("Len = 0 /\nFork\nLen=0 /\nEndfork\nLen=0 /"),
         {E(3451, "Pin 'A' has 4 sections. This is greater than the Number of Sections 3")}},
        {"before any pin",
         withSections().after("[Pin Numbers]", "Len=0 /\nFork\nEndfork"),
         {E(3438), E(3440), E(3441)}},
        {"the first section on a line of its own",
         withPaths("A\nLen=0 /\nB Len=0 /"),
         {E(3449), E(3438)}},
        {"a section cut short", withPaths("A Len=\nB Len=0 / Len=0"), {E(1920), E(3449), E(3013)}},
        {"an empty fork", afterA("Fork\nEndfork\nEndfork"), {E(3442), E(3443)}},
        {"nested forks", afterA("Fork\nLen=0 /\nFork\nLen=0 /\nEndfork\nEndfork"), {E(3439)}},
        {"a fork open at the next pin", afterA("Fork\nLen=0 /"), {E(3444, "Pin B")}},
        {"a fork open at the end", afterB("Fork"), {E(3450)}},
        {"the fork of a surplus pin leaves the pin before it alone",
         afterB("Len=0 / Len=0 / Len=0 /\nD Len=0 /\nFork\nLen=0 /\nEndfork"),
         {E(3435), E(3451, "'B' has 4")}},
        {"a fork open where the package model never ends",
         afterB("Fork").replace("[End Package Model]", "[Unknown]").plus(onePinPackage("Q")),
         {E(916)}},
    });
}

GTEST_TEST(PackageModel, TheSampleHoldsItsPinsAndPaths)
{
    const auto inspect = [](const IBIS& file) {
        // The fork is the third element of the first path. Its branch holds the elements inside
        // the fork, and next leads on to what follows the fork.
        const PKGELEM* fork = file.packageModels.find("BGA4")->paths->front()->next->next;
        EXPECT_EQ(fork->kind, PKGELEM::Kind::Fork);
        EXPECT_DOUBLE_EQ(*fork->branch->section->length, 1.5);
        EXPECT_DOUBLE_EQ(*fork->next->section->capacitance, 0.15e-12);

        std::string names;
        const char* name = nullptr;
        // The third argument asks for the first pin. It is true while names is still empty, so
        // later calls move on to the next pin, until the call returns false after the last one.
        // The search for SIP4 starts at the head of the list.
        while (PKGMDL_GetPin_Number(file.packageModels.head(), "SIP4", names.empty(), &name))
            names += name;
        EXPECT_EQ(names, "1234");
    };
    expectSame(check(repositoryFile("tests/samples/packages.pkg"), inspect), {});
}

GTEST_TEST(PackageModel, ForksNestWithoutUsingTheStack)
{
    // If forks were followed by recursion, each level would take a stack frame, and this depth
    // makes that fail.
    constexpr int kDepth = 200000;
    const Sample sample =
        withSections().after("B Len", numberedLines(kDepth, [](int) { return "Fork\nLen=0 /"; }));
    const Messages messages = check(sample);
    // The first fork is not nested, so 199999 forks give 3439. One message for the open fork and
    // one for the number of sections make 200001. The assertion ends the test on a shorter list,
    // from which the last three could not be taken.
    ASSERT_EQ(messages.size(), kDepth + 1U);
    // B has its own section and one per fork, 200001 in all. The forks left open are reported
    // together, by a single 3450.
    expectSame({messages.end() - 3, messages.end()}, {E(3439), E(3450), E(3451, "200001")});
}

} // namespace
