// The transmitter as a simulator meets it: through the library, loaded at run time.

#include "examples/host/ami_model.h"
#include "tests/AMI-rq71m40_tx/response_file.h"
#include "tests/support/comma_locale.h"
#include "tests/support/posted.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <random>
#include <thread>

namespace {

using Samples = std::vector<double>;

// One bit lasts about 92.6 ps, and sixteen samples to the bit make the interval about 5.79 ps.
constexpr double kBitTime = 1 / 10.8e9;
constexpr double kInterval = kBitTime / 16;
constexpr const char* kSetupError = "Error occurred in rq71m40_tx::Setup(). ";
constexpr const char* kRunError = "Error occurred in rq71m40_tx::Run(). ";

// Loads the library at the first call and keeps it until the program ends. C++ initializes a
// static local once even when several threads arrive together, which the test with threads relies
// on.
const host::AmiModel& model()
{
    static const host::AmiModel loaded(LIBRARY);
    return loaded;
}

// Takes text rather than numbers, so that a test can also pass "nan", "high" or "0.1e1".
std::string parameters(const std::string& emphasis, const std::string& vreg,
                       const std::string& corner)
{
    return "(rq71m40_tx (emphasis " + emphasis + ") (Vreg " + vreg + ") (corner " + corner + "))";
}

std::string notice(const std::string& parameter)
{
    // The space at the end belongs to the text: notices are joined without a separator and
    // compared exactly.
    return "The IBIS-AMI model, rq71m40_tx, is unable to initialize the parameter " + parameter +
           " from the AMI_Init arguments.  The model will use the default setting. ";
}

std::string allNotices()
{
    return notice("emphasis") + notice("Vreg") + notice("corner");
}

// The count is also the seed, so two calls with the same count give equal samples. Tests use this
// to check that a matrix was left alone, by comparing it with a fresh noise of its size.
Samples noise(std::size_t count)
{
    std::minstd_rand random(static_cast<unsigned>(count));
    std::uniform_real_distribution<double> uniform(-1e10, 1e10);
    Samples samples(count);
    std::ranges::generate(samples, [&] { return uniform(random); });
    return samples;
}

// ---- The reference

struct Setting {
    int emphasis;
    int vreg;
    int corner;
    int samplesPerBit = 16;

    std::string text() const
    {
        return parameters(std::to_string(emphasis), std::to_string(vreg), std::to_string(corner));
    }
};

/// Lagrange's cubic through the stamp before t and the three after it.
double interpolate(const Samples& times, const Samples& values, double t)
{
    // The first stamp that is not below t. With ten stamps and t in the last interval, next is 9,
    // and first is cut from 8 to 6 so that four stamps remain. The table needs at least four
    // stamps, or the subtraction of 4 would wrap.
    const std::size_t next = std::ranges::lower_bound(times, t) - times.begin();
    const std::size_t first = std::min(next == 0 ? 0 : next - 1, times.size() - 4);
    double sum = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
        double term = values[i];
        // Each value is weighted by a product that is 1 at its own stamp and 0 at the other three,
        // so the curve passes through all four points.
        for (std::size_t j = first; j < first + 4; ++j)
            if (j != i)
                term *= (t - times[j]) / (times[i] - times[j]);
        sum += term;
    }
    return sum;
}

Samples referenceTaps(const Setting& setting)
{
    // Read once and then kept, so a later change of locale cannot affect how the numbers are
    // parsed.
    static const ResponseFile data = readResponses(RESPONSES);
    const Samples& times = data[0];
    const double rate = setting.samplesPerBit / kBitTime;
    Samples taps;
    // One tap per sample interval, as long as the time lies within the table. Vreg 2 with corner 1
    // selects column 1 + 1 + 6 = 8, the response T8. Dividing by the rate multiplies by the sample
    // interval, which turns the integral of the convolution into a sum.
    for (int k = 0; k <= rate * (times.back() - times.front()); ++k)
        taps.push_back(interpolate(times, data[1 + setting.corner + 3 * setting.vreg],
                                   times.front() + k / rate) /
                       rate);
    return taps;
}

