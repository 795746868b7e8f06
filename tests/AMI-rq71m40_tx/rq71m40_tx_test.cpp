/*
 * Feeds a transmitter model one sample at a time through buffers of length one and compares its
 * third port with a sequence worked out by hand. A second test captures standard output to pin the
 * exact text of the version lines.
 */
#include "AMI-rq71m40_tx/Version.h"
#include "AMI-rq71m40_tx/rq71m40_tx.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

GTEST_TEST(Network, ShowsTheEqualizedSignalAtItsThirdPortInEveryPass)
{
    rq71m40_tx model;
    double in = 0;
    double out = 0;
    double equalized = 0;
    model.Port_1.SetBuffer(&in, 1, 1, 0);
    model.Port_2.SetBuffer(&out, 1, 1, 0);
    model.Port_3.SetBuffer(&equalized, 1, 1, 0);
    model.emphasis = 6;

    // A unit impulse at sample 0 comes out twice: 0.63335 * 1.05 at sample 16 and -0.36665 * 1.05
    // at sample 32. The other samples must be exactly zero.
    std::vector<double> expected(40);
    expected[16] = (1 - 0.36665) * 1.05;
    expected[32] = -0.36665 * 1.05;
    // No pass is finalized, and each leaves a sample in the delay lines: the next must not see it,
    // and nothing may leak.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(model.Setup() && model.Initialize());
        std::vector<double> seen;
        // The impulse at sample 39 is still in the delay lines when the pass ends. Without a reset
        // its two responses would appear at samples 15 and 31 of the next pass.
        for (int n = 0; n < 40; ++n) {
            in = n == 0 || n == 39 ? 1 : 0;
            ASSERT_TRUE(model.Run());
            seen.push_back(equalized);
        }
        EXPECT_EQ(seen, expected);
        // The count starts again with each pass; if it carried on, the second pass would end at
        // 80.
        EXPECT_EQ(model.T1.index_tx, 40);
    }
}

GTEST_TEST(Version, PrintsSixKeywordLinesWithOneRelease)
{
    testing::internal::CaptureStdout();
    const std::ostream& stream = TelvoraCodeGen::version();
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(&stream, &std::cout);
    EXPECT_EQ(printed, "$Id: File Description  Stelvane " RQ71M40_RELEASE " IBIS-AMI Model $\n"
                       "$Id: File Version      " RQ71M40_RELEASE " $\n"
                       "$Id: Product Name      Stelvane $\n"
                       "$Id: Product Version   " RQ71M40_RELEASE " $\n"
                       "$Id: Company Name       $\n"
                       "$Id: Legal Notice       $\n");
}

} // namespace
