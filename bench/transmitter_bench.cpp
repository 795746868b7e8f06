// A whole AMI_Init, nine filters on every sample, against the nine plain convolutions alone.
// The argument is the number of samples per bit.

#include "examples/host/ami_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kSamples = 16384;
constexpr int kFilters = 9;
constexpr double kBitTime = 1 / 10.8e9;
constexpr double kResponseLength = 4.5717794e-10;

std::vector<double> noise(std::size_t count)
{
    // The generator outlives the call, so each call goes on with the sequence and the nine filters
    // differ.
    static std::minstd_rand random;
    std::uniform_real_distribution<double> uniform(-1, 1);
    std::vector<double> values(count);
    std::ranges::generate(values, [&] { return uniform(random); });
    return values;
}

double sampleInterval(const benchmark::State& state)
{
    return kBitTime / static_cast<double>(state.range(0));
}

void AmiInit(benchmark::State& state)
{
    const host::AmiModel model(LIBRARY);
    const std::vector<double> channel = noise(kSamples);
    std::vector<double> column;
    for ([[maybe_unused]] const auto iteration : state) {
        // The model writes its result over the column, so without a fresh copy each pass would
        // filter the output of the one before.
        column = channel;
        const auto result = model.filter(column, 0, sampleInterval(state), kBitTime,
                                         "(rq71m40_tx (emphasis 3) (Vreg 1) (corner 1))");
        if (result.status != 1) {
            state.SkipWithError(result.message.c_str());
            break;
        }
    }
}

void NinePlainConvolutions(benchmark::State& state)
{
    // The whole sample intervals within the response, and one more for the tap at time zero: 159
    // taps at 32 samples per bit, 633 at 128.
    const auto tapCount = static_cast<std::size_t>(kResponseLength / sampleInterval(state)) + 1;
    std::vector<std::vector<double>> filters(kFilters);
    std::ranges::generate(filters, [&] { return noise(tapCount); });
    // With a history before the first sample, the inner loop needs no bounds.
    const std::vector<double> signal = noise(tapCount + kSamples);
    std::vector<double> result(kSamples);

    for ([[maybe_unused]] const auto iteration : state)
        for (const std::vector<double>& taps : filters) {
            for (std::size_t n = 0; n < kSamples; ++n) {
                double sum = 0;
                for (std::size_t j = 0; j < tapCount; ++j)
                    sum += taps[j] * signal[tapCount + n - j];
                // The index into the signal ran from 1, at the first sample and last tap, to
                // tapCount + kSamples - 1, its last element.
                result[n] = sum;
            }
            // Nothing reads the sums, so without these two the compiler could drop the work.
            benchmark::DoNotOptimize(result.data());
            benchmark::ClobberMemory();
        }
}

// Both benchmarks take the same arguments, so that their times can be compared pair by pair.
BENCHMARK(AmiInit)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(NinePlainConvolutions)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