Samples reference(std::span<const double> channel, const Setting& setting)
{
    // The share of the signal that is subtracted one bit later, indexed by emphasis. Emphasis 3
    // gives weights of 0.81111 and -0.18889, so a constant input is scaled by 0.62222 before the
    // factor 1.05; emphasis 0 leaves only the delay of one bit.
    constexpr double kPostCursor[] = {0, 0.05555, 0.1111, 0.18889, 0.255555, 0.305555, 0.36665};
    const double post = kPostCursor[setting.emphasis];
    const std::size_t bit = setting.samplesPerBit;
    // Samples before the start of the column count as zero, and the test on n keeps the unsigned
    // index from wrapping.
    const auto delayed = [&](std::size_t n, std::size_t by) {
        return n < by ? 0 : channel[n - by];
    };

    const Samples taps = referenceTaps(setting);
    Samples result(channel.size());
    // Direct convolution, slow but plain: it shares no delay line, polyphase branch or ring with
    // the model that it checks.
    for (std::size_t n = 0; n < result.size(); ++n)
        for (std::size_t k = 0; k < taps.size(); ++k)
            result[n] += taps[k] * 1.05 *
                         ((1 - post) * delayed(n, k + bit) - post * delayed(n, k + 2 * bit));
    return result;
}

/// Passes a through column and two aggressors, long enough for every ring to wrap, and returns the
/// message.
std::string expectReference(const std::string& text, const Setting& setting, double interval = 0)
{
    constexpr std::size_t kColumns = 3;
    // At 16 samples per bit this is 132 rows, or a little over eight bits.
    const std::size_t rows = 7 * setting.samplesPerBit + 20;
    const Samples channel = noise(kColumns * rows);
    Samples matrix = channel;
    // The model gets the number of aggressors, one less than the columns. An interval given by the
    // caller replaces the exact one, while the reference keeps to the whole number of samples per
    // bit in the setting.
    const auto result =
        model().filter(matrix, kColumns - 1,
                       interval > 0 ? interval : kBitTime / setting.samplesPerBit, kBitTime, text);
    EXPECT_EQ(result.status, 1);

    // Every column is compared with a reference that starts from silence, so state carried over
    // from the column before would show as a difference.
    for (std::size_t start = 0; start < matrix.size(); start += rows) {
        const Samples expected = reference(std::span(channel).subspan(start, rows), setting);
        const double peak =
            std::abs(std::ranges::max(expected, {}, [](double y) { return y * y; }));
        // An expected column of zeros would make the tolerance zero and the comparison
        // meaningless.
        EXPECT_GT(peak, 0);
        // The tolerance scales with the peak because the samples reach 1e10. The text is cut in
        // the report, since some callers pass strings of more than a hundred thousand characters.
        EXPECT_THAT(Samples(&matrix[start], &matrix[start] + rows),
                    testing::Pointwise(testing::DoubleNear(1e-11 * peak), expected))
            << text.substr(0, 80) << " at " << setting.samplesPerBit << " samples per bit";
    }
    return result.message;
}

// ---- Results

GTEST_TEST(AmiInit, MatchesTheReferenceInEverySetting)
{
    for (int emphasis = 0; emphasis < 7; ++emphasis)
        for (int vreg = 0; vreg < 3; ++vreg)
            for (int corner = 0; corner < 3; ++corner) {
                const Setting setting{emphasis, vreg, corner};
                EXPECT_EQ(expectReference(setting.text(), setting), "");
            }
}

GTEST_TEST(AmiInit, MatchesTheReferenceAtOtherSampleRates)
{
    for (const Setting& setting :
         {Setting{6, 0, 1, 1}, Setting{2, 1, 0, 7}, Setting{4, 2, 1, 33}, Setting{5, 1, 1, 200}})
        EXPECT_EQ(expectReference(setting.text(), setting), "");
}

