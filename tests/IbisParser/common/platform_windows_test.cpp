// The rules of the reader that hold on Windows alone.

#include "IbisParser/common/file.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/text.h"
#include "tests/support/reader_case.h"

#include <gmock/gmock.h>

// The reader's records and <windows.h> have names in common.
extern "C" __declspec(dllimport) int SetFileAttributesA(const char* path, unsigned long attributes);

namespace {

using namespace support;

// These are the values of the FILE_ATTRIBUTE_ constants of Windows, repeated here because
// windows.h cannot be included.
constexpr unsigned long kReadOnly = 0x1;
constexpr unsigned long kHidden = 0x2;
constexpr unsigned long kSystem = 0x4;
constexpr unsigned long kNormal = 0x80;

GTEST_TEST(Windows, OnlyTheBackslashSeparatesFolders)
{
    // The slash is an ordinary character to the reader, so it stays part of the file name.
    EXPECT_STREQ(CMN_getBasename(R"(C:\models\old/part.ibs)"), "old/part.ibs");

    const Folder folder;
    folder.write("old/part.ibs", "");
    char text[kMaxPath + 1];
    // Windows itself accepts the slash, so the file in old opens. The reader still reports
    // "old/part.ibs" as the name and remembers the folder above it.
    ASSERT_TRUE(openFile((folder.pathOf("") + "old/part.ibs").c_str(), FILE_TYPE_IBS, text));
    EXPECT_STREQ(text, "old/part.ibs");
    CMN_GetIbsPath(text);
    EXPECT_EQ(text, folder.pathOf(""));
    EXPECT_THAT(text, testing::EndsWith("\\"));
}

GTEST_TEST(Windows, FilesAreOpenedAsBinary)
{
    // Read as text, the file would end at the Ctrl-Z.
    expectSame(check(valid().after("[File Rev]", "| \x1A")), {E(1917, "code 1a")});

    const Folder folder;
    const std::string path = folder.pathOf("bytes");
    // Each mode writes one newline, and the file is closed before the next opening. In text mode
    // each would become two bytes and the file would have 4, not 2.
    for (const char* mode : {"w", "a+"})
        std::fputs("\n", File(CMN_fopen(path.c_str(), mode)).get());
    EXPECT_EQ(std::filesystem::file_size(path), 2U);
}

GTEST_TEST(Windows, NamesInsideAFileAreJoinedToItsFolder)
{
    // The board refers to part.ibs by its bare name and to a pin 9, which that part does not have.
    const Sample board = Sample("board.ebd", R"([IBIS Ver] 5.0
[File Name] board.ebd
[File Rev] 1.0
[Begin Board Description] BOARD
[Manufacturer] Example Devices
[Number Of Pins] 1
[Pin List] signal_name
A1 OUT
[Path Description] OUT
Pin A1
Len = 0 L = 1n /
Node U1.9
[Reference Designator Map]
U1 part.ibs PART
[End Board Description]
[End]
)");
    const Folder folder(board.beside("part.ibs", valid().text()));
    // A whole run in its required order: INIT, PARSE, TEST, then FINI.
    const Messages messages = messagesOf([&] {
        INIT();
        PARSE(folder.pathOf("board.ebd").c_str(), FILE_TYPE_EBD);
        TEST(FILE_TYPE_EBD, 0);
        FINI();
    });
    // The text is read from the first message below, so the test must stop here if there is none.
    ASSERT_EQ(messages.size(), 1U) << testing::PrintToString(messages);
    // A complaint about the pin proves that part.ibs was found and read. Its path is the folder of
    // the board joined to the name.
    EXPECT_EQ(messages[0].text,
              "Pin '9' not found on Component 'PART' in file '" + folder.pathOf("") + "part.ibs'");

    // The library is found; the AMI file, which lies beside the IBIS file, is not.
    expectSame(check(valid()
                         .plus("[Algorithmic Model]\n"
                               "Executable Windows_mingw12_64 x64\\tx.dll x64\\tx.ami\n"
                               "[End Algorithmic Model]")
                         .beside("x64/tx.dll", "")
                         .beside("tx.ami", "")),
               {E(4618, "x64\\tx.ami")});
}

GTEST_TEST(Windows, ThePackageSearchSkipsHiddenAndSystemFilesAndFoldsNames)
{
    const Folder folder(inComponent("[Package Model] Q"));
    // All three define the model Q that part.ibs asks for, so only the attributes decide which of
    // them are searched. Read-only must not count as hidden.
    const std::pair<std::string, unsigned long> files[] = {
        {"hidden.pkg", kHidden}, {"system.pkg", kSystem}, {"Plain.PKG", kReadOnly}};
    for (const auto& [name, attributes] : files) {
        folder.write(name, "[IBIS Ver] 5.0\n[Define Package Model] Q\n");
        ASSERT_TRUE(SetFileAttributesA(folder.pathOf(name).c_str(), attributes));
    }

    // The banners go to standard output and not to the log, so both are captured and searched as
    // one text.
    testing::internal::CaptureStdout(); // the banners
    std::string log = logTextOf([&] {
        INIT();
        PARSE(folder.pathOf("part.ibs").c_str(), FILE_TYPE_IBS);
        TEST(FILE_TYPE_IBS, 0);
        FINI();
    });
    log += testing::internal::GetCapturedStdout();
    // Windows does not delete a read-only file, so the attribute is taken off before the folder
    // goes.
    SetFileAttributesA(folder.pathOf("Plain.PKG").c_str(), kNormal);

    // The name is given in lower case although the file was written as Plain.PKG.
    EXPECT_THAT(log, testing::HasSubstr("Checking plain.pkg"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("hidden.pkg")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("system.pkg")));
}

} // namespace
