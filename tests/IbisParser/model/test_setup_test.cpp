/*
 * Checks [Test Data] and [Test Load]: their lines, their waveforms, and the references between
 * data, load, models and pins. withTest() appends a valid single-ended pair to the sample, and the
 * other helpers add lines to one of the sections or make both differential. References are
 * resolved over the whole file, so a change in one section may bring a message about the other.
 */
#include "IbisParser/model/testdata.h"
#include "IbisParser/model/testload.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

const std::string kRows = "0 0 NA NA\n1n 1 NA NA\n";

/// The valid file with the single-ended test data `golden`, taken into the test load `line`.
Sample withTest()
{
    // The load comes last, so text added with plus() continues the load. Lines for the data have
    // to go in before the waveform, as inData() does.
    return valid().plus("[Test Data] golden\nTest_data_type Single_ended\nDriver_model drv\n"
                        "Test_load line\n[Rising Waveform Near]\n" +
                        kRows + "[Test Load] line\nTest_load_type Single_ended");
}

Sample inData(const std::string& lines)
{
    return withTest().after("Test_load line", lines);
}

Sample inLoad(const std::string& lines)
{
    return withTest().plus(lines);
}

Sample differential(const std::string& data, const std::string& load)
{
    // Both types change together, because a data type that differs from that of its load gives
    // E(2344).
    return inData(data)
        .plus(load)
        .replace("data_type Single_ended", "data_type Differential")
        .replace("load_type Single_ended", "load_type Differential");
}

GTEST_TEST(TestData, SubParameters)
{
    const auto driver = [](const std::string& text) {
        return withTest().replace("Driver_model drv", "Driver_model " + text);
    };
    // A wrong type still counts as given, so the next type line is refused and the mismatch with
    // the load remains. A malformed reference does not count, and the correct Driver_model after
    // it is taken without a 2324. Cut or reserved names are kept and looked up as they are, which
    // adds a 2338.
    expectMessages({
        {"a valid test", withTest(), {}},
        {"none, under a name that is taken",
         withTest().plus("[Test Data] golden"),
         {E(2320), E(2332, "Test_data_type"), E(2332, "Driver_model"), E(2332, "Test_load"),
          E(2334)}},
        {"the wrong case, then a second type",
         withTest().replace("data_type S", "data_type differential\nTest_data_type S"),
         {E(2328, "(try \"Differential\")"), E(2324, "For Test Data 'golden'"),
          E(2344, "'golden' is not the same as Test_load_type in referenced Test Load 'line'")}},
        {"a malformed reference does not count", driver("= drv\nDriver_model drv"), {E(2326)}},
        {"a second reference", driver("drv\nDriver_model rcv"), {E(2324, "Driver_model Al")}},
        {"a reserved word is kept", driver("NC"), {E(2331, "(\"NC\")"), E(2338, "'NC'")}},
        {"a long one is cut",
         driver(std::string(41, 'd')),
         {E(2330, "Driver_model Name Over 40"), E(2338, "'" + std::string(40, 'd') + "'")}},
        {"an unknown line", inData("Vmeas = 1"), {E(2322)}},
        {"a type glued to its equals sign is one word",
         withTest().replace("data_type Single_ended", "data_type=Single_ended"),
         {E(2325, "'Test_data_type' Subparameter"), E(2344)}},
    });
}

GTEST_TEST(TestData, Waveforms)
{
    const auto plus = [](const std::string& lines) {
        return withTest().before("[Test Load]", lines);
    };
    // The single-ended test refuses differential waveforms. Once [Test Load] has begun the data
    // section is closed, so both the keyword and its row are errors.
    expectMessages({
        {"a differential one in a single-ended test",
         plus("[Diff Rising Waveform Near]\n" + kRows),
         {E(2335, "'golden'")}},
        {"one with a single row",
         plus("[Falling Waveform Far]\n0 0 NA NA"),
         {E(2005, "Falling Waveform Far")}},
        {"one after its section", inLoad("[Rising Waveform Far]\n0 0 NA NA"), {E(2302), E(2303)}},
    });

    std::string twice;
    Messages repeated;
    // Two kinds, two ends and two edges give eight keywords. The nesting has to follow the order
    // of the codes: Rising Near is 2304, Falling Near 2305, and Diff Falling Far is 2311.
    for (const char* kind : {"", "Diff "})
        for (const char* end : {"Near", "Far"})
            for (const char* edge : {"Rising", "Falling"}) {
                const auto keyword = std::string("[") + kind + edge + " Waveform " + end + "]";
                std::string section = keyword;
                section.append("\n").append(kRows);
                // Each section is written twice, and only the second one is an error.
                twice += numberedLines(2, [&](int) { return section; });
                repeated.push_back(E(2304 + static_cast<int>(repeated.size()), keyword));
            }
    // The waveform from withTest() has to go, or Rising Near would be there three times. The
    // search text runs on into [Test Load], so it matches that waveform and not the copies.
    expectSame(check(differential(twice, "").replace(
                   "[Rising Waveform Near]\n" + kRows + "[Test Load]", "[Test Load]")),
               repeated);
}

