// The stand-in data keeps everything that is known of the chip's responses.

#include "tests/AMI-rq71m40_tx/response_file.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Column 0 holds multiples of this step, rounded to eight digits: 3 steps are 1.73611875e-11 and
// are stored as 1.7361188e-11.
constexpr double kStep = 5.7870625e-12;

ResponseFile standIn()
{
    return readResponses(SOURCE_DIR "/AMI-rq71m40_tx/data/responses.csv");
}

GTEST_TEST(StandInData, HoldsTheKnownPointsExactly)
{
    const ResponseFile t = standIn();
    // The lookup uses at(), so a column that is too short throws instead of reading past its end.
    const auto at = [&](int column, std::initializer_list<int> points) {
        std::vector<double> values;
        for (const int point : points)
            values.push_back(t[column].at(point));
        return values;
    };
    EXPECT_THAT(at(0, {0, 1, 3, 5, 79}),
                ElementsAre(0, kStep, 1.7361188e-11, 2.8935313e-11, 4.5717794e-10));
    EXPECT_THAT(at(1, {0, 1, 14, 29, 79}),
                ElementsAre(217526910, -405969070, 33016941000, -12013053000, 1614162100));
    EXPECT_THAT(at(3, {0, 1, 14, 29, 79}),
                ElementsAre(53794086, -699600510, 46176751000, -13216341000, 1584205000));
    EXPECT_THAT(at(9, {0, 1, 15, 31, 79}),
                ElementsAre(480061240, -433102050, 65214284000, -13550619000, 54000816));
    EXPECT_EQ(t[3], t[6]);
    // A set drops duplicates, so the nine columns from 1 to 9 leave eight, columns 3 and 6 being
    // equal.
    EXPECT_EQ(std::set(t.begin() + 1, t.end()).size(), 8U);
}

GTEST_TEST(StandInData, HasTheShapeOfTheChipsResponses)
{
    const ResponseFile t = standIn();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(t[n].size(), 80U);
        // With equal values this picks the first minimum and the last maximum. The peak at point
        // 14 or 15 lies about 81 to 87 ps after the start.
        const auto [minimum, peak] = std::ranges::minmax_element(t[n]);
        EXPECT_THAT(peak - t[n].begin(), AllOf(Ge(14), Le(15)));
        EXPECT_THAT(minimum - t[n].begin(), AllOf(Ge(29), Le(31)));
        // The sum times the step approximates the area under the response, which is its gain for a
        // constant input.
        EXPECT_THAT(std::reduce(t[n].begin(), t[n].end()) * kStep, AllOf(Ge(0.81), Le(1.20)));
    }
}

} // namespace
