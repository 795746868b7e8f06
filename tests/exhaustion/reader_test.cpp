// Every allocation of a whole check is made to fail in turn, on every sample of the repository.

#include "IbisParser/syntax/ibis_record.h"
#include "tests/exhaustion/scarce_heap.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using namespace support;

std::uint64_t failuresSoFar()
{
    std::uint64_t bugs = 0;
    std::uint64_t errors = 0;
    ERRLOG_GetCounts(&bugs, &errors, nullptr);
    return bugs + errors;
}

/// The sample must pass while there is memory, and fail whenever there is not.
void exhaust(const Sample& sample)
{
    SCOPED_TRACE(sample.name());
    const Folder folder(sample);
    const std::string path = folder.pathOf(sample.name());
    const std::function<void()> checkFile = [&path, type = sample.type()] {
        // A careless host, which goes on after a read that failed.
        if (INIT()) {
            PARSE(path.c_str(), type);
            TEST(type, 0);
            FINI();
        }
    };

    int allocations = 0;
    expectSame(messagesOf([&] { allocations = countAllocations(checkFile); }), {});
    ASSERT_GT(allocations, 0);

    const Setting quiet(PARSE_SuppressBanners, 1);
    // One log for all the runs: making a file for each would take longer than the runs do.
    logTextOf([&] {
        for (int first = 0; first < allocations; ++first)
            for (const int last : {first, std::numeric_limits<int>::max()}) {
                const std::uint64_t before = failuresSoFar();
                countAllocations(checkFile, {first, last});
                ASSERT_GT(failuresSoFar(), before) << "allocations " << first << " to " << last;
                ASSERT_EQ(gpIbis, nullptr);
                ASSERT_EQ(gsBuffer, nullptr);
            }
    });
}

GTEST_TEST(Reader, AnyAllocationThatFailsFailsTheFile)
{
    exhaust(repositoryFile("examples/rq71m40_tx.ami"));
    exhaust(repositoryFile("examples/rq71m40_tx.ibs").beside("rq71m40_tx_x64.so", ""));

    const std::filesystem::path samples = std::filesystem::path(SOURCE_DIR) / "tests/samples";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(samples))
        if (const auto extension = entry.path().extension();
            extension == ".ibs" || extension == ".pkg" || extension == ".ebd")
            exhaust(repositoryFile(entry.path().string()));
}

GTEST_TEST(Reader, SoItDoesWhereLinesAreLong)
{
    // Only a line beyond the limit of IBIS takes memory to read and to split.
    const Setting any(PARSE_AllowAnyLineLength, 1);
    const std::string zeros(200, '0');
    exhaust(valid()
                .replace("R_pkg 0.1", "R_pkg 0.1" + zeros)
                .replace("Vmeas = 1.5", "Vmeas = 1.5" + zeros)
                .replace("6 120m", "6 " + zeros + "120m")
                .replace("0.9/0.6n", "0.9" + zeros + "/0.6n"));
}

} // namespace
