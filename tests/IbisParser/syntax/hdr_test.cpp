#include "IbisParser/syntax/hdr.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample named(const std::string& name)
{
    return valid().replace("part.ibs", name);
}

Sample inHeader(const std::string& lines)
{
    return valid().after("[File Rev]", lines);
}

GTEST_TEST(Header, Keywords)
{
    const std::string name30 = std::string(26, 'n') + ".ibs";
    expectMessages({
        {"a version with a tail", valid().version("4.2a"), {E(1008)}},
        {"required ones missing",
         valid().without("[File Name]").without("[File Rev]"),
         {E(1915, "'File_name' not found in file 'part.ibs'"), E(1915, "'File_Rev'")}},
        {"all of them twice",
         inHeader("[Date] a\n[Source]\n[Notes]\n[Copyright]\n[Disclaimer]\n[File Name] b\n"
                  "[File Rev] 2\n[Date] b\n[Source]\n[Notes]\n[Copyright]\n[Disclaimer]"),
         {E(1009), E(1015), E(1016), E(1017), E(1018), E(1019)}},
        {"data under a single-line keyword", inHeader("more"), {E(1002)}},
        {"an empty date", inHeader("[Date]"), {E(1913, "'Date'")}},
        {"a long date", inHeader("[Date] " + std::string(41, '1')), {E(1912, "to 40")}},
        {"characters of a name",
         named("My+.f.ibs"),
         {E(1010, "'M'"), E(1011, "'+'"), E(1012), E(1014, "'part.ibs' not the same")}},
        {"a reserved word as name", named("nc"), {E(1013), E(1014), E(1916)}},
        {"a long name is cut in version 2",
         named(name30).version("2.1"),
         {E(1912, "to 12"), E(1013), E(1014)}},
        {"and kept in version 3",
         named(name30).version("3.2"),
         {E(1914, "length 24"), E(1014, name30)}},
    });
}

GTEST_TEST(Header, SettingsLoosenIt)
{
    const Setting anyVersion(HDR_AllowAnyVersion, 1);
    const Setting anyName(HDR_AllowAnyFile_name, 1);
    expectSame(check(named("Other Name").version("2.2").plus("[External Reference] 1 NA NA")), {});
}

GTEST_TEST(Header, TextsAreJoinedByLineFeeds)
{
    const auto inspect = [](const IBIS& file) {
        const HDR* header = file.headers.head();
        const char* text = "";
        EXPECT_TRUE(HDR_GetDisclaimer(header, &text));
        EXPECT_STREQ(text, "one\ntwo\nthree");
        EXPECT_TRUE(HDR_GetSource(header, &text));
        EXPECT_STREQ(text, "\nfirst\nsecond");
        EXPECT_TRUE(HDR_GetFile_Rev(header, &text));
        EXPECT_STREQ(text, "1.0");
        EXPECT_FALSE(HDR_GetNotes(header, &text) || HDR_GetDate(header, &text) || text);
    };
    const Sample sample = inHeader("[Disclaimer] one\n  two | cut\n[Source]\nfirst\n"
                                   "[Disclaimer] three\n[Source] dropped\nsecond");
    expectSame(check(sample, inspect), {E(1017)});
}

} // namespace
