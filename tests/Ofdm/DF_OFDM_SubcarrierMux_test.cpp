#include "Ofdm/DF_OFDM_SubcarrierMux.h"
#include "tests/Stelvane/ports.h"
#include "tests/support/posted.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

namespace {

using namespace std::string_literals;
using Ints = std::vector<int>;
using Items = std::vector<std::complex<double>>;
using Bins = std::map<int, int>;

constexpr int kRanges = 1;
constexpr int kFile = 2;
constexpr int kText = 0;
constexpr int kBinary = 1;
constexpr int kStale = -1;

struct Fired {
    Bins frame; ///< The bins that were written.
    Ints reference;
};

/// A DFT of 8 and a frame of two symbols: the first branch differs between them, and the second
/// repeats.
struct Mux : Telvora::DF_OFDM_SubcarrierMux {
    Mux()
    {
        DFTSize = 8;
        NumInput = 2;
        CentredOrder = 1;
        Input.Initialize(2);
        CarriersPerSym = {{{2, 1}, {2}}};
        CarrierIndex = {{{-1, 1, 2}, {-3, 3}}};
    }

    void chooseReference(Ints numCarriers, Ints indexes, int type = 0)
    {
        EVMRef_Enable = 1;
        EVMRef_NumCarriers = std::move(numCarriers);
        EVMRef_CarrierIndex = std::move(indexes);
        EVMRef_CarrierIndexType = type;
    }

    Ints rates() const
    {
        Ints all;
        for (const Port* port : {&Input[0], &Input[1], &Output, &EVMRef_Output})
            all.push_back(static_cast<int>(port->GetRate()));
        return all;
    }

    /// What a Setup that must fail posts.
    std::string refusal()
    {
        return postedBy([this] { EXPECT_FALSE(Setup()); });
    }

    /// Item j of branch b is 10 (b + 1) + j. Every ring starts at its last item, so that it wraps,
    /// and a port that must not be touched has no memory.
    Fired fire()
    {
        if (!Setup() || !Initialize())
            throw std::runtime_error("the block refused its parameters");
        std::vector<Items> memories;
        const auto supply = [&](Port& port) {
            attach(port, memories.emplace_back(port.GetRate(), kStale), port.GetRate() - 1);
        };
        for (int branch = 0; branch < NumInput; ++branch) {
            if (!Input[branch].IsConnected() || Input[branch].GetRate() == 0)
                continue;
            supply(Input[branch]);
            for (std::size_t j = 0; j < Input[branch].GetRate(); ++j)
                Input[branch][j] = 10 * (branch + 1) + static_cast<int>(j);
        }
        if (Output.IsConnected() || EVMRef_Output.IsConnected())
            supply(Output);
        if (EVMRef_Output.IsConnected())
            supply(EVMRef_Output);
        EXPECT_TRUE(Run() && Finalize());

        Fired fired;
        for (std::size_t bin = 0; bin < Output.GetSize(); ++bin)
            if (Output[bin].real() != kStale)
                fired.frame[static_cast<int>(bin)] = static_cast<int>(Output[bin].real());
        for (std::size_t i = 0; i < EVMRef_Output.GetSize(); ++i)
            fired.reference.push_back(static_cast<int>(EVMRef_Output[i].real()));
        return fired;
    }
};

using Change = std::function<void(Mux&)>;

class IndexFile {
public:
    explicit IndexFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    ~IndexFile() { std::remove(path.c_str()); }

