// What the multiplexer's own tests cannot reach through the block.

#include "Ofdm/OFDM_SubcarrierMapper.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using Mapper = OFDM_SubcarrierMapper;
using Ints = std::vector<int>;
using testing::ElementsAre;

GTEST_TEST(SubcarrierMapper, PlacesIndexesOnBins)
{
    using enum Mapper::MapResult;
    constexpr int kList = 0;
    constexpr int kRanges = Mapper::kIndexRanges;
    const struct {
        const char* name;
        bool centred;
        int type;
        Ints indexes; // of two symbols with two carriers each, in a DFT of 8
        Mapper::MapResult result;
        Ints map;
    } cases[] = {
        {"the edges, centred", true, kList, {-4, 3, 0, -1}, Ok, {0, 7, 12, 11}},
        {"the edges, natural", false, kList, {-4, 3, 0, -1}, Ok, {4, 3, 8, 15}},
        {"an unknown type is a list", true, 7, {0, 1, 2, 3}, Ok, {4, 5, 14, 15}},
        {"natural order aliases", false, kList, {8, -8, INT_MAX, -16}, Ok, {0, 0, 15, 8}},
        {"above the band", true, kList, {0, 0, 0, 4}, OutOfRange},
        {"below the band", true, kList, {-5, 0, 0, 0}, OutOfRange},
        {"far above the band", true, kList, {INT_MAX, 0, 0, 0}, OutOfRange},
        {"below -N, natural", false, kList, {0, -9, 0, 0}, OutOfRange},
        {"a short list", true, kList, {0, 1, 2}, CountMismatch},
        {"the count is checked first", true, kList, {9, 9, 9, 9, 9}, CountMismatch},
        {"starts, then ends", true, kRanges, {-2, 1, -1, 2}, Ok, {2, 3, 13, 14}},
        {"a range across symbols", false, kRanges, {-2, 1}, Ok, {6, 7, 8, 9}},
        {"an odd last number", true, kRanges, {-2, 1, -1, 2, 3}, Ok, {2, 3, 13, 14}},
        {"a backward range is empty", true, kRanges, {3, 0, -3, 3}, Ok, {4, 5, 14, 15}},
        {"up to the largest int", false, kRanges, {INT_MAX - 3, INT_MAX}, Ok, {4, 5, 14, 15}},
        {"a carrier too many", true, kRanges, {-2, 1, -1, 3}, CountMismatch},
        {"a carrier too few", true, kRanges, {-2, 1, -1, 1}, CountMismatch},
        {"2^32 + 4 carriers", true, kRanges, {INT_MIN, 0, INT_MAX, 3}, CountMismatch},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Ints map;
        EXPECT_EQ(
            Mapper::MapCarrierIndex(8, 4, row.centred, Ints{2, 2}, row.type, row.indexes, map),
            row.result);
        if (row.result == Ok) {
            EXPECT_EQ(map, row.map);
        }
    }
}

GTEST_TEST(SubcarrierMapper, FindsCommonMultiplesAndDivisors)
{
    EXPECT_EQ(Mapper::Lcm(4, 6), 12);
    EXPECT_EQ(Mapper::Lcm(0, 5), 5);
    EXPECT_EQ(Mapper::Lcm(-4, 6), -12);
    EXPECT_EQ(Mapper::Lcm(65536, 65537), 4'295'032'832);
    EXPECT_EQ(Mapper::Gcd(-12, 18), 6);
    EXPECT_EQ(Mapper::Gcd(0, 5), 5);
    EXPECT_EQ(Mapper::Gcd(5, 0), 0);
}

GTEST_TEST(SubcarrierMapper, MovesAFrameThroughItsOwnBuffers)
{
    const Ints carriers{2};
    const Ints indexes{1, -2};
    const Mapper::Pattern patterns[] = {{}, {carriers, 0, indexes}};
    Mapper mapper;
    mapper.SetDFTSize(4);
    mapper.SetNumInput(2);
    mapper.SetConnectedBranches({false, true});
    mapper.SetOversamplingExponent(0);
    ASSERT_EQ(mapper.SetupBranches(patterns), Mapper::SetupResult::Ok);
    mapper.SetEVMRefEnabled(false);
    // An empty pattern would be refused if the reference were enabled.
    EXPECT_EQ(mapper.SetupEVMRef({}), Mapper::SetupResult::Ok);

    Mapper::Buffers& buffers = mapper.GetBuffers();
    mapper.PrepareBuffers(true);
    ASSERT_THAT(buffers.branches, ElementsAre(ElementsAre(), ElementsAre(0.0, 0.0)));
    buffers.branches[1] = {10, 20};
    mapper.MapBuffers();
    EXPECT_THAT(buffers.frame, ElementsAre(0.0, 10.0, 20.0, 0.0));
    EXPECT_THAT(buffers.reference, ElementsAre(20.0, 10.0));

    mapper.PrepareBuffers(false);
    mapper.MapBuffers();
    EXPECT_TRUE(buffers.branches.empty() && buffers.frame.empty() && buffers.reference.empty());
}

} // namespace
