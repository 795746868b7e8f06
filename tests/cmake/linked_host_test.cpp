// A host that is linked to the library has its own copy of each switch that it names.

#include "IbisParser/common/errlog.h"

#include <gtest/gtest.h>

namespace {

GTEST_TEST(LinkedHost, WritesASwitchThatTheLibraryObeys)
{
    testing::internal::CaptureStdout();
    ERRLOG_Cautionx("hidden");
    gbSuppressCautions = 0;
    ERRLOG_Cautionx("shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CAUTION - shown\n");
}

} // namespace
