/*
 * Compares the resampling filter with a direct and slow statement of what it must compute. For a
 * grid of shapes, random whole-number signals run through the filter one firing at a time, and the
 * complete output must equal that of resample() exactly, without a tolerance. Shape carries the
 * four parameters to both sides. Bad parameters are tested apart, by the text that Setup posts.
 */
#include "Stelvane/Models/FIR.h"
#include "tests/Stelvane/ports.h"
#include "tests/support/posted.h"

#include <random>

namespace {

struct Shape {
    int taps;
    int interpolation;
    int decimation;
    int phase;
};

template <typename Filter>
void configure(Filter& filter, Shape shape)
{
    filter.m_iNumTaps = shape.taps;
    filter.Interpolation = shape.interpolation;
    filter.Decimation = shape.decimation;
    filter.DecimationPhase = shape.phase;
}

/// Small whole numbers, whose sums are exact in any order.
template <typename T>
std::vector<T> noise(int count)
{
    static std::minstd_rand random;
    // Gives -9 to 9; the cast comes before the subtraction because the remainder is unsigned and
    // would wrap below zero.
    const auto draw = [] { return static_cast<double>(random() % 19) - 9; };
    std::vector<T> values(count);
    for (T& value : values)
        if constexpr (std::is_same_v<T, double>)
            value = draw();
        else
            value = {draw(), draw()};
    return values;
}

/// The definition: insert zeros, convolve, and keep one sample in so many.
template <typename T>
std::vector<T> resample(const std::vector<T>& signal, const std::vector<T>& taps, Shape shape)
{
    std::vector<T> stuffed(signal.size() * shape.interpolation);
    for (std::size_t i = 0; i < signal.size(); ++i)
        stuffed[i * shape.interpolation] = signal[i];
    std::vector<T> kept;
    // With interpolation 3, decimation 2 and phase 1, two samples become six and those at 1, 3 and
    // 5 are kept.
    for (std::size_t t = shape.phase; t < stuffed.size(); t += shape.decimation) {
        T& sum = kept.emplace_back();
        // Stopping at n = t treats everything before the signal as zero.
        for (std::size_t n = 0; n < taps.size() && n <= t; ++n)
            sum += taps[n] * stuffed[t - n];
    }
    return kept;
}

template <typename T, bool Variant>
void expectTheDefinition(Shape shape)
{
    constexpr int kFirings = 60;
    std::vector<T> taps = noise<T>(shape.taps);
    Telvora::FIR<T, Variant> filter;
    filter.Taps = taps.data();
    configure(filter, shape);
    ASSERT_TRUE(filter.Setup());

    // The second pass shows that Initialize forgets the first.
    for (int pass = 0; pass < 2; ++pass) {
        // The rings hold exactly 60 firings, so nothing is overwritten before the comparison. They
        // also hold the whole signal from the start: looking back past its beginning would find
        // its end, where zeros are due.
        std::vector<T> signal = noise<T>(kFirings * shape.decimation);
        // Starts as noise, so that an output the filter fails to write does not pass for a zero.
        std::vector<T> result = noise<T>(kFirings * shape.interpolation);
        // Attaching after Setup keeps the rates that Setup gave the ports, and puts both rings
        // back at index 0 for the second pass.
        attach(filter.input, signal);
        attach(filter.output, result);
        ASSERT_TRUE(filter.Initialize());
        for (int i = 0; i < kFirings; ++i) {
            ASSERT_TRUE(filter.Run());
            // Run leaves the ports where they are; moving them on is the caller's part.
            filter.input.Advance();
            filter.output.Advance();
        }
        EXPECT_EQ(result, resample(signal, taps, shape))
            << shape.taps << " taps, " << shape.interpolation << '/' << shape.decimation
            << " at phase " << shape.phase;
    }
    EXPECT_TRUE(filter.Finalize());
}

GTEST_TEST(FIR, EqualsUpsamplingFilteringAndDecimating)
{
    // Includes fewer taps than the interpolation, as 1 against 7, where some outputs have no
    // sample under a tap and must be 0.
    for (const int taps : {1, 2, 5, 8, 27})
        for (const int interpolation : {1, 2, 3, 7})
            for (const int decimation : {1, 2, 5})
                for (int phase = 0; phase < decimation; ++phase) {
                    const Shape shape{taps, interpolation, decimation, phase};
                    expectTheDefinition<double, false>(shape);
                    expectTheDefinition<double, true>(shape);
                    expectTheDefinition<std::complex<double>, false>(shape);
                }
}

GTEST_TEST(FIR, ReportsEveryWrongParameter)
{
    // All faults are posted, not just the first. With everything zero the phase is reported too,
    // as 0 is not below a decimation of 0.
    const std::pair<Shape, const char*> cases[] = {
        {{0, 0, 0, 0},
         "There must be at least one Tap\nDecimation must be > 0\n"
         "DecimationPhase must be < Decimation ratio\nInterpolation must be > 0\n"},
        {{4, 1, 2, 2}, "DecimationPhase must be < Decimation ratio\n"},
        {{4, 1, 2, -1}, "DecimationPhase must be >= 0\n"},
    };
    for (const auto& [shape, messages] : cases) {
        Telvora::FIR<double, false> filter;
        configure(filter, shape);
        EXPECT_EQ(postedBy([&] { EXPECT_FALSE(filter.Setup()); }), messages);
        // A refused Setup must not have touched the rate of the port.
        EXPECT_EQ(filter.input.GetRate(), 1U);
    }
}

} // namespace