GTEST_TEST(AmiInit, RunsAtTheNearestWholeNumberOfSamplesPerBit)
{
    const std::string text = Setting{3, 1, 0}.text();
    // The ratios 16.4999 and 16.5001 lie just either side of the half, so they must run as 16 and
    // 17 samples per bit.
    expectReference(text, {3, 1, 0, 16}, kBitTime / 16.4999);
    expectReference(text, {3, 1, 0, 17}, kBitTime / 16.5001);
}

GTEST_TEST(AmiInit, CutsEmphasisAndRoundsTheSelectorsAlikeInEveryLocale)
{
    // The reference reads its data with a stream, which has to happen in the classic locale.
    referenceTaps({0, 0, 0});
    const CommaLocale locale;
    // Emphasis 6.9 is cut to 6, while the selectors 1.5 and -0.4 round to 2 and 0. In the next
    // line -0.5 is cut to 0, and the selector 0.5 rounds away from zero to 1.
    EXPECT_EQ(expectReference(parameters("6.9", "1.5", "-0.4"), {6, 2, 0}), "");
    EXPECT_EQ(expectReference(parameters("-0.5", "0.1e1", "0.5"), {0, 1, 1}), "");
}

GTEST_TEST(AmiInit, KeepsTheDefaultOfEachParameterThatItCannotRead)
{
    // These are an empty string, a root without leaves, an unclosed parenthesis and a root of
    // another name. Each must give the defaults 0, 2 and 2 with all three notices.
    for (const char* text : {"", "(rq71m40_tx)", "(rq71m40_tx (emphasis 3)", "(other (Vreg 1))"})
        EXPECT_EQ(expectReference(text, {0, 2, 2}), allNotices());
    // One unreadable value costs only its own parameter: emphasis and corner still take effect.
    EXPECT_EQ(expectReference(parameters("4", "high", "0"), {4, 2, 0}), notice("Vreg"));
}

GTEST_TEST(AmiInit, ReadsAStringOfAnyDepthOrWidth)
{
    constexpr std::size_t kCount = 200'000;
    const auto repeated = [](const std::string& piece) {
        std::string text;
        for (std::size_t i = 0; i < kCount; ++i)
            text += piece;
        return text;
    };
    const std::string valid = parameters("1", "0", "1");
    // Everything from the first space on, including the parenthesis that closes the root, so the
    // strings below need none of their own.
    const std::string leaves = valid.substr(valid.find(' '));
    // The shapes are a deeply enclosed root, a deep chain of branches, the same chain with a value
    // at each level, and a wide row of siblings. A reader that recursed once per level or per
    // sibling could run out of stack.
    for (const std::string& text : {
             repeated("(") + valid + repeated(")"),
             "(rq71m40_tx " + repeated("(a ") + "1" + repeated(")") + leaves,
             "(rq71m40_tx " + repeated("(a 1") + repeated(")") + leaves,
             "(rq71m40_tx " + repeated("(a 1)") + leaves,
         })
        EXPECT_EQ(expectReference(text, {1, 0, 1}), "");
}

GTEST_TEST(AmiInit, IsUndisturbedByCallsOnOtherThreads)
{
    // A jthread joins when it is destroyed, so all calls end before the test does.
    std::vector<std::jthread> threads;
    threads.reserve(4);
    // The setting is copied into each thread because i moves on. The settings differ in samples
    // per bit too, from 12 to 15, so state shared between calls would spoil a result.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([setting = Setting{i, i % 3, i / 2, 12 + i}] {
            for (int call = 0; call < 10; ++call)
                EXPECT_EQ(expectReference(setting.text(), setting), "");
        });
}

// ---- The example host

std::string printedByHost(const std::string& text)
{
    // The quotes keep the shell from splitting paths at spaces and from interpreting the
    // parentheses of the parameter string.
    std::string command = '"' + std::filesystem::absolute(HOST).make_preferred().string() +
                          "\" \"" LIBRARY "\" \"" + text + '"';
#ifdef _WIN32
    command = '"' + command + '"'; // cmd.exe takes the outermost pair of quotes off.
#endif
    std::FILE* const output = popen(command.c_str(), "r");
    // This text holds no number where the caller expects the status, so the caller's check fails
    // and prints it.
    if (!output)
        return "cannot run " + command;
    std::string printed;
    // Kept as an int, since a char could not tell EOF from a valid byte.
    for (int c = 0; (c = std::fgetc(output)) != EOF;)
        printed += static_cast<char>(c);
    EXPECT_EQ(pclose(output), 0);
    return printed;
}

