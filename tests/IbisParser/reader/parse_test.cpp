#include "IbisParser/common/platform.h"
#include "IbisParser/syntax/hdr.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;
using namespace std::string_literals;

std::string comment(std::size_t length)
{
    return '|' + std::string(length - 1, '*');
}

GTEST_TEST(LineReader, Lines)
{
    expectMessages({
        {"80 columns in version 3", valid().version("3.2").plus(comment(80)), {}},
        {"81", valid().version("3.2").plus(comment(81)), {E(905, "Exceeds 80 ")}},
        {"120 columns in version 4", valid().version("4.0").plus(comment(120)), {}},
        {"121", valid().version("4.0").plus(comment(121)), {E(905, "Exceeds 120 ")}},
        {"tabs on two lines", withPins("5\tA\tdrv\n6\tB\tdrv"), {W(921).at(15)}},
        {"an indented keyword", valid().replace("[Ramp]", " [Ramp]"), {E(906)}},
        {"brackets in notes", valid().after("[File Rev]", "[Notes] See\n  [Model] below"), {}},
        {"lines after the end",
         valid().after("[End]", "| a comment\n[Model] late\ndata"),
         {E(902).at(37), E(902).at(38)}},
        {"no end: the last section is still checked",
         valid().without("[End]").without("dV/dt_f"),
         {E(903), E(1306)}},
        {"illegal characters, once each and on their own line",
         valid().before("[IBIS Ver]", "| \xB5\n| \0"s).plus("\f"),
         {E(1917, "non-7-bit ASCII character (code b5).  Converting to space.").at(1),
          E(1917, "NUL character (code 0)").at(2), E(1917, "control character (code c)").at(37)}},
    });
}

GTEST_TEST(LineReader, CommentCharacter)
{
    const auto defining = [](const std::string& text) {
        return valid().after("[IBIS Ver]", "[Comment Char] " + text);
    };
    expectMessages({
        {"changed", defining("#_char # so").replace("2 IN rcv", "2 I|N rcv # in"), {}},
        {"missing", defining(""), {E(917)}},
        {"in upper case", defining("#_CHAR"), {E(917)}},
        {"a letter", defining("a_char"), {E(918, "'a'")}},
        {"followed by text", defining("#_char x"), {E(919)}},
        {"back to the bar in the next file", withPins("| 5 A unknown"), {}},
    });
}

GTEST_TEST(LineReader, TheVersionOfAFileHoldsFromItsFirstLine)
{
    const Sample banner = valid().before("[IBIS Ver]", comment(100));
    expectMessages({
        {"version 2", banner.version("2.1"), {E(905).at(1)}},
        {"version 5 after it", banner, {}},
        {"version 2 again", valid().version("2.1"), {}},
        {"a bad text of version 5 after it",
         banner.version("5.1").before("[Pulldown]", "[TTgnd] 1n NA NA"),
         {E(1008, "'5.1'")}},
        {"version 1", valid().version("1.1"), {E(900, "part.ibs")}},
        {"version 6", valid().version("6.0"), {E(900)}},
        {"another keyword first", valid().before("[IBIS Ver]", "[Notes]"), {E(900)}},
    });
}

GTEST_TEST(LineReader, ALongLineIsReadWholeWhenItIsAllowed)
{
    const std::string notes(3000, 'n');
    const Sample sample = valid().after("[File Rev]", "[Notes] " + notes);
    const auto expectNotes = [](const std::string& text) {
        return [text](const IBIS& file) { EXPECT_EQ(file.headers.head()->notes.get(), text); };
    };
    expectSame(check(sample, expectNotes(notes.substr(0, 1015))), {E(905)});
    const Setting any(PARSE_AllowAnyLineLength, 1);
    expectSame(check(sample, expectNotes(notes)), {});
}

GTEST_TEST(LineReader, APathIsTriedInLowerCaseToo)
{
    const Folder folder(valid());
    const std::string path = folder.pathOf("PART.ibs");
    const auto read = [&] {
        INIT();
        EXPECT_TRUE(PARSE(path.c_str(), FILE_TYPE_IBS));
        FINI();
    };
    expectSame(messagesOf(read), kFileNamesHaveCase ? Messages{W(901, "'PART.ibs'")} : Messages{});
}

GTEST_TEST(LineReader, TheBannerNamesTheLastVersionOfItsKind)
{
    const Folder folder(valid().version("4.0"));
    const std::string path = folder.pathOf("part.ibs");
    testing::internal::CaptureStdout();
    logTextOf([&] {
        INIT();
        PARSE(path.c_str(), FILE_TYPE_IBS);
        FINI();
    });
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nChecking " + path + " for IBIS 4.2 Compatibility...\n\n");
}

} // namespace
