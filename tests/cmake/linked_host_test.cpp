// A host that is linked to the library, and built with the system's compiler and C++ runtime. It
// has its own copy of each switch that it names, and uses the exported classes, whose code and
// standard streams are those of the runtime inside the library.

#include "AMI-rq71m40_tx/Version.h"
#include "AMI-rq71m40_tx/rq71m40_tx.h"
#include "IbisParser/common/errlog.h"

#include <gmock/gmock.h>

#include <iostream>
#include <memory>
#include <vector>

namespace {

GTEST_TEST(LinkedHost, WritesASwitchThatTheLibraryObeys)
{
    testing::internal::CaptureStdout();
    ERRLOG_Cautionx("hidden");
    gbSuppressCautions = 0;
    ERRLOG_Cautionx("shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CAUTION - shown\n");
}

// The host allocates and frees the model and its ports' memory; the library fills it.
GTEST_TEST(LinkedHost, RunsTheModelThatItOwns)
{
    const auto model = std::make_unique<rq71m40_tx>();
    double in = 0;
    double out = 0;
    double equalized = 0;
    model->Port_1.SetBuffer(&in, 1, 1, 0);
    model->Port_2.SetBuffer(&out, 1, 1, 0);
    model->Port_3.SetBuffer(&equalized, 1, 1, 0);
    model->emphasis = 6;

    std::vector<double> expected(40);
    expected[16] = (1 - 0.36665) * 1.05;
    expected[32] = -0.36665 * 1.05;
    ASSERT_TRUE(model->Setup() && model->Initialize());
    std::vector<double> seen;
    for (int n = 0; n < 40; ++n) {
        in = n == 0 ? 1 : 0;
        ASSERT_TRUE(model->Run());
        seen.push_back(equalized);
    }
    EXPECT_TRUE(model->Finalize());
    EXPECT_THAT(seen, testing::Pointwise(testing::DoubleNear(1e-15), expected));
}

// Both standard outputs write through the C library's, so their lines keep their order.
GTEST_TEST(LinkedHost, WritesTextAndNumbersToTheVersionStream)
{
    testing::internal::CaptureStdout();
    std::cout << "host\n" << std::flush;
    TelvoraCodeGen::version() << "release " << 1 << '.' << 5e-1 << '\n' << std::flush;
    std::cout << "host again\n" << std::flush;
    const std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_THAT(printed, testing::StartsWith("host\n$Id: File Description  Stelvane "));
    EXPECT_THAT(printed,
                testing::EndsWith("$Id: Legal Notice       $\nrelease 1.0.5\nhost again\n"));
}

} // namespace