GTEST_TEST(AmiHost, PrintsTheCursorsOfTheReference)
{
    constexpr std::size_t kBit = 32;
    // One bit through a line that loses a factor of 10 at Nyquist to the skin effect.
    const auto step = [](double samples) {
        // One bit after the edge the step has reached only about 0.19. Times up to zero give 0,
        // which avoids a division by zero and the root of a negative number.
        const double bits = samples / kBit;
        return bits > 0 ? std::erfc(std::numbers::ln10 / std::sqrt(2 * std::numbers::pi * bits))
                        : 0;
    };
    Samples received(64 * kBit);
    // The pulse is a step minus the same step one bit later. The first sample is taken at n = 1,
    // one interval after the edge.
    std::ranges::generate(received, [&, n = 0.0]() mutable {
        ++n;
        return step(n) - step(n - kBit);
    });

    for (const Setting& setting : {Setting{0, 2, 2, kBit}, Setting{5, 0, 1, kBit}}) {
        const std::string printed = printedByHost(setting.text());
        std::istringstream words(printed);
        std::string word;
        long status = 0;
        words >> word >> status;
        EXPECT_EQ(status, 1) << printed;

        const Samples pulse = reference(received, setting);
        // The main cursor is the largest sample; the cursors after it follow at whole bits.
        const std::size_t peak = std::ranges::max_element(pulse) - pulse.begin();
        for (std::size_t cursor = 0; cursor < 4; ++cursor) {
            double volts = 0;
            // Each cursor is printed as a word, a number and another word. Missing output ends the
            // test here, before stale values are compared.
            ASSERT_TRUE(words >> word >> volts >> word) << printed;
            // The host prints four decimals.
            EXPECT_NEAR(volts, pulse.at(peak + cursor * kBit), 0.51e-4) << printed;
        }
    }
}

// ---- Failures

GTEST_TEST(AmiInit, FailsWithItsCauseAndTouchesNoSample)
{
    const std::string valid = parameters("0", "0", "0");
    const char* const emphasis = "emphasis must be in the range [0,6]\n";
    const char* const perBit = "SamplesPerBit must be in the range [1,1048576]\n";
    const char* const control = "The valid control input range is [0,2].\n";
    // An interval of 2.1 bits gives 0.476 samples per bit, which rounds to none. Two negative
    // times have a valid ratio but a negative rate. Selector 2.5 rounds to 3 and -0.5 to -1, both
    // outside [0,2], and 4294967297 would pass as 1 if it were wrapped to 32 bits. A wrong
    // emphasis fails in Setup, a wrong selector only in Run.
    const struct {
        std::string text;
        std::string message;
        const char* cause;
        double interval = kInterval;
        double bitTime = kBitTime;
    } cases[] = {
        {parameters("7", "0", "0"), kSetupError, emphasis},
        {parameters("-1", "0", "0"), kSetupError, emphasis},
        {parameters("nan", "0", "0"), kSetupError, emphasis},
        {parameters("inf", "0", "0"), kSetupError, emphasis},
        {valid, kSetupError, "SampleRate must be > 0.0\n", 2.1 * kBitTime},
        {valid, kSetupError, "SampleRate must be > 0.0\n", -kInterval, -kBitTime},
        {valid, kSetupError, perBit, kInterval, -kBitTime},
        {valid, kSetupError, perBit, 0},
        {valid, kSetupError, perBit, 0, 0},
        {valid, kSetupError, perBit, 1, (1 << 20) + 1},
        {valid, kSetupError, "more than 1048576 taps\n", 1e-19, 16e-19},
        {valid, kSetupError, "would not be finite numbers\n", 7.8e307, 7.8e307},
        {"(rq71m40_tx (Vreg 2.5))", notice("emphasis") + notice("corner") + kRunError, control},
        {parameters("0", "-0.5", "0"), kRunError, control},
        {parameters("0", "nan", "0"), kRunError, control},
        {parameters("0", "0", "3"), kRunError, control},
        {parameters("0", "0", "4294967297"), kRunError, control},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << ' ' << row.interval << ' ' << row.bitTime);
        Samples matrix = noise(100);
        host::AmiModel::Result result;
        // The cause goes to standard error, while the message returned to the simulator names only
        // the stage that failed.
        const std::string posted = postedBy(
            [&] { result = model().filter(matrix, 1, row.interval, row.bitTime, row.text); });
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.message, row.message);
        EXPECT_THAT(posted, testing::HasSubstr(row.cause));
        EXPECT_EQ(matrix, noise(100));
    }
}