GTEST_TEST(TestData, References)
{
    // The data names an inverting driver and the load an inverting receiver. Both warn until [Diff
    // Pin] pairs pins 1 and 5 for drv and pins 2 and 6 for rcv.
    const Sample pair = differential("Driver_model_inv drv", "Receiver_model_inv rcv");
    expectMessages({
        {"a receiver as the driver",
         withTest().replace("Driver_model drv", "Driver_model rcv"),
         {W(2339, "'rcv' in Test Data 'golden'")}},
        {"an unknown load",
         withTest().replace("Test_load line", "Test_load Line"),
         {E(2343, "'Line' referenced in Test Data 'golden'")}},
        {"no load at all", withTest().without("[Test Load] line\nTest"), {E(2342)}},
        {"an unknown partner in a single-ended test",
         inData("Driver_model_inv x"),
         {E(2333), E(2340, "'x'")}},
        {"partners on no differential pin", pair, {W(2341, "'drv'"), W(2236, "'rcv'")}},
        {"partners on differential pins",
         pair.after("4 VSS GND", "5 A drv\n6 B rcv\n[Diff Pin] inv_pin vdiff tdelay_typ\n"
                                 "1 5 NA NA\n2 6 0.2 NA"),
         {}},
        {"a test is no use of a model", withTest().without("1 OUT drv"), {W(219, "drv")}},
    });

    // Everything from the first [Model] up to [Test Data] is cut out. The pins still name their
    // models, which gives 608 twice, and data and load each report their own reference once.
    const std::string text = withTest().text();
    const Sample noModels("part.ibs", text.substr(0, text.find("[Model]")) +
                                          text.substr(text.find("[Test Data]")));
    expectSame(check(noModels), {E(608), E(608), E(2337, "'golden'"), E(2232, "'line'")});
}

GTEST_TEST(TestLoad, Lines)
{
    // The longest name kept for a load. The third name is cut back to these 109 characters and so
    // equals the second, yet unlike a cut selector name it gives no duplicate error.
    const std::string name(109, 'n');
    // With its keyword such a name makes a line of 121 characters or more. The setting keeps the
    // line length out of the expected messages.
    const Setting longLines(PARSE_AllowAnyLineLength, 1);
    // Rp1 elements go to V_term1 and Rp2 elements to V_term2, so a load that gives only the other
    // voltage fails. A bad Td or V_term1 line still counts as given, and the correct line after it
    // is a duplicate. Of the bad values, 1k5 is accepted.
    expectMessages({
        {"a cut name is not compared",
         inLoad("[Test Load] " + name + "\nTest_load_type Differential\n[Test Load] " + name +
                "x\nTest_load_type Differential"),
         {E(2210, "Over 109")}},
        {"a malformed element counts as given",
         inLoad("Td 1n\nTd = 1n"),
         {E(2218, "Invalid Td Line"), E(2237, "Td"), E(2225, "'line'")}},
        {"bad values", inLoad("Zo = high\nRs_far = 1k5\nC1_far = 1p 2p"), {E(2238), E(2219)}},
        {"terminations to each other's voltage",
         inLoad("Rp1_far = 50\nV_term2 1 NA NA\n[Test Load] other\nTest_load_type Differential\n"
                "Rp2_near = 50\nV_term1 1 NA NA"),
         {E(2226, "'line'"), E(2227, "'other'")}},
        {"a bad voltage, then a second",
         inLoad("V_term1 NA 1 2\nV_term1 1 NA NA"),
         {E(2239), E(2216, "V_term1 Already Defined For Test Load 'line'")}},
        {"differential lines without a type",
         inLoad("[Test Load] other\nR_diff_far = 100\nR_diff_near = 100\nReceiver_model_inv x"),
         {E(2224), W(2228), W(2229), W(2230), E(2235, "'x' in Test Load 'other'")}},
        {"an unknown line", inLoad("zo = 50"), {E(2214)}},
        {"an equals sign before the type is part of its word",
         withTest().replace("load_type Single_ended", "load_type =Single_ended"),
         {E(2221, "Invalid Test_load_type (\"=Single_ended\")"), E(2344)}},
        {"an unknown receiver", inLoad("Receiver_model x"), {E(2233, "'x'")}},
        {"a driver as the receiver", inLoad("Receiver_model drv"), {W(2234, "'drv'")}},
    });
}

GTEST_TEST(TestLoad, EachElementHasItsOwnField)
{
    // The elements have the values 1 to 16 in the order of the list below, so a value stored in
    // the wrong field shows up as a wrong number.
    const Sample sample = differential(
        "", "C1_near = 1\nRs_near = 2\nLs_near = 3\nC2_near = 4\nRp1_near = 5\nRp2_near = 6\n"
            "Td=7\nZo = 8\nRp1_far = 9\nRp2_far = 10\nC2_far = 11\nLs_far = 12\nRs_far = 13\n"
            "C1_far = 14\nR_diff_near = 15\nR_diff_far = 16\nV_term1 1.5 1.4 1.6\nV_term2 0 NA NA");
    const auto inspect = [](const IBIS& file) {
        const TESTLOAD& load = *file.testLoads.head();
        double expected = 0;
        // The order is that of the sample's lines. The counter goes up before each comparison, so
        // the first field must be 1 and the last 16.
        for (const Owned<double>* element :
             {&load.c1Near, &load.rsNear, &load.lsNear, &load.c2Near, &load.rp1Near, &load.rp2Near,
              &load.td, &load.zo, &load.rp1Far, &load.rp2Far, &load.c2Far, &load.lsFar, &load.rsFar,
              &load.c1Far, &load.rDiffNear, &load.rDiffFar}) {
            ASSERT_TRUE(*element);
            EXPECT_EQ(**element, ++expected);
        }
        EXPECT_DOUBLE_EQ(load.vTerm1->max.value, 1.6);
    };
    expectSame(check(sample, inspect), {});
}

} // namespace
