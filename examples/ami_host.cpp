// A stand-in for a channel simulator: loads the model, passes the impulse response of a lossy
// channel through it, and prints the cursors of the resulting pulse response.

#include "examples/host/ami_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <vector>

namespace {

constexpr double kBitTime = 1 / 10.8e9;
constexpr std::size_t kSamplesPerBit = 32;
constexpr double kSampleInterval = kBitTime / kSamplesPerBit;
constexpr std::size_t kSamples = 64 * kSamplesPerBit;
constexpr double kLossAtNyquist = 20; // dB
constexpr std::size_t kPostCursors = 3;

/// The impulse response, in 1/s, of a line whose loss grows with the root of frequency, as the
/// skin effect makes it: H(s) = exp(-sqrt(s * tau)), whose step response is erfc(sqrt(tau / 4t)).
std::vector<double> lossyChannel()
{
    const double nepers = kLossAtNyquist * std::numbers::ln10 / 20;
    const double tau = 2 * nepers * nepers * kBitTime / std::numbers::pi;

    std::vector<double> impulse(kSamples);
    double time = 0;
    double previousStep = 0;
    for (double& sample : impulse) {
        time += kSampleInterval;
        const double step = std::erfc(std::sqrt(tau / (4 * time)));
        sample = (step - previousStep) / kSampleInterval;
        previousStep = step;
    }
    return impulse;
}

/// The response to one bit of one volt.
std::vector<double> pulseResponse(const std::vector<double>& impulse)
{
    std::vector<double> pulse(impulse.size());
    for (std::size_t n = 0; n < pulse.size(); ++n)
        for (std::size_t k = 0; k < kSamplesPerBit && k <= n; ++k)
            pulse[n] += impulse[n - k] * kSampleInterval;
    return pulse;
}

void printCursors(const std::vector<double>& pulse)
{
    const std::size_t peak = std::ranges::max_element(pulse) - pulse.begin();
    std::printf("  main %.4f V", pulse[peak]);
    for (std::size_t bit = 1; bit <= kPostCursors; ++bit)
        std::printf("  post%zu %+.4f V", bit, pulse.at(peak + bit * kSamplesPerBit));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: ami_host LIBRARY '(rq71m40_tx (emphasis 3) (Vreg 2) (corner 2))'\n",
                   stderr);
        return 2;
    }
    try {
        const host::AmiModel model(argv[1]);
        std::vector<double> impulse = lossyChannel();
        const auto [status, message] = model.filter(impulse, 0, kSampleInterval, kBitTime, argv[2]);

        std::printf("status %ld", status);
        if (status == 1)
            printCursors(pulseResponse(impulse));
        std::printf("\n");
        if (!message.empty())
            std::printf("message: %s\n", message.c_str());
        return status == 1 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ami_host: %s\n", failure.what());
        return 2;
    }
}
