/*
 * Messages are sent through the log and the exact text that comes out is compared, along with the
 * counts and the final verdict. The log works on global counters, a global line number and global
 * switches. The Log fixture therefore resets the counters and the line before each of its tests.
 * That arguments fit their message is checked while compiling, and the last two tests cover the
 * lookup by code and a failed assertion.
 */
#include "IbisParser/common/errlog.h"
#include "IbisParser/common/memory.h"
#include "IbisParser/common/message_table.h"
#include "IbisParser/common/position.h"
#include "tests/support/comma_locale.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <unistd.h>

namespace {

using namespace support;

using DuplicatePin = decltype(msg::pin::DuplicatePin);
// A message carries the types of its arguments, so a call that does not fit it fails to compile
// and not while printing.
static_assert(std::is_invocable_v<Level, DuplicatePin, const char*>);
static_assert(!std::is_invocable_v<Level, DuplicatePin>, "a missing argument");
static_assert(!std::is_invocable_v<Level, DuplicatePin, int>, "a wrong argument");
static_assert(!std::is_invocable_v<Level, DuplicatePin, const char*, int>, "a surplus argument");
// This message takes a floating-point value, and an int is not converted.
static_assert(!std::is_invocable_v<Level, decltype(msg::rngp::RepeatedFirstColumn), int>);

/// The log as a freshly loaded library has it, on line 7 of a file.
class Log : public testing::Test {
    void SetUp() override
    {
        gulBug_cnt = gulError_cnt = gulWarn_cnt = gulCaution_cnt = 0;
        gulLineNum = 7;
    }

