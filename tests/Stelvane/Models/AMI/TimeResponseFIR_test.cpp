/*
 * Turns a sampled impulse or step response into filter taps on an even grid of 1 / SampleRate.
 * Response.taps() lends its vectors to a filter, runs Setup and copies the taps out before the
 * filter goes. Setup also rewrites the caller's time stamps so that they start at zero, which is
 * why taps() is not const and why some tests look at the times afterwards. Failures are checked
 * through the text that Setup posts.
 */
#include "Stelvane/Models/AMI/TimeResponseFIR.h"
#include "tests/support/comma_locale.h"
#include "tests/support/posted.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using Telvora::TimeResponseFIR;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Values = std::vector<double>;

constexpr auto kImpulse = TimeResponseFIR::eImpulseResponse;
constexpr auto kStep = TimeResponseFIR::eStepResponse;

struct Response {
    TimeResponseFIR::ResponseTypeE type;
    Values times;
    Values values;
    double rate;

    /// The taps, or none when Setup fails.
    Values taps()
    {
        TimeResponseFIR filter;
        filter.ResponseType = type;
        filter.m_pdTimeStamps = times.data();
        filter.m_iNumTimeStamps = static_cast<int>(times.size());
        filter.m_pdResponse = values.data();
        filter.m_iNumResponse = static_cast<int>(values.size());
        filter.SampleRate = rate;
        return filter.Setup() ? Values(filter.Taps, filter.Taps + filter.m_iNumTaps) : Values();
    }
};

GTEST_TEST(TimeResponseFIR, TakesValuesOnTheGridAsTheyAre)
{
    Response response{kImpulse, {7, 7.5, 8, 8.5}, {0.1, -0.7, 0.3, 1e-9}, 2};
    // Taps are the values divided by the rate, as 0.1 / 2 = 0.05, so that their sum approximates
    // the integral of the response.
    EXPECT_THAT(response.taps(), ElementsAre(0.05, -0.35, 0.15, 0.5e-9));
    EXPECT_THAT(response.times, ElementsAre(0, 0.5, 1, 1.5));
}

GTEST_TEST(TimeResponseFIR, ReproducesACubicImpulseAndAQuadraticStepFromUnevenStamps)
{
    const Values times{2, 2.3, 3.1, 3.2, 4.5, 5.05};
    Response impulse{kImpulse, times, {}, 10};
    Response step{kStep, times, {}, 10};
    const auto cubic = [](double t) { return ((t - 4) * t + 2) * t - 1; };
    for (const double t : times) {
        impulse.values.push_back(cubic(t));
        step.values.push_back(3 * t * t - t);
    }

    Values cubicTaps;
    Values slopeTaps;
    // The stamps span 3.05, which at rate 10 leaves room for grid steps 0 to 30; the last tap lies
    // at 5.0, short of the last stamp.
    for (int k = 0; k <= 30; ++k) {
        const double t = 2 + k / 10.0;
        cubicTaps.push_back(cubic(t) / 10);
        // The slope of 3t² - t is 6t - 1, divided by the rate like an impulse value.
        slopeTaps.push_back((6 * t - 1) / 10);
    }
    EXPECT_THAT(impulse.taps(), Pointwise(DoubleNear(1e-12), cubicTaps));
    EXPECT_THAT(step.taps(), Pointwise(DoubleNear(1e-12), slopeTaps));
}

GTEST_TEST(TimeResponseFIR, DifferentiatesAStepAroundTheNextStampAndNeverUsesTheLast)
{
    // The quadratic through the first three points is t(t - 1), the next one 2 - (t - 3)(t - 2).
    Response step{kStep, {0, 1, 2, 3, 4}, {0, 0, 2, 2, 1e9}, 1};
    // The slope is 2t - 1 at times 0 and 1, then 5 - 2t at 2, 3 and 4. The second curve is kept to
    // the end, so the 1e9 has no effect.
    EXPECT_THAT(step.taps(), ElementsAre(-1, 1, 1, -1, -3));
}

GTEST_TEST(TimeResponseFIR, ReportsTheFirstFaultOnly)
{
    const Values three{0, 1, 2};
    const Values four{0, 1, 2, 3};
    const std::string tooMany =
        "SampleRate is too high: the response would need more than 1048576 taps";
    // Most rows hold several faults, and the message shows which check comes first: the type and
    // the number of values, then matching counts, then the rate, then the order of the stamps.
    // Four time units at 2^18 make 2^20 steps, and the tap at time zero takes that one over the
    // limit. In the last row 1e10 / 1e-300 overflows a double.
    const std::pair<Response, std::string> cases[] = {
        {{kImpulse, four, three, 0},
         "At least 4 response coefficients are required for input impulse response"},
        {{kStep, four, three, 0},
         "At least 4 response coefficients are required for input step response"},
        {{TimeResponseFIR::ResponseTypeE{2}, three, three, 1},
         "Inavlid ResponseType is specified, it can be either Impulse Response or Step Response"},
        {{kStep, three, four, 0},
         "Number of coefficients in response must be same as the number of values in time stamps"},
        {{kStep, {3, 2, 1, 0}, four, 0}, "SampleRate must be > 0.0"},
        {{kStep, four, four, std::nan("")}, "SampleRate must be > 0.0"},
        {{kImpulse, {0, 1, 2, 4}, four, 1 << 18}, tooMany},
        {{kImpulse, four, four, HUGE_VAL}, tooMany},
        {{kImpulse, four, {1e10, 0, 0, 0}, 1e-300},
         "SampleRate is too low: the response taps would not be finite numbers"},
    };
    // Copied row by row, since taps() may change the times.
    for (auto row : cases)
        EXPECT_EQ(postedBy([&] { EXPECT_EQ(row.first.taps(), Values()); }), row.second + '\n');
}

GTEST_TEST(TimeResponseFIR, QuotesStampsThatDoNotAscendAlikeInEveryLocale)
{
    const CommaLocale locale;
    Response response{kImpulse, {5e-12, 6.5e-12, 6.5e-12, 7e-12}, {0, 0, 0, 0}, 1e12};
    EXPECT_EQ(postedBy([&] { EXPECT_EQ(response.taps(), Values()); }),
              "ResponseTimeStamps[3] = 6.5e-12  <= ResponseTimeStamps[2] = 6.5e-12. Time stamps "
              "must be in non-repeating ascending order.\n");
    // Stamps are shifted while they are checked, so those up to the faulty one have moved and the
    // last has not. The message counts stamps from 1 and quotes them unshifted.
    EXPECT_THAT(response.times, Pointwise(DoubleNear(1e-24), Values{0, 1.5e-12, 1.5e-12, 7e-12}));
}

} // namespace
