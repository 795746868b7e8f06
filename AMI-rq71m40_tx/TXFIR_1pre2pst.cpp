#include "AMI-rq71m40_tx/TXFIR_1pre2pst.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr double kGain = 1.05;
constexpr std::array<double, TXFIR_1pre2pst::kSettings> kPostCursor{
    0, -0.05555, -0.1111, -0.18889, -0.255555, -0.305555, -0.36665};

/// Passes a sample through a ring whose write position runs ahead of its read position.
double delay(double sample, std::vector<double>& line, int& write, int& read)
{
    const auto next = [&](int position) {
        return std::cmp_equal(position + 1, line.size()) ? 0 : position + 1;
    };
    line[std::exchange(write, next(write))] = sample;
    return line[std::exchange(read, next(read))];
}

} // namespace

bool TXFIR_1pre2pst::Initialize()
{
    const std::size_t bit = SamplesPerBit > 0 ? SamplesPerBit : 0;
    index_tx = 0;
    h0_array.assign(2 * bit, 0);
    h1_array.assign(3 * bit, 0);
    h0_Inpt = SamplesPerBit;
    h1_Inpt = 2 * SamplesPerBit;
    h0_Outpt = 0;
    h1_Outpt = 0;
    return true;
}

bool TXFIR_1pre2pst::Run()
{
    if (pst1 >= 0 && pst1 < kSettings)
        h1 = kPostCursor[pst1];
    // The driver's peak swing is fixed: what the post-cursor takes, the main tap gives up.
    h0 = 1 - std::abs(h1);

    h0_pr = delay(h0 * In * kGain, h0_array, h0_Inpt, h0_Outpt);
    h1_pr = delay(h1 * In * kGain, h1_array, h1_Inpt, h1_Outpt);
    // A column may hold more samples than an int can count.
    index_tx = static_cast<int>(static_cast<unsigned>(index_tx) + 1);
    return true;
}
