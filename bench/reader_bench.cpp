// A whole check, INIT to FINI. Each benchmark times two jobs in turns, and reports their ratio.

#include "IbisParser/IbisParser.h"
#include "bench/ibis_files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class GeneratedFile {
public:
    explicit GeneratedFile(const Shape& shape) { writeComponentFile(path_, shape); }
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;
    ~GeneratedFile() { fs::remove(path_); }

    double megabytes() const { return static_cast<double>(fs::file_size(path_)) / 1e6; }

    void check() const
    {
        static std::FILE* const nowhere = std::fopen("/dev/null", "w");
        ERRLOG_SetOutputFile(nowhere);
        PARSE_SuppressBanners(1);
        if (INIT() && PARSE(path_.c_str(), FILE_TYPE_IBS))
            TEST(FILE_TYPE_IBS, 0);
        FINI();

        std::uint64_t bugs = 0, errors = 0, warnings = 0;
        ERRLOG_GetCounts(&bugs, &errors, &warnings);
        if (bugs + errors + warnings != 0)
            throw std::runtime_error(path_.string() + " does not pass");
    }

    /// The least that any reader would have to do.
    void readNumbers() const
    {
        std::FILE* in = std::fopen(path_.c_str(), "r");
        double sum = 0;
        for (char line[1024]; std::fgets(line, sizeof line, in);)
            for (char* word = std::strtok(line, " \n"); word; word = std::strtok(nullptr, " \n"))
                sum += std::strtod(word, nullptr);
        std::fclose(in);
        benchmark::DoNotOptimize(sum);
    }

private:
    static inline int count_ = 0;
    const fs::path path_ = fs::temp_directory_path() / ("bench" + std::to_string(getpid()) + '_' +
                                                        std::to_string(count_++) + ".ibs");
};

double secondsOf(const auto& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// "ratio" is for a process whose heap has its pages already, and the time that the benchmark shows
/// is that of `job` there. In "cold", each job first has to get its pages from the system.
void reportRatio(benchmark::State& state, const auto& job, const auto& yardstick)
{
    // Or the allocator would decide, job by job, which of the two it is.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    std::vector<double> ratios;
    std::vector<double> coldRatios;
    for ([[maybe_unused]] const auto iteration : state) {
        malloc_trim(0);
        const double coldYardstick = secondsOf(yardstick);
        malloc_trim(0);
        coldRatios.push_back(secondsOf(job) / coldYardstick);

        const double seconds = secondsOf(job);
        state.SetIterationTime(seconds);
        ratios.push_back(seconds / secondsOf(yardstick));
    }
    state.counters["ratio"] = medianOf(ratios);
    state.counters["cold"] = medianOf(coldRatios);
}

/// Of the whole process, this program included, while it checks the file.
double peakMegabytes(const GeneratedFile& file)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
    file.check();
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

void reportSizes(benchmark::State& state, const GeneratedFile& file)
{
    state.counters["file_MB"] = file.megabytes();
    state.counters["peak_MB"] = peakMegabytes(file);
}

void AgainstPlainLoop(benchmark::State& state, Shape shape)
{
    const GeneratedFile file(shape);
    reportSizes(state, file);
    reportRatio(state, [&] { file.check(); }, [&] { file.readNumbers(); });
}

void EightTimesTheInput(benchmark::State& state, Shape shape, int Shape::* count)
{
    const GeneratedFile small(shape);
    shape.*count *= 8;
    const GeneratedFile large(shape);
    reportSizes(state, large);
    reportRatio(state, [&] { large.check(); }, [&] { small.check(); });
}

#define RATIO(...) BENCHMARK_CAPTURE(__VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)

RATIO(AgainstPlainLoop, tables, Shape{.models = 100, .tableRows = 100, .submodels = 6});
RATIO(AgainstPlainLoop, waveforms, Shape{.models = 9, .tableRows = 100, .waveformRows = 1000});
RATIO(AgainstPlainLoop, package, Shape{.pins = 6200, .mappedAndPackaged = true});

RATIO(EightTimesTheInput, pins, Shape{.pins = 1250, .mappedAndPackaged = true}, &Shape::pins);
RATIO(EightTimesTheInput, models, Shape{.models = 500}, &Shape::models);
RATIO(EightTimesTheInput, notes, Shape{.noteLines = 20'000}, &Shape::noteLines);

} // namespace