    // The line number is global and would otherwise outlive the test.
    void TearDown() override { gulLineNum = 0; }
};

TEST_F(Log, PrintsALevelAsAWordOrAsALetterWithTheCode)
{
    // The same five calls run under both styles. Code 950 has no row in the table: it prints
    // nothing in the word style and I0000 in the coded one.
    const auto report = [] {
        ERRLOG_LineErrorNew(905, 80);
        ERRLOG_WarnNew(921);
        ERRLOG_LineBugNew(904);
        ERRLOG_ErrorNew(950);
        ERRLOG_Notex("%d by format", 1);
    };
    EXPECT_EQ(logTextOf(report), "ERROR (line    7) - Exceeds 80 chararacters.\n"
                                 "WARNING - IBIS files should not contain tab characters.\n"
                                 "PROGRAM BUG (line    7) - Unknown enumerated keyword code.\n"
                                 "NOTE - 1 by format\n");
    const Setting coded([](int flag) { return gbOldStyleErrors = flag; }, 0);
    EXPECT_EQ(logTextOf(report), "E0905 (line    7) - Exceeds 80 chararacters.\n"
                                 "W0921 - IBIS files should not contain tab characters.\n"
                                 "B0904 (line    7) - Unknown enumerated keyword code.\n"
                                 "I0000 - Error code doesn't exist.\n"
                                 "NOTE - 1 by format\n");
    // One error from 905 in each of the two runs. The unknown code 950 is not counted.
    EXPECT_EQ(gulError_cnt, 2U);
}

TEST_F(Log, WrapsExactlyTheTextsThatWouldReachColumn80AndFitALineOfTheirOwn)
{
    // With cautions suppressed, the empty message below would print nothing and there would be no
    // prefix to cut out.
    const Setting cautious([](int flag) { return gbSuppressCautions = flag; }, 0);
    for (const auto print :
         {ERRLOG_Errorx, ERRLOG_LineErrorx, ERRLOG_Warnx, ERRLOG_LineWarnx, ERRLOG_Cautionx,
          ERRLOG_LineCautionx, ERRLOG_Notex, ERRLOG_LineNotex}) {
        const std::string empty = logTextOf([&] { print("%s", ""); });
        // An empty text prints the prefix, a blank and a line end, and the last two are taken off.
        const std::string prefix = empty.substr(0, empty.size() - 2);
        std::string expected;
        const std::string log = logTextOf([&] {
            for (std::string text(55, 'x'); text.size() < 80; text += 'x') {
                print("%s", text.c_str());
                // For a note the prefix is 6 characters: a text of 72 stays on the line, and 73
                // makes 80 and wraps. From 76 on, the text would not fit even after an indent of
                // 4, so it stays where it is.
                const bool wraps = prefix.size() + 1 + text.size() >= 80 && 4 + text.size() < 80;
                expected.append(prefix).append(wraps ? "\n    " : " ").append(text) += '\n';
            }
        });
        EXPECT_EQ(log, expected);
    }
    const std::string text(75, 'x');
    // Bugs are not wrapped: 14 + 75 = 89 characters stay on one line.
    EXPECT_EQ(logTextOf([&] { ERRLOG_Bugx("%s", text.c_str()); }), "PROGRAM BUG - " + text + '\n');
}

TEST_F(Log, ASuppressedMessageIsNeitherPrintedNorCounted)
{
    const auto suppressAll = [](int flag) {
        ERRLOG_SuppressBugs(flag);
        ERRLOG_SuppressErrors(flag);
        ERRLOG_SuppressWarns(flag);
        return flag;
    };
    const Setting silent(suppressAll, 1);
    EXPECT_EQ(logTextOf([] {
                  // The note alone is printed, and it has no line in the totals. Cautions are not
                  // switched by suppressAll, yet none is expected either.
                  for (const Level level : {bug, lineError, warning, caution, note})
                      level(msg::parse::BadKeywordLength);
                  ERRLOG_Totals();
              }),
              "NOTE - Invalid Keyword.\nErrors  : 0\n\nFile Passed\n");
}

TEST_F(Log, OnlyBugsAndErrorsFailAFile)
{
    // Errors are listed even at 0, the other levels only when they have a count. Warnings alone
    // let the file pass.
    gulWarn_cnt = 1;
    EXPECT_EQ(logTextOf(ERRLOG_Totals), "\nErrors  : 0\nWarnings: 1\n\nFile Passed\n");
    // More than 32 bits can hold, so a count cut short would show. It also fails the file with no
    // error counted.
    gulBug_cnt = 5'000'000'000;
    gulCaution_cnt = 3;
    EXPECT_EQ(logTextOf(ERRLOG_Totals),
              "\nBugs    : 5000000000\nErrors  : 0\nWarnings: 1\nCautions: 3\n\nFile Failed\n");
}

TEST_F(Log, PrintsNumbersAndLongTextsAlikeEverywhere)
{
    const CommaLocale comma;
    // The number is also wider than the four places that a line number is padded to, and must be
    // printed in full.
    gulLineNum = 5'000'000'000;
    EXPECT_EQ(logTextOf([] { lineWarning(msg::rngp::RepeatedFirstColumn, 1.5e-9); }),
              "WARNING (line 5000000000) - Value 1.500000e-09 repeated in the First Column\n");
    // Far beyond any usual buffer: the name must come out whole.
    const std::string name(5000, 'x');
    EXPECT_EQ(logTextOf([&] { error(msg::pin::DuplicatePin, name); }),
              "ERROR - Duplicate Pin '" + name + "'.\n");
}

GTEST_TEST(MessageTable, FindsEveryRowAndNothingElse)
{
    // The search returns the position of a row, so each code in the table must lead back to its
    // own index.
    for (int index = 0; const ERRLOG_ENTRY& row : errorLogTable)
        EXPECT_EQ(BSearchErrorLogTable(row.code), index++);
    for (const int code : {-1, 950, 9999})
        EXPECT_EQ(BSearchErrorLogTable(code), -1);
}

GTEST_TEST(AssertionDeathTest, AFaultOfTheCallerIsReportedOnStandardOutput)
{
    // The output is redirected inside the closure because that runs in the child process of the
    // death test. The standard output of the test program itself stays as it is.
    const auto freeTwice = [] {
        // A death test sees only standard error.
        dup2(fileno(stderr), fileno(stdout));
        void* block = nullptr;
        CMN_malloc(&block, 1);
        CMN_freeSetNull(&block);
        CMN_freeSetNull(&block);
    };
    EXPECT_DEATH(freeTwice(), "IbisParser/common/memory.cpp:.*:assertion failed.");
}

} // namespace
