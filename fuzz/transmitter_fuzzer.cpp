// AMI_Init on any parameter string and any numbers. The numbers come from the end of the input.

#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

/// Any double at all now and then; mostly one for which the filters are built and run.
double anyTime(FuzzedDataProvider& input, double from, double to)
{
    if (input.ConsumeIntegral<std::uint8_t>() >= 192)
        return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    return input.ConsumeFloatingPointInRange(from, to);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const long rows = input.ConsumeIntegralInRange(-1L, 24L);
    const long aggressors = input.ConsumeIntegralInRange(-2L, 1L);
    const double sampleInterval = anyTime(input, 3e-12, 3e-10);
    const double bitTime = anyTime(input, 3e-11, 3e-10);
    std::string parameters = input.ConsumeRemainingBytesAsString();

    const std::vector<double> given(std::max(rows, 0L) * std::max(aggressors + 1, 0L), 1.0);
    std::vector<double> matrix = given;
    void* handle = nullptr;
    char* message = nullptr;
    const long status = AMI_Init(matrix.data(), rows, aggressors, sampleInterval, bitTime,
                                 parameters.data(), nullptr, &handle, &message);

    // A success gives numbers. A failure says so, and leaves the samples alone.
    const bool sound =
        status == 1 ? std::ranges::all_of(matrix, [](double x) { return std::isfinite(x); })
                    : status == 0 && matrix == given && message && std::strstr(message, "Error");
    if (!sound)
        std::abort();
    AMI_Close(handle);
    return 0;
}
