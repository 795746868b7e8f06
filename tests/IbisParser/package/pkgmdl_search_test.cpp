/*
 * Checks the list of alternate package models and the search for package models that a component
 * names but its file does not define. The samples place package files in the same folder, and the
 * reader has to pick those that it needs. The messages show what was found or read twice, and the
 * names in the record show which files were read. The last test asks for the candidate files
 * directly.
 */
#include "IbisParser/common/platform.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/package/pkgmdl_search.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/IbisParser/package/package_samples.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// A package file that defines one package model.
std::string defining(const std::string& file, const std::string& name)
{
    // The file name goes into the [File Name] line here; the caller gives it again to beside(),
    // which places the file under it.
    return packageFile(file, onePinPackage(name)).text();
}

Sample wanting(const std::string& name)
{
    // The model is named but not defined, so the reader has to search for it.
    return inComponent("[Package Model] " + name);
}

/// The valid file, which defines the package models Q1 and Q2.
Sample withAlternates(const std::string& lines)
{
    // Both models are defined in the file itself, so no search interferes. The lines follow the
    // keyword directly, which lets a case put text on the keyword's own line.
    return inComponent("[Alternate Package Models]" + lines)
        .plus(onePinPackage("Q1") + onePinPackage("Q2"));
}

/// In the order in which they were read.
std::string namesIn(const IBIS& file)
{
    std::string names;
    // Each name goes in front of the earlier ones, which turns the order of the list round:
    // visiting Q1, Q20 and Q10 gives "Q10 Q20 Q1 ".
    for (const PKGMDL& model : file.packageModels)
        names.insert(0, model.name + std::string(" "));
    return names;
}

GTEST_TEST(AlternatePackages, Lines)
{
    const std::string end = "\n[End Alternate Package Models]";
    // One character more than the 40 that are kept.
    const std::string longName(41, 'x');
    // The long name is reported in full and then cut. As its characters are all the same,
    // substr(1) equals the first 40, which is the name that the search fails to find. A list
    // without its end keyword gives 504, whether the component ends or another keyword follows.
    expectMessages({
        {"two", withAlternates("\nQ1\nQ2" + end), {}},
        {"one", withAlternates("\nQ1" + end), {W(1604)}},
        {"none, and text after the keywords",
         withAlternates(" x" + end + " y"),
         {E(521), E(522), E(1603)}},
        {"one twice", withAlternates("\nQ1\nQ2\nQ1" + end), {E(1605, "\"Q1\"")}},
        {"a long one",
         withAlternates("\nQ1\n" + longName + end),
         {E(1600, longName), E(516, "'" + longName.substr(1) + "' for Component 'PART'")}},
        {"a second list",
         withAlternates("\nQ1\nQ2" + end + "\n[Alternate Package Models] x" + end),
         {E(520)}},
        {"ended twice", withAlternates("\nQ1\nQ2" + end + end), {E(503)}},
        {"ended by the component", withAlternates("\nQ1"), {E(504)}},
        {"ended by another keyword", withAlternates("\nQ1\n[Package Model] Q2"), {E(504)}},
    });
}

GTEST_TEST(PackageSearch, FindsWhatTheFileDoesNotDefine)
{
    const Sample file = packageFile("a.pkg", onePinPackage("Q1"));
    const auto beside = [](const Sample& package) {
        return wanting("Q1").beside("a.pkg", package.text());
    };
    expectMessages({
        {"nothing there", wanting("Q1"), {E(516, "'Q1' for Component 'PART'")}},
        {"no search for what the file defines", beside(file).plus(onePinPackage("Q1")), {}},
        {"another spelling of the keyword",
         beside(file.replace("[Define Package Model] Q1", "[define_package model]Q1 | x")),
         {}},
        {"another case of the name", beside(file.replace("Q1", "q1")), {E(516)}},
        {"only the notes of a file speak of it",
         beside(packageFile("a.pkg", "[Notes] Was:\n  [Define Package Model] Q1\n")),
         {E(516, "'Q1'")}},
        {"after a long line",
         beside(file.before("[Define", "|" + std::string(300, '-'))),
         {E(905)}},
        {"an illegal character is reported by the read alone",
         beside(file.before("[Define", "|\x01")).beside("b.pkg", "\x01"),
         {E(1917).at(4)}},
        {"a pin that the component lacks",
         beside(file.replace("1 Len", "9 Len")),
         {E(613, "Pin '9' found in Package_Model 'Q1' Pin_Numbers list not found in Component "
                 "'PART'")}},
        {"a real duplicate", beside(file).beside("b.pkg", defining("b.pkg", "Q1")), {E(3410)}},
        {"other files and folders",
         wanting("Q1").beside("a.pkg.txt", file.text()).beside("b.pkg/a.pkg", file.text()),
         {E(516)}},
    });
}

