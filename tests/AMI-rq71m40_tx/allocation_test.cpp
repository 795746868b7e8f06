// The transmitter on a heap that counts its allocations and can refuse one of them. It takes over
// operator new, and the linker sends it the C allocations of the tree parser, so this is a program
// of its own. The sanitizer build finds whatever a failure leaks.

#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"
#include "tests/support/posted.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace {

constexpr int kNever = -1;
int gAllocations = 0;
int gRefused = kNever;

bool granted()
{
    return gAllocations++ != gRefused;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" void* __real_calloc(std::size_t count, std::size_t size);
extern "C" void* __wrap_calloc(std::size_t count, std::size_t size)
{
    return granted() ? __real_calloc(count, size) : nullptr;
}
// NOLINTEND(bugprone-reserved-identifier)

// Not inlined, or GCC would warn of malloc being paired with delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return granted() ? std::malloc(size) : nullptr;
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    operator delete(block);
}

namespace {

struct Outcome {
    long status;
    int allocations;
};

Outcome filter(long rows, int refused = kNever)
{
    std::vector<double> column(rows, 1.0);
    char parameters[] = "(rq71m40_tx (emphasis 3) (Vreg 1))";
    void* handle = nullptr;
    char* message = nullptr;

    gAllocations = 0;
    gRefused = refused;
    const long status =
        AMI_Init(column.data(), rows, 0, 6e-12, 96e-12, parameters, nullptr, &handle, &message);
    gRefused = kNever;
    AMI_Close(handle);
    return {status, gAllocations};
}

GTEST_TEST(Allocation, DoesNotGrowWithTheSamples)
{
    EXPECT_EQ(filter(500).allocations, filter(0).allocations);
}

GTEST_TEST(Allocation, AnyOneThatFailsFailsTheCall)
{
    const Outcome unhindered = filter(4);
    ASSERT_EQ(unhindered.status, 1);
    ASSERT_GT(unhindered.allocations, 0);

    testing::internal::CaptureStdout(); // The tree parser's allocations report to the message log.
    for (int refused = 0; refused < unhindered.allocations; ++refused)
        EXPECT_EQ(postedBy([&] { EXPECT_EQ(filter(4, refused).status, 0); }),
                  "AMI_Init: out of memory\n");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Memory allocation failed."), std::string::npos);
    EXPECT_FALSE(HasFailure()) << log;
}

} // namespace
