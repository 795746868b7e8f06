/*
 * Files written into a Folder are opened and read back through the library. The library remembers
 * the folder of the last path that opened and looks there for a bare name, so the order of the
 * openings matters in these tests. Further tests cover the version lookup, the message for each
 * kind of bad name, and the two line readers, which linesOf runs side by side.
 */
#include "IbisParser/common/file.h"
#include "IbisParser/common/memory.h"
#include "IbisParser/common/platform.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The file is closed again at once, as only the messages matter.
Messages messagesOfOpening(const std::string& path, FILE_TYPE type)
{
    return messagesOf([&] { openFile(path.c_str(), type); });
}

GTEST_TEST(File, ABareNameIsOpenedInTheFolderOfTheLastPath)
{
    const Folder folder;
    folder.write("models/part.ibs", "");
    folder.write("models/other.pkg", "");
    char name[kMaxPath + 1];

    // The path has no ending: .ibs is added, and name receives the file name without its folder.
    EXPECT_TRUE(openFile(folder.pathOf("models/part").c_str(), FILE_TYPE_IBS, name));
    EXPECT_STREQ(name, "part.ibs");
    EXPECT_TRUE(openFile("other.pkg", FILE_TYPE_PKG));

    // A path that is refused must not replace the remembered folder, which is still models/
    // afterwards.
    const std::string tooLong = std::string(1030, 'x') + kSeparator + "part.ibs";
    expectSame(messagesOfOpening(tooLong, FILE_TYPE_IBS), {E(1904)});
    CMN_GetIbsPath(name);
    EXPECT_EQ(name, folder.pathOf("models/"));
}

GTEST_TEST(File, APathInAnotherCaseIsRememberedAsItOpened)
{
    if (!kFileNamesHaveCase)
        GTEST_SKIP() << "every case names the same file";
    const Folder folder;
    folder.write("dir/part.ibs", "");
    folder.write("dir/other.ibs", "");
    char name[kMaxPath + 1];

    EXPECT_TRUE(openFile(folder.pathOf("Dir/Part").c_str(), FILE_TYPE_IBS, name));
    // The name keeps the letters it was asked for, while the remembered folder is the one that
    // exists.
    EXPECT_STREQ(name, "Part.ibs");
    CMN_GetIbsPath(name);
    EXPECT_EQ(name, folder.pathOf("dir/"));
    EXPECT_TRUE(openFile("other.ibs", FILE_TYPE_IBS));
}

GTEST_TEST(File, TheVersionIsTheFirstDigitAfterTheFirstKeyword)
{
    // Reading stops at the first keyword, so [Component] ahead of the version gives 0 after one
    // line. The digit must come first after the keyword, which rules out V2. A long banner is
    // still one line.
    const struct {
        std::string contents;
        int version;
        std::uint64_t lines;
    } cases[] = {
        {"| banner\n\n  [IBIS Ver]   3.2\n[Component] x\n", 3, 3},
        {"[ibis_ver]\t5.0", 5, 1},
        {'|' + std::string(200, '*') + "\n[IBIS Ver] 2.1\n", 2, 2},
        {"[Component] x\n[IBIS Ver] 4.0\n", 0, 1},
        {"[IBIS Ver] V2\n", 0, 1},
        {"| no keyword\n\n", 0, 2},
    };
    for (const auto& [contents, version, lines] : cases) {
        const Folder folder;
        folder.write("part.ibs", contents);
        // Starting at 10 shows that the lines are added to the count and do not replace it.
        std::uint64_t count = 10;
        EXPECT_EQ(CMN_getIbisVer(folder.pathOf("part.ibs").c_str(), &count, FILE_TYPE_IBS), version)
            << contents;
        EXPECT_EQ(count, 10 + lines) << contents;
    }
}

GTEST_TEST(File, NamesThatDoNotOpen)
{
    const Folder folder;
    expectSame(messagesOfOpening(folder.pathOf("gone.IBS"), FILE_TYPE_IBS),
               {E(1905, "'" + folder.pathOf("gone.IBS") + "'")});
    // No such file exists, yet the message is about the ending: that is checked before anything is
    // opened.
    expectSame(messagesOfOpening("part.ibs.txt", FILE_TYPE_IBS), {E(1900)});
    expectSame(messagesOfOpening("part.ibs", FILE_TYPE_PKG), {E(1903)});
    expectSame(messagesOfOpening("part.ibs", FILE_TYPE_EBD), {E(1902)});
    expectSame(messagesOfOpening("part.ibs", FILE_TYPE_AMI), {E(1924)});
    // A bare name of 1021 characters is refused for itself, while one of 1020 gets the same
    // message as the overlong path above.
    expectSame(messagesOfOpening(std::string(1021, 'x'), FILE_TYPE_IBS), {E(1901)});
    expectSame(messagesOfOpening(std::string(1020, 'x'), FILE_TYPE_IBS), {E(1904)});
}

/// By both line readers, which must agree.
Texts linesOf(const std::string& contents)
{
    const Folder folder;
    folder.write("lines.ibs", contents);
    const File bounded = openFile(folder.pathOf("lines.ibs").c_str(), FILE_TYPE_IBS);
    // Found by its bare name in the folder that the line before made the current one.
    const File whole = openFile("lines.ibs", FILE_TYPE_IBS);

    Texts lines;
    std::size_t size = 0;
    for (char buffer[1024]; CMN_GetLine(buffer, sizeof buffer, bounded.get());) {
        // The size includes the terminator. The length is passed on so that a zero byte in a line
        // would not cut it short.
        const Owned<char> line(CMN_GetInfiniteLine(&size, whole.get()));
        lines.emplace_back(line.get(), size - 1);
        // The bounded reader gives the first 1023 characters and must drop the rest of the line,
        // or the two would no longer be in step.
        EXPECT_EQ(buffer, lines.back().substr(0, sizeof buffer - 1));
    }
    EXPECT_EQ(CMN_GetInfiniteLine(&size, whole.get()), nullptr);
    return lines;
}

GTEST_TEST(File, LineEndsAtEveryLength)
{
    std::string contents;
    Texts lines;
    // Each length from 0 to 1099 comes once with each line end, and both must read as a plain
    // newline. The Ctrl-Z at the very end leaves no trace.
    for (std::string text; text.size() < 1100; text += 'x') {
        contents.append(text).append("\r\n").append(text).append("\n");
        lines.insert(lines.end(), 2, text + '\n');
    }
    EXPECT_EQ(linesOf(contents + "\x1A"), lines);
    for (const std::size_t length : {1, 157, 158, 159, 160}) {
        const std::string last(length, 'x');
        // A last line without a line end is returned as it is, with none added.
        EXPECT_EQ(linesOf(last), Texts{last});
        EXPECT_EQ(linesOf(last + "\x1A"), Texts{last});
    }
}

GTEST_TEST(File, IllegalCharactersBecomeBlanks)
{
    const Setting quiet([](int flag) { return ERRLOG_SuppressErrors(flag), flag; }, 1);
    // The suffix s keeps the zero bytes in the text. Zero, a lone carriage return, Ctrl-Z and \xE9
    // each become a blank, while the tab and \x7F stay. Here the Ctrl-Z is not at the end, so
    // reading goes on past it.
    EXPECT_EQ(linesOf("a\0b\rc\x1A\xE9\t\x7F\n\0"s), (Texts{"a b c  \t\x7F\n", " "}));
    const Setting any(CMN_AllowAnyCharacter, 1);
    EXPECT_EQ(linesOf("\f\xE9\n"), Texts{"\f\xE9\n"});
}

} // namespace