    const std::string path = (std::filesystem::temp_directory_path() /
                              ("indexes-" + std::to_string(std::random_device{}())))
                                 .string();
};

GTEST_TEST(SubcarrierMux, FillsTheFrameAndTheReference)
{
    const Bins centred{{3, 10}, {5, 11}, {14, 12}, {1, 20}, {7, 21}, {9, 22}, {15, 23}};
    const Bins natural{{7, 10}, {1, 11}, {10, 12}, {5, 20}, {3, 21}, {13, 22}, {11, 23}};
    const Ints byFrequency{20, 10, 11, 21, 22, 12, 23};
    const struct {
        const char* name;
        Change change;
        Ints rates;
        Bins frame;
        Ints reference;
    } cases[] = {
        {"centred", [](Mux&) {}, {3, 4, 16, 7}, centred, byFrequency},
        {"natural", [](Mux& m) { m.CentredOrder = 0; }, {3, 4, 16, 7}, natural, byFrequency},
        {"oversampling widens the band",
         [](Mux& m) {
             m.OversamplingExponent = 32 + 1;
             m.CarrierIndex[1] = {-8, 7};
         },
         {3, 4, 32, 7},
         {{7, 10}, {9, 11}, {26, 12}, {0, 20}, {15, 21}, {16, 22}, {31, 23}},
         byFrequency},
        {"patterns of 2 and 3 symbols make a frame of 6",
         [](Mux& m) {
             m.DFTSize = 6;
             m.CarriersPerSym = {{{1, 0}, {0, 0, 1}}};
             m.CarrierIndex = {{{-3}, {2}}};
         },
         {3, 2, 36, 5},
         {{0, 10}, {12, 11}, {24, 12}, {17, 20}, {35, 21}},
         {10, 11, 20, 12, 21}},
        {"the later branch takes a shared bin, which counts once",
         [](Mux& m) {
             m.CarrierIndexType[1] = kRanges;
             m.CarrierIndex[1] = {1, 2};
         },
         {3, 4, 16, 5},
         {{3, 10}, {5, 20}, {6, 21}, {13, 22}, {14, 23}},
         {10, 20, 21, 22, 23}},
        {"an open branch is not looked at",
         [](Mux& m) {
             m.Input[0].SetConnected(false);
             m.CarrierIndexType[0] = kFile;
         },
         {1, 2, 8, 2},
         {{1, 20}, {7, 21}},
         {20, 21}},
        {"a branch without symbols",
         [](Mux& m) { m.CarriersPerSym[0] = m.CarrierIndex[0] = {}; },
         {0, 2, 8, 2},
         {{1, 20}, {7, 21}},
         {20, 21}},
        {"a chosen reference repeats, in its own order",
         [](Mux& m) { m.chooseReference({2}, {3, -1}); },
         {3, 4, 16, 4},
         centred,
         {21, 10, 23, kStale}},
        {"a chosen reference in natural order",
         [](Mux& m) {
             m.CentredOrder = 0;
             m.chooseReference({1, 2}, {-3, 2, -3, 3}, kRanges);
         },
         {3, 4, 16, 3},
         natural,
         {20, 12, 23}},
        {"only 1 enables it",
         [](Mux& m) { m.EVMRef_Enable = 2; },
         {3, 4, 16, 7},
         centred,
         byFrequency},
        {"the reference alone needs the frame",
         [](Mux& m) { m.Output.SetConnected(false); },
         {3, 4, 16, 7},
         centred,
         byFrequency},
        {"the frame alone",
         [](Mux& m) { m.EVMRef_Output.SetConnected(false); },
         {3, 4, 16, 1},
         centred},
        {"no output",
         [](Mux& m) {
             m.Output.SetConnected(false);
             m.EVMRef_Output.SetConnected(false);
         },
         {3, 4, 1, 1}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Mux mux;
        row.change(mux);
        const Fired fired = mux.fire();
        EXPECT_EQ(mux.rates(), row.rates);
        EXPECT_EQ(fired.frame, row.frame);
        EXPECT_EQ(fired.reference, row.reference);
    }
}

GTEST_TEST(SubcarrierMux, RefusesWrongParametersAndKeepsItsRates)
{
    const char* const dftSize = "DFTSize should be a positive even integer (>=4)";
    const char* const numInput = "NumInput must be in the range of [1,4]";
    const char* const oversampled =
        "DFTSize * 2^OversamplingExponent must not exceed 2147483647.\n";
    const char* const frame = "The frame length must not exceed 2147483647.\n";
    const char* const tooMany = "Too many carriers per frame in the 1'th input branch.\n";
    const char* const negative = "Negative CarriersPerSym found in the 1'th input branch.\n";
    const char* const factor = "The size of EVMRef_NumCarriers should be a factor of 2.\n";
    const char* const cannotOpen = "Can't open Data index file.\n";
    const auto secondBranch = [](const Ints& carriers, const Ints& indexes, int type = 0) {
        return [=](Mux& m) {
            m.CarriersPerSym[1] = carriers;
            m.CarrierIndex[1] = indexes;
            m.CarrierIndexType[1] = type;
        };
    };
    const auto reference = [](const Ints& carriers, const Ints& indexes, int type = 0) {
        return [=](Mux& m) {
            m.CentredOrder = 0;
            m.chooseReference(carriers, indexes, type);
        };
    };
    const std::pair<Change, std::string> cases[] = {
        {[](Mux& m) { m.DFTSize = 2; }, dftSize},
        {[](Mux& m) { m.DFTSize = 7; }, dftSize},
        {[](Mux& m) { m.NumInput = 0; }, numInput},
        {[](Mux& m) { m.NumInput = 5; }, numInput},
        {[](Mux& m) { m.Input.Initialize(3); },
         "Bus width of pin Input must equals to parameter NumInput"},
        {[](Mux& m) {
             for (Mux::Port& branch : m.Input)
                 branch.SetConnected(false);
         },
         "At least one branch of pin Input must be connected.\n"},
        {[](Mux& m) { m.OversamplingExponent = 28; }, oversampled},
        {[](Mux& m) { m.OversamplingExponent = -1; }, oversampled},
        {[](Mux& m) { m.OversamplingExponent = 27; }, frame},
        {[](Mux& m) { m.CarriersPerSym = {Ints(65536), Ints(65537)}; }, frame},
        {[](Mux& m) { m.CarrierIndexType = {kFile, kFile}; }, cannotOpen},

        {secondBranch({3, -1}, {0, 1}), negative},
        {secondBranch({1, -2}, {}, kFile), negative},
        {secondBranch({2}, {0}), "Parameters of the1'th branch don't match.\n"},
        {secondBranch({2}, {0, 4}),
         "Sub-carrier index of the1'th branch beyond [-DFTSize/2, DFTSize/2-1].\n"},
        {secondBranch({INT_MAX, 1}, {}, kFile), tooMany},
        {secondBranch({1 << 30}, {1, 1 << 30}, kRanges), tooMany},

        {reference({1, 1, 1}, {0, 0, 0}), factor},
        {reference({}, {}), factor},
        {reference({0, -1}, {}, kFile),
         "Negative CarrierPerSym found in the 1'th EVMRef output branch.\n"},
        {reference({2}, {0}), "Parameters of EVMRef don't match.\n"},
        {reference({1}, {4}), "EVMRef_CarrierIndex beyond [-DFTSize/2, DFTSize/2-1].\n"},
        {reference({INT_MAX}, {}), "Too many carriers per frame in the EVMRef output.\n"},
        {reference({1}, {}, kFile), cannotOpen},
    };
    for (const auto& [change, text] : cases) {
        Mux mux;
        change(mux);
        EXPECT_EQ(mux.refusal(), text + "\n");
        EXPECT_EQ(mux.rates(), Ints(4, 1)) << text;
    }
}

GTEST_TEST(SubcarrierMux, CanBeSetUpAgainUntilTheMappingHasFailed)
{
    Mux mux;
    ASSERT_TRUE(mux.Setup());
    mux.Input[0].SetConnected(false);
    EXPECT_EQ(mux.fire().reference, (Ints{20, 21}));

    mux.CarriersPerSym[1] = {1};
    const std::string mismatch = "Parameters of the1'th branch don't match.\n";
    EXPECT_EQ(mux.refusal(), mismatch + "\n");
    mux.CarriersPerSym[1] = {2};
    EXPECT_EQ(mux.refusal(), mismatch + "\n");
    mux.CarrierIndexType[1] = kFile;
    EXPECT_EQ(mux.refusal(), mismatch + "Can't open Data index file.\n\n");
}

GTEST_TEST(SubcarrierMux, TakesIndexesFromFiles)
{
    // 2573 is CR LF and 26 is Ctrl-Z, which a file opened as text loses on Windows.
    const std::string binary = "\xfe\xfe\xff\xff\r\n\0\0\x1a\0\0\0"s;
    for (const auto& [format, bytes] : {std::pair{kBinary, binary},
                                        {kBinary, binary + "end"},
                                        {kText, "-258 2573 26"},
                                        {7, "\t-0258\r\n+2573\n\n26 and the rest"}}) {
        const IndexFile file(bytes);
        Mux mux;
        mux.DFTSize = 6000;
        mux.Input[0].SetConnected(false);
        mux.CarriersPerSym[1] = {2, 1};
        mux.CarrierIndexType[1] = kFile;
        mux.chooseReference({1, 1}, {}, kFile);
        mux.DataIndexFileFormat[1] = mux.EVMRef_DataIndexFileFormat = format;
        mux.DataIndexFile[1] = mux.EVMRef_DataIndexFile = file.path;
        const Fired fired = mux.fire();
        EXPECT_EQ(fired.frame, (Bins{{2742, 20}, {5573, 21}, {9026, 22}}));
        EXPECT_EQ(fired.reference, (Ints{20, kStale}));
    }
}

GTEST_TEST(SubcarrierMux, RefusesAFileWithTooFewIntegers)
{
    for (const auto& [format, bytes] : {std::pair{kBinary, std::string(11, '\0')},
                                        {kText, "1 2\n"},
                                        {kText, "1 x 2 3"},
                                        {kText, "1 2 2.5"},
                                        {kText, "1 2 +-3"},
                                        {kText, "1 2 4294967297"}}) {
        const IndexFile file(bytes);
        Mux mux;
        mux.CarrierIndexType[0] = kFile;
        mux.DataIndexFileFormat[0] = format;
        mux.DataIndexFile[0] = file.path;
        EXPECT_EQ(mux.refusal(), "Not enough data in Data index file.\n\n") << bytes;
    }
}

} // namespace