GTEST_TEST(PackageSearch, ReadsEachFileWhoseNamesBeginWithTheWantedOne)
{
    // Q48 begins with Q4, so a.pkg is read, but the search goes on until Q4 itself turns up in
    // d.pkg. Q is shorter than the wanted name and b.pkg is left out. Q4 is wanted twice, by the
    // component and by its list, and must be read once.
    const Sample sample =
        inComponent("[Package Model] Q4\n[Alternate Package Models]\nS\nQ4\n"
                    "[End Alternate Package Models]")
            .beside("a.pkg", defining("a.pkg", "Q48"))
            .beside("b.pkg", defining("b.pkg", "Q"))
            .beside("c.pkg", defining("c.pkg", "S"))
            .beside("d.pkg", packageFile("d.pkg", onePinPackage("Q4")).version("3.2").text())
            .version("4.2");
    const auto inspect = [](const IBIS& file) {
        if (kFileNamesHaveCase) { // Windows leaves the order to the folder
            EXPECT_EQ(namesIn(file), "Q48 Q4 S ");
        }
        // The count holds on every platform, unlike the order.
        EXPECT_EQ(file.packageModels.size(), 3U);
        // The package files are of versions 5.0 and 3.2, so the version of the component file has
        // to be back in force after the search.
        EXPECT_EQ(geFileVersion, 4U);
    };
    expectSame(check(sample, inspect), {});
}

GTEST_TEST(PackageSearch, ReadsAFileOnlyOnceIntoARecord)
{
    // Q10 begins with Q1 and Q20 with Q2, so a.pkg suits both searches. Reading it again for Q2
    // would define its models twice and give 3410.
    const Sample sample =
        inComponent("[Alternate Package Models]\nQ1\nQ2\n[End Alternate Package Models]")
            .beside("a.pkg",
                    packageFile("a.pkg", onePinPackage("Q10") + onePinPackage("Q20")).text())
            .beside("b.pkg", defining("b.pkg", "Q1"))
            .beside("c.pkg", defining("c.pkg", "Q2"));
    expectSame(check(sample), {});

    // Nor one that the host has read itself.
    const Folder folder(sample);
    // The checks stand between PARSE and FINI, while the record behind gpIbis exists. The search
    // for Q1 has to pass over a.pkg, which is in the record already, and read b.pkg.
    const auto readFirst = [&folder] {
        INIT();
        PARSE(folder.pathOf("a.pkg").c_str(), FILE_TYPE_PKG);
        EXPECT_TRUE(PKGMDL_FindPkgFile("Q1"));
        EXPECT_FALSE(PKGMDL_FindPkgFile("Q3"));
        EXPECT_EQ(namesIn(*gpIbis), "Q10 Q20 Q1 ");
        FINI();
    };
    expectSame(messagesOf(readFirst), {});
}

GTEST_TEST(PackageSearch, CandidatesFollowThePlatform)
{
    const Folder folder;
    for (const char* name : {"b.pkg", "C.pkg", "d.PKG", ".e.pkg", "f.pkg/g.pkg", "h.pkgs"})
        folder.write(name, "");
    using Names = std::vector<std::string>;
    if (kFileNamesHaveCase) {
        std::filesystem::create_symlink(folder.pathOf("b.pkg"), folder.pathOf("link.pkg"));
        // The upper-case suffix, the leading period, the folder, the longer suffix and the link
        // are all left out. Capitals sort before small letters, so C.pkg comes first.
        EXPECT_EQ(filesIn(folder.pathOf("").c_str(), ".pkg"), (Names{"C.pkg", "b.pkg"}));
    } else {
        // A leading period hides nothing on Windows, though an emulator may make it so.
        Names names = filesIn(folder.pathOf("").c_str(), ".pkg");
        std::erase(names, ".e.pkg");
        // The folder decides the order here, so the names are sorted before they are compared.
        // They come back in lower case.
        std::ranges::sort(names);
        EXPECT_EQ(names, (Names{"b.pkg", "c.pkg", "d.pkg"}));
    }
    // A folder that does not exist gives an empty list and no failure.
    EXPECT_EQ(filesIn(folder.pathOf("none/").c_str(), ".pkg"), Names{});
}

} // namespace
