// The checked allocation itself, when the heap refuses it.

#include "IbisParser/common/memory.h"
#include "tests/exhaustion/scarce_heap.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

constexpr Refusal kFirst{0, 0};

GTEST_TEST(Memory, ARefusedBlockIsReportedWithItsSizeAndLeavesANullPointer)
{
    void* block = nullptr;
    int result = -1;
    expectSame(
        messagesOf([&] { countAllocations([&] { result = CMN_malloc(&block, 32); }, kFirst); }),
        {E(1906, "Memory allocation failed.  This request 32.")});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(block, nullptr);

    // The old block is freed, not lost: the sanitizer build would find it.
    ASSERT_TRUE(CMN_malloc(&block, 16));
    expectSame(
        messagesOf([&] { countAllocations([&] { result = CMN_realloc(&block, 64); }, kFirst); }),
        {E(1907, "Memory reallocation failed.  This request 64.")});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(block, nullptr);
}

} // namespace
