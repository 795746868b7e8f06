/*
 * Exercises the small blocks that add, copy, select, generate and convert signals. The tests play
 * the part of the scheduler: they attach vectors to the ports, set the parameters, call Run and
 * look at the vectors. Outputs often start at 99, a value that no block should leave behind. Setup
 * comes before attach where a block sets the rates of its ports, since attach keeps the rate it
 * finds.
 */
#include "Stelvane/Models/Add.h"
#include "Stelvane/Models/ConstUnTimed.h"
#include "Stelvane/Models/Fork.h"
#include "Stelvane/Models/Mux.h"
#include "Stelvane/Models/TypeConverter.h"
#include "tests/Stelvane/ports.h"
#include "tests/support/posted.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace {

using namespace Telvora;
using Signal = CircularBuffer<double>;
using testing::ElementsAre;

GTEST_TEST(ForkAndAdd, AForkedSignalAddsUpAfreshInEveryFiring)
{
    Fork<Signal> fork;
    Add<double> add;
    std::vector in{1.5};
    std::vector out{99.0};
    attach(fork.input, in);
    attach(add.output, out);
    EXPECT_TRUE(fork.Run() && add.Run());
    EXPECT_EQ(out[0], 0) << "the sum of an empty bus";

    std::vector branches(3, std::vector{0.0});
    fork.output.Initialize(3);
    add.input.Initialize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        attach(fork.output[i], branches[i]);
        // Both ports share one vector, which makes the connection between the two blocks.
        attach(add.input[i], branches[i]);
    }
    // The second add.Run must give 3 * 1.5 = 4.5 again, not add to the earlier sum.
    EXPECT_TRUE(fork.Run() && add.Run() && add.Run());
    EXPECT_EQ(out[0], 4.5);
}

GTEST_TEST(Mux, PassesABlockOfTheSelectedInput)
{
    Mux<Signal> mux;
    mux.input.Initialize(2);
    mux.BlockSize = 0;
    EXPECT_EQ(postedBy([&] { EXPECT_FALSE(mux.Setup()); }), "BlockSize must be >= 1\n");

    mux.BlockSize = 3;
    ASSERT_TRUE(mux.Setup());
    EXPECT_EQ(mux.input[1].GetRate(), 3U);
    EXPECT_EQ(mux.output.GetRate(), 3U);

    std::vector<double> in{1, 2, 3, 4};
    std::vector<double> out(4);
    attach(mux.input[1], in, 2);
    attach(mux.output, out);
    mux.control = 1;
    EXPECT_TRUE(mux.Run());
    // The block of three starts at index 2 of the selected input and wraps to its front; the
    // fourth output lies outside the block and stays 0.
    EXPECT_THAT(out, ElementsAre(3, 4, 1, 0));
}

GTEST_TEST(Mux, NamesTheValidRangeOfItsControl)
{
    // Setup is left out, because the control is checked in Run, where its value may differ from
    // one firing to the next.
    const auto complaint = [](std::size_t inputs, int control) {
        Mux<Signal> mux;
        mux.input.Initialize(inputs);
        mux.control = control;
        return postedBy([&] { EXPECT_FALSE(mux.Run()); });
    };
    EXPECT_EQ(complaint(3, -1), "Control input signal value is equal to -1.  There are 3 inputs "
                                "connected.  The valid control input range is [0,2].\n");
    // The first value past the end, with the singular wording for one input.
    EXPECT_EQ(complaint(1, 1), "Control input signal value is equal to 1.  There is 1 input "
                               "connected.  The valid control input range is [0,0].\n");
}

GTEST_TEST(ConstUnTimed, GivesZerosForTheDelayAfterEveryInitialize)
{
    ConstUnTimed<double> source;
    std::vector out{99.0};
    attach(source.output, out);
    source.Value = 5;
    source.m_iInitialDelay = 2;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(source.Initialize());
        // Two zeros for the delay of 2, then the value; the second pass fails if Initialize does
        // not restart the count.
        for (const double expected : {0, 0, 5, 5}) {
            EXPECT_TRUE(source.Run());
            EXPECT_EQ(out[0], expected);
        }
    }
    source.m_iInitialDelay = -1;
    EXPECT_EQ(postedBy([&] { EXPECT_FALSE(source.Initialize()); }), "InitialDelay must be >= 0\n");
}

GTEST_TEST(TypeConverter, RoundsHalvesAwayFromZeroAndSaturates)
{
    // The double just below 0.5 gives 1, because adding 0.5 to it yields exactly 1.0. 4294967297
    // is 2^32 + 1, which would come out as 1 if the high bits were merely dropped. Not-a-number
    // maps to INT_MIN.
    const std::pair<double, int> cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.4, 0},
        {0.49999999999999994, 1},
        {4294967297.0, INT_MAX},
        {-1e300, INT_MIN},
        {HUGE_VAL, INT_MAX},
        {std::nan(""), INT_MIN},
    };
    ScalarToScalar<Signal, CircularBuffer<int>, TypeConverterRound> converter;
    for (const auto& [value, rounded] : cases) {
        std::vector in{value};
        std::vector out{99};
        attach(converter.input, in);
        attach(converter.output, out);
        EXPECT_TRUE(converter.Run());
        EXPECT_EQ(out[0], rounded) << value;
    }
}

} // namespace
