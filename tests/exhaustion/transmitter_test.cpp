/*
 * Checks how the transmitter's initialization uses the heap: the number of allocations must not
 * depend on the number of samples, and the loss of any one must fail the call with a message. A
 * helper runs one initialize and close pair under a given refusal and hands back status and count.
 */
#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"
#include "tests/exhaustion/scarce_heap.h"
#include "tests/support/posted.h"

#include <vector>

namespace {

struct Outcome {
    long status;
    int allocations;
};

Outcome filter(long rows, Refusal refusal = {})
{
    // Made before the counting starts, or the column's own allocation would be counted, and could
    // be the one refused.
    std::vector<double> column(rows, 1.0);
    char parameters[] = "(rq71m40_tx (emphasis 3) (Vreg 1))";
    long status = -1;
    const auto call = [&] {
        void* handle = nullptr;
        char* message = nullptr;
        status =
            AMI_Init(column.data(), rows, 0, 6e-12, 96e-12, parameters, nullptr, &handle, &message);
        AMI_Close(handle);
    };
    const int allocations = countAllocations(call, refusal);
    return {status, allocations};
}

GTEST_TEST(Transmitter, AllocationsDoNotGrowWithTheSamples)
{
    EXPECT_EQ(filter(500).allocations, filter(0).allocations);
}

GTEST_TEST(Transmitter, AnyAllocationThatFailsFailsTheCall)
{
    const Outcome unhindered = filter(4);
    ASSERT_EQ(unhindered.status, 1);
    ASSERT_GT(unhindered.allocations, 0);

    testing::internal::CaptureStdout(); // The tree parser's allocations report to the message log.
    // The unhindered count sets the range: a count of 3 gives three runs, which refuse request 0,
    // 1 and 2 alone.
    for (int refused = 0; refused < unhindered.allocations; ++refused)
        EXPECT_EQ(postedBy([&] { EXPECT_EQ(filter(4, {refused, refused}).status, 0); }),
                  "AMI_Init: out of memory\n");
    // Failures inside the loop were printed to the captured stream, so the log is shown again if
    // there were any.
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Memory allocation failed."), std::string::npos);
    EXPECT_FALSE(HasFailure()) << log;
}

} // namespace
