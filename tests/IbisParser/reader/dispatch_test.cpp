#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample headerOnly(const std::string& name, const std::string& lines)
{
    return {name, "[IBIS Ver] 5.0\n[File Name] " + name + "\n[File Rev] 1\n" + lines + "[End]\n"};
}

GTEST_TEST(Dispatch, Keywords)
{
    expectMessages({
        {"in any case, with blanks or underscores",
         valid().replace("[Voltage Range] 3.0", "[voltage_RANGE] 3.0"),
         {}},
        {"without its bracket", valid().before("[Pullup]", "[Rac 1"), {E(914)}},
        {"empty", valid().before("[Pullup]", "[]"), {E(915)}},
        {"with a blank inside", valid().before("[Pullup]", "[ Rac]"), {E(916, ": _Rac")}},
        {"the end of the table", valid().before("[Pullup]", "[NOT KEY]"), {E(916)}},
        {"of a later version, with its data",
         valid().version("2.1").before("[Pullup]", "[Model Spec]\nVmeas 1 NA NA"),
         {E(916, "Model_Spec"), E(907, "Vmeas 1 NA NA")}},
        {"data before the first", valid().before("[IBIS Ver]", "hello"), {E(907).at(1)}},
        {"text after the end", valid().replace("[End]", "[End] now"), {E(920)}},
        {"a second header",
         valid().after("[File Rev]", "[IBIS Ver] 5.0\n[File Name] part.ibs"),
         {E(1005), E(910), E(1915, "'File_Rev'")}},
    });
}

GTEST_TEST(Dispatch, SectionsOutOfPlace)
{
    expectMessages({
        {"in a package file", headerOnly("a.pkg", "[Model] m\nnonsense\n"), {E(911)}},
        {"in a board file", headerOnly("a.ebd", "[Component] c\nnonsense\n"), {E(912)}},
        {"a board's pin count before version 3, which has no boards",
         headerOnly("a.ebd", "[Number Of Pins] 2\n").version("2.1"),
         {B(908, "Unknown current keyword")}},
        {"no component", headerOnly("a.ibs", ""), {E(4101)}},
        {"keywords without their section",
         headerOnly("a.ibs", "[Pin]\n1\n[Ramp]\n2\n[Notes]\n3\n"),
         {E(501), E(502), E(102), E(107), E(1001), E(1002), E(4101)}},
    });
}

GTEST_TEST(Dispatch, ASectionThatWasNeverClosedDoesNotOutliveItsFile)
{
    // An unknown keyword ends nothing, and so leaves each of these open.
    const Sample leftOpen =
        headerOnly("a.ibs", "[X]\n[Component] c\n[X]\n[Model] m\n[X]\n[Rising Waveform]\n[X]\n");
    check(leftOpen, [](const IBIS&) { EXPECT_NE(gCurrentModel, nullptr); });
    EXPECT_EQ(gCurrentModel, nullptr);
    expectSame(check(headerOnly("b.ibs", "[Manufacturer] x\n[Pulldown]\n")),
               {E(501), E(102), E(4101)});
}

GTEST_TEST(LifeCycle, RecordsNest)
{
    const Folder folder(valid());
    const auto read = [&] { PARSE(folder.pathOf("part.ibs").c_str(), FILE_TYPE_IBS); };
    const auto nest = [&] {
        INIT();
        read();
        INIT();
        TEST(FILE_TYPE_IBS, 0);
        FINI();
        MDL* models = nullptr;
        ASSERT_TRUE(IBIS_GetMdls(gpIbis, &models));
        EXPECT_STREQ(models->name, "drv");
        EXPECT_STREQ(models->next->name, "rcv");
        TEST(FILE_TYPE_IBS, 0);
        FINI();
        FINI();
    };
    expectSame(messagesOf(nest), {E(4101)});
    EXPECT_EQ(gpIbis, nullptr);

    const Messages withoutRecord = messagesOf(read);
    expectSame({withoutRecord.begin(), withoutRecord.begin() + 5},
               {B(1000), E(1001), E(1001), E(1001), B(500)});
}

GTEST_TEST(LifeCycle, AHostCanEndAModelThatWasLeftOpen)
{
    const Folder folder(valid().without("Vmeas").plus("[X]"));
    testing::internal::CaptureStdout();
    expectSame(messagesOf([&] {
                   INIT();
                   PARSE(folder.pathOf("part.ibs").c_str(), FILE_TYPE_IBS);
                   EXTERN_Fini();
                   EXTERN_Fini();
                   FINI();
               }),
               {E(916), W(201)});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "IN EXTERN FINI\n");
}

GTEST_TEST(Dispatch, OnlyTheKeywordsOfVersion2HaveAText)
{
    char text[kMaxKeyword + 1];
    EXPECT_STREQ(PARSE_GetKeywordStr(Key::PKGMDL_MANUFACTURER, text), "MANUFACTURER");
    expectSame(messagesOf([&] { PARSE_GetKeywordStr(Key::SUBMODEL, text); }), {B(904)});
    EXPECT_STREQ(text, "Unknown enumerated keyword code");
}

GTEST_TEST(Dispatch, PinTablesSubmodelsSeriesElementsAndTestDataPassTogether)
{
    expectSame(check(repositoryFile("tests/samples/transceiver.ibs")), {});
}

} // namespace