// ---- The arguments

struct Call {
    // The pointers below refer to members of the same object, and members are initialized in the
    // order of declaration, so samples and valid must stay above them. A copy would still point
    // into the original.
    Samples samples = noise(40);
    std::string valid = parameters("0", "0", "0");
    // Its address marks the output pointers, so a test can tell one that was never written from
    // one that was set to null.
    char untouched = 0;
    char* parametersOut = &untouched;
    char* message = &untouched;
    void* handle = &untouched;

    double* matrix = samples.data();
    long rows = 40;
    long aggressors = 0;
    char* text = valid.data();
    void** handleAddress = &handle;
    char** messageAddress = &message;

    long init()
    {
        return model().init(matrix, rows, aggressors, kInterval, kBitTime, text, &parametersOut,
                            handleAddress, messageAddress);
    }

    ~Call()
    {
        // AMI_Init must leave the output parameters alone in every call, whether it succeeds or
        // fails.
        EXPECT_EQ(parametersOut, &untouched);
        // Without an address no handle came back, and the marker must not be closed. After a
        // failure the handle may be null, and closing that must also return 1.
        if (handleAddress) {
            EXPECT_EQ(model().close(handle), 1);
        }
    }
};

GTEST_TEST(AmiInit, WritesTheMessageOnlyWhenThereIsOneAndKeepsItForItsHandle)
{
    Call noParameters;
    noParameters.text = nullptr;
    EXPECT_EQ(noParameters.init(), 1);

    Call silent;
    EXPECT_EQ(silent.init(), 1);
    EXPECT_EQ(silent.message, &silent.untouched);
    // Read only after a second call, to show that the first message outlives it; both handles stay
    // open until the test ends.
    EXPECT_EQ(noParameters.message, allNotices());

    Call nowhereToWrite;
    nowhereToWrite.text = nullptr;
    nowhereToWrite.messageAddress = nullptr;
    EXPECT_EQ(nowhereToWrite.init(), 1);
}

GTEST_TEST(AmiInit, NeedsNoMatrixWithoutSamples)
{
    // No rows, a negative number of rows, and -1 aggressors, which leaves -1 + 1 = 0 columns.
    for (const auto& [rows, aggressors] : {std::pair{0, 2}, {-5, 2}, {40, -1}}) {
        Call call;
        call.matrix = nullptr;
        call.rows = rows;
        call.aggressors = aggressors;
        EXPECT_EQ(call.init(), 1);
        EXPECT_NE(call.handle, nullptr);
    }
}

GTEST_TEST(AmiInit, RefusesAMissingMatrixOrHandleAddress)
{
    Call noMatrix;
    noMatrix.matrix = nullptr;
    EXPECT_EQ(postedBy([&] { EXPECT_EQ(noMatrix.init(), 0); }),
              "AMI_Init: impulse_matrix is null\n");
    // A refused call clears the handle instead of leaving the marker in it.
    EXPECT_EQ(noMatrix.handle, nullptr);

    Call noHandle;
    noHandle.handleAddress = nullptr;
    EXPECT_EQ(postedBy([&] { EXPECT_EQ(noHandle.init(), 0); }),
              "AMI_Init: AMI_memory_handle is null\n");
    EXPECT_EQ(noHandle.samples, noise(40));
}

} // namespace
