/*
 * Pins down the index arithmetic of a ring laid over a plain block of memory. Items are addressed
 * relative to the current index and wrap at the size of the ring, and Advance moves that index on
 * by the rate. The tests start rings near the end of small vectors and then look at the vectors
 * themselves, so a wrong wrap shows up as a wrong element.
 */
#include "tests/Stelvane/ports.h"

#include <gmock/gmock.h>

#include <complex>

namespace {

using Telvora::CircularBuffer;
using testing::ElementsAre;

GTEST_TEST(CircularBuffer, RateRaisesTheHistoryDepthButNeverLowersIt)
{
    CircularBuffer<double> ring;
    EXPECT_EQ(ring.GetRate(), 1U);
    EXPECT_EQ(ring.GetHistoryDepth(), 1U);
    ring.SetRate(3);
    ring.SetRate(2);
    EXPECT_EQ(ring.GetRate(), 2U);
    EXPECT_EQ(ring.GetHistoryDepth(), 3U);
}

GTEST_TEST(CircularBuffer, ItemsWrapAndAdvanceByTheRate)
{
    std::vector memory{10, 11, 12, 13, 14};
    CircularBuffer<int> ring;
    ring.SetBuffer(memory.data(), memory.size(), 3, 3);
    // From index 3 in five items, ring[2] is memory[5 % 5] = 10 and ring[4] is memory[7 % 5] = 12.
    EXPECT_THAT((std::vector{ring[0], ring[1], ring[2], ring[4]}), ElementsAre(13, 14, 10, 12));
    ring.Advance();
    EXPECT_EQ(ring.GetCurrentIndex(), 1U);
    // The index is now (3 + 3) % 5 = 1, so offset 3 is memory[4] and the second zero wraps to
    // memory[0].
    EXPECT_TRUE(ring.Zero(3, 2, nullptr));
    EXPECT_THAT(memory, ElementsAre(0, 11, 12, 13, 0));
}

GTEST_TEST(CircularBuffer, CopiesBetweenRingsWhereverEachWraps)
{
    std::vector sourceMemory{1, 2, 3, 4, 5};
    for (std::size_t from = 0; from < 5; ++from)
        for (std::size_t to = 0; to < 4; ++to)
            for (std::size_t count = 0; count <= 4; ++count) {
                std::vector<int> targetMemory(4);
                CircularBuffer<int> source;
                CircularBuffer<int> target;
                attach(source, sourceMemory, 3);
                attach(target, targetMemory, 1);
                source.Copy(from, &target, to, count);

                std::vector<int> expected(4);
                // For from 4, to 3 and count 4, the items 3, 4, 5, 1 land on target indices 0 to
                // 3: the source wraps midway, the target does not.
                for (std::size_t i = 0; i < count; ++i)
                    expected[(1 + to + i) % 4] = sourceMemory[(3 + from + i) % 5];
                EXPECT_EQ(targetMemory, expected) << from << ' ' << to << ' ' << count;
            }
}

GTEST_TEST(CircularBuffer, ExchangesItemsWithPlainArraysAcrossTheWrap)
{
    std::vector<int> memory(4);
    CircularBuffer<int> ring;
    ring.SetBuffer(memory.data(), memory.size(), 2, 3);
    ring.Write(std::vector{1, 2}.data());
    ring.CopyFrom(2, std::vector{3, 4}.data(), 2);
    // Write starts at index 3 and wraps to 0; offset 2 is then memory[(3 + 2) % 4], which is
    // memory[1].
    EXPECT_THAT(memory, ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(ring.GetReadPtr(), &memory[3]);

    std::vector<int> items(3);
    ring.Copy(0, items.data(), items.size());
    EXPECT_THAT(items, ElementsAre(1, 2, 3));

    std::vector larger(5, -1);
    ring.ResizeMemory(larger.size(), true, larger.data());
    // The current item moves to the front of the new memory, and the item beyond the old four is
    // cleared from -1 to 0.
    EXPECT_THAT(larger, ElementsAre(1, 2, 3, 4, 0));
    ring.Advance();
    ring.Initialize();
    EXPECT_THAT(larger, testing::Each(0));
    EXPECT_EQ(ring.GetWritePtr(), larger.data());
}

GTEST_TEST(CircularBuffer, FreesTheGivenMemoryOrElseItsOwn)
{
    CircularBuffer<std::complex<double>> ring;
    ring.SetBuffer(ring.AllocateMemory(3), 3, 1, 2);
    ring.DeallocateMemory(ring.AllocateMemory(2));
    // Freeing another block leaves the ring usable; this reads memory[(2 + 1) % 3], still zero
    // from its allocation.
    EXPECT_EQ(ring[1], std::complex<double>());

    ring.DeallocateMemory(nullptr);
    EXPECT_EQ(ring.GetBufferMemory(), nullptr);
    EXPECT_EQ(ring.GetSize(), 0U);
    EXPECT_EQ(ring.GetCurrentIndex(), 0U);
}

GTEST_TEST(CircularBufferBus, KeepsItsBuffersUntilItsSizeChanges)
{
    Telvora::CircularBufferBusT<CircularBuffer<double>> bus;
    bus.Initialize(3);
    bus[1].SetRate(4);
    bus.Initialize(3);
    EXPECT_EQ(bus.Get(1)->GetRate(), 4U);
    bus.Initialize(2);
    // A new size replaces even the buffers whose indices remain, so the rate of 4 is gone.
    EXPECT_EQ(bus.Get(1)->GetRate(), 1U);
    bus.Initialize(0);
    EXPECT_EQ(bus.GetSize(), 0U);
    EXPECT_EQ(bus.begin(), nullptr);
}

} // namespace
