#include "Ofdm/OFDM_SubcarrierMapper.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <locale>
#include <numeric>
#include <optional>
#include <utility>

namespace {

using Mapper = OFDM_SubcarrierMapper;

/// Bins and counts are ints. They are worked out in 64 bits, and held against this limit.
constexpr std::int64_t kLimit = std::numeric_limits<int>::max();

std::int64_t sumOf(std::span<const int> counts)
{
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

std::optional<std::size_t> firstNegative(std::span<const int> counts)
{
    const auto found = std::ranges::find_if(counts, [](int count) { return count < 0; });
    if (found == counts.end())
        return std::nullopt;
    return found - counts.begin();
}

/// Spells the ranges out as a list, provided that they hold exactly `count` indexes.
std::optional<std::vector<int>> expandRanges(std::span<const int> startsThenEnds, int count)
{
    const std::size_t ranges = startsThenEnds.size() / 2;
    const auto starts = startsThenEnds.first(ranges);
    const auto ends = startsThenEnds.subspan(ranges, ranges);

    std::int64_t missing = count;
    for (std::size_t r = 0; r < ranges && missing >= 0; ++r)
        missing -= std::max<std::int64_t>(std::int64_t{ends[r]} - starts[r] + 1, 0);
    if (missing != 0)
        return std::nullopt;

    std::vector<int> indexes;
    indexes.reserve(count);
    for (std::size_t r = 0; r < ranges; ++r)
        for (std::int64_t index = starts[r]; index <= ends[r]; ++index)
            indexes.push_back(static_cast<int>(index));
    return indexes;
}

/// In natural order a large index aliases, as it would in the DFT itself.
std::optional<int> binOf(std::int64_t index, int binsPerSymbol, bool centred)
{
    if (binsPerSymbol < 1)
        return std::nullopt;
    const std::int64_t bin =
        centred ? binsPerSymbol / 2 + index : (binsPerSymbol + index) % binsPerSymbol;
    if (bin < 0 || bin >= binsPerSymbol)
        return std::nullopt;
    return static_cast<int>(bin);
}

/// Moves a frame bin up within its own symbol, around the end. Half a symbol turns centred order
/// into natural order, and back.
int rotated(int bin, std::int64_t by, int binsPerSymbol)
{
    const int inSymbol = bin % binsPerSymbol;
    return bin - inSymbol + static_cast<int>((inSymbol + by) % binsPerSymbol);
}

std::optional<int> readBinaryIndex(std::istream& file)
{
    char bytes[4];
    if (!file.read(bytes, sizeof bytes))
        return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bits |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

/// The whole token must be the number: "2.5" is no carrier 2.
std::optional<int> readTextIndex(std::istream& file)
{
    std::string token;
    if (!(file >> token))
        return std::nullopt;
    const bool plus = token.starts_with('+') && !token.starts_with("+-");
    const char* const end = token.data() + token.size();
    int index = 0;
    const auto [stop, error] = std::from_chars(token.data() + (plus ? 1 : 0), end, index);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return index;
}

} // namespace

void Mapper::SetNumInput(int count)
{
    m_Branches.resize(std::max(count, 0));
}

void Mapper::SetConnectedBranches(const std::vector<bool>& connected)
{
    for (std::size_t branch = 0; branch < m_Branches.size(); ++branch)
        m_Branches[branch].connected = connected[branch];
}

void Mapper::SetOversamplingExponent(int exponent)
{
    const std::int64_t bins = std::int64_t{m_iDFTSize} << (static_cast<unsigned>(exponent) % 32);
    const bool fits = bins >= 0 && bins <= kLimit;
    m_iBinsPerSymbol = fits ? static_cast<int>(bins) : 0;
    if (!fits)
        Fail("DFTSize * 2^OversamplingExponent must not exceed 2147483647.\n");
}

Mapper::ReadResult Mapper::ReadDataIndexFile(std::span<const int> carriersPerSym,
                                             std::vector<int>& dataIndex, int format,
                                             const std::string& path)
{
    dataIndex.clear();
    const std::int64_t count = sumOf(carriersPerSym);
    if (count < 0 || count > kLimit)
        return ReadResult::Ok;

    const bool binary = format == kBinaryFile;
    std::ifstream file;
    file.imbue(std::locale::classic());
    file.open(path, binary ? std::ios::in | std::ios::binary : std::ios::in);
    if (!file) {
        Fail("Can't open Data index file.\n");
        return ReadResult::CannotOpen;
    }
    while (std::ssize(dataIndex) < count) {
        const std::optional<int> index = binary ? readBinaryIndex(file) : readTextIndex(file);
        if (!index) {
            Fail("Not enough data in Data index file.\n");
            return ReadResult::TooShort;
        }
        dataIndex.push_back(*index);
    }
    return ReadResult::Ok;
}

void Mapper::FreeDataIndex(std::span<std::vector<int>> arrays)
{
    for (std::vector<int>& array : arrays)
        array = std::vector<int>();
}

Mapper::SetupResult Mapper::SetupBranches(std::span<const Pattern> branches)
{
    // No bin of an earlier frame may outlive it.
    m_EVMRefList.clear();
    for (Branch& branch : m_Branches)
        branch.map.clear();

    if (SetupFrame(branches) == SetupResult::Failed)
        return SetupResult::Failed;
    for (std::size_t branch = 0; branch < m_Branches.size(); ++branch)
        if (m_Branches[branch].connected &&
            SetupBranch(branch, branches[branch]) == SetupResult::Failed)
            return SetupResult::Failed;
    return m_Messages.empty() ? SetupResult::Ok : SetupResult::Failed;
}

Mapper::SetupResult Mapper::SetupFrame(std::span<const Pattern> branches)
{
    const std::string tooLong = "The frame length must not exceed 2147483647.\n";
    int symbols = 1;
    for (std::size_t branch = 0; branch < m_Branches.size(); ++branch) {
        if (!m_Branches[branch].connected)
            continue;
        const std::int64_t length = std::ssize(branches[branch].carriersPerSym);
        if (length > kLimit)
            return Fail(tooLong);
        const std::int64_t common = Lcm(symbols, static_cast<int>(length));
        if (common > kLimit / std::max(m_iBinsPerSymbol, 1))
            return Fail(tooLong);
        symbols = static_cast<int>(common);
    }
    m_iSymbolsPerFrame = symbols;
    m_iFrameLength = symbols * m_iBinsPerSymbol;
    return SetupResult::Ok;
}

Mapper::SetupResult Mapper::SetupBranch(std::size_t branch, const Pattern& pattern)
{
    // The texts are spaced as they are on purpose: people search logs for them.
    const std::string nth = std::to_string(branch) + "'th";
    if (firstNegative(pattern.carriersPerSym))
        return Fail("Negative CarriersPerSym found in the " + nth + " input branch.\n");
    if (CarriersPerFrame(pattern.carriersPerSym) > kLimit)
        return Fail("Too many carriers per frame in the " + nth + " input branch.\n");

    const MapResult result = MapFrame(pattern, m_bCentred, m_Branches[branch].map);
    if (result == MapResult::CountMismatch)
        return Fail("Parameters of the" + nth + " branch don't match.\n");
    if (result == MapResult::OutOfRange)
        return Fail("Sub-carrier index of the" + nth +
                    " branch beyond [-DFTSize/2, DFTSize/2-1].\n");
    return SetupResult::Ok;
}

void Mapper::SetEVMRefEnabled(bool enabled)
{
    m_bEVMRefEnabled = enabled;
    if (!enabled)
        BuildDefaultEVMRef();
}

void Mapper::BuildDefaultEVMRef()
{
    m_EVMRefList.clear();
    for (const Branch& branch : m_Branches)
        m_EVMRefList.insert(m_EVMRefList.end(), branch.map.begin(), branch.map.end());

    // In natural order the negative frequencies are the upper half of a symbol.
    const int upperHalf = m_bCentred ? 0 : m_iBinsPerSymbol - m_iBinsPerSymbol / 2;
    std::ranges::sort(m_EVMRefList, {},
                      [&](int bin) { return rotated(bin, upperHalf, m_iBinsPerSymbol); });
    m_EVMRefList.erase(std::ranges::unique(m_EVMRefList).begin(), m_EVMRefList.end());
}

Mapper::SetupResult Mapper::SetupEVMRef(const Pattern& pattern)
{
    if (!m_bEVMRefEnabled)
        return SetupResult::Ok;

    m_EVMRefList.clear();
    const std::span<const int> numCarriers = pattern.carriersPerSym;
    if (numCarriers.empty() || m_iSymbolsPerFrame % numCarriers.size() != 0)
        return Fail("The size of EVMRef_NumCarriers should be a factor of " +
                    std::to_string(m_iSymbolsPerFrame) + ".\n");
    if (const std::optional<std::size_t> symbol = firstNegative(numCarriers))
        return Fail("Negative CarrierPerSym found in the " + std::to_string(*symbol) +
                    "'th EVMRef output branch.\n");
    if (CarriersPerFrame(numCarriers) > kLimit)
        return Fail("Too many carriers per frame in the EVMRef output.\n");

    // Mapped as centred in either order, so that no reference index aliases.
    const MapResult result = MapFrame(pattern, true, m_EVMRefList);
    if (result == MapResult::CountMismatch)
        return Fail("Parameters of EVMRef don't match.\n");
    if (result == MapResult::OutOfRange)
        return Fail("EVMRef_CarrierIndex beyond [-DFTSize/2, DFTSize/2-1].\n");

    if (!m_bCentred)
        for (int& bin : m_EVMRefList)
            bin = rotated(bin, m_iBinsPerSymbol / 2, m_iBinsPerSymbol);
    return SetupResult::Ok;
}

/// For a pattern with no negative entry, whose length divides the frame's.
std::int64_t Mapper::CarriersPerFrame(std::span<const int> carriersPerSym) const
{
    if (carriersPerSym.empty())
        return 0;
    return sumOf(carriersPerSym) * (m_iSymbolsPerFrame / std::ssize(carriersPerSym));
}

/// Maps the pattern, and repeats it to the end of the frame. A failure leaves `map` as it was.
Mapper::MapResult Mapper::MapFrame(const Pattern& pattern, bool centred,
                                   std::vector<int>& map) const
{
    const auto carriers = static_cast<int>(sumOf(pattern.carriersPerSym));
    const auto indexes = pattern.indexType == kIndexFile ? pattern.dataIndex : pattern.carrierIndex;
    std::vector<int> bins;
    const MapResult result =
        MapCarrierIndex(m_iBinsPerSymbol, carriers, centred, pattern.carriersPerSym,
                        pattern.indexType, indexes, bins);
    if (result != MapResult::Ok)
        return result;

    const int patternBins = static_cast<int>(pattern.carriersPerSym.size()) * m_iBinsPerSymbol;
    bins.resize(CarriersPerFrame(pattern.carriersPerSym));
    for (std::size_t item = carriers; item < bins.size(); ++item)
        bins[item] = bins[item - carriers] + patternBins;
    map = std::move(bins);
    return MapResult::Ok;
}

Mapper::MapResult Mapper::MapCarrierIndex(int binsPerSymbol, int carriers, bool centred,
                                          std::span<const int> carriersPerSym, int indexType,
                                          std::span<const int> indexes, std::vector<int>& map)
{
    std::optional<std::vector<int>> expanded;
    if (indexType == kIndexRanges) {
        expanded = expandRanges(indexes, carriers);
        if (!expanded)
            return MapResult::CountMismatch;
        indexes = *expanded;
    }
    if (std::ssize(indexes) != carriers)
        return MapResult::CountMismatch;

    map.resize(std::max(map.size(), indexes.size()));
    std::size_t item = 0;
    int symbolStart = 0;
    for (const int count : carriersPerSym) {
        for (int carrier = 0; carrier < count; ++carrier, ++item) {
            const std::optional<int> bin = binOf(indexes[item], binsPerSymbol, centred);
            if (!bin)
                return MapResult::OutOfRange;
            map[item] = symbolStart + *bin;
        }
        symbolStart += binsPerSymbol;
    }
    return MapResult::Ok;
}

std::int64_t Mapper::Lcm(int a, int b)
{
    const auto [smaller, larger] = std::minmax(a, b);
    return a == 0 || b == 0 ? larger : smaller * (larger / Gcd(a, b));
}

std::int64_t Mapper::Gcd(int a, int b)
{
    return b == 0 ? 0 : std::gcd(std::int64_t{a}, std::int64_t{b});
}

void Mapper::PrepareBuffers(bool allocate)
{
    m_Buffers = {};
    if (!allocate)
        return;
    for (const Branch& branch : m_Branches)
        m_Buffers.branches.emplace_back(branch.map.size());
    m_Buffers.frame.resize(m_iFrameLength);
    m_Buffers.reference.resize(m_EVMRefList.size());
}

void Mapper::MapBuffers()
{
    const std::vector<Items>& branches = m_Buffers.branches;
    Items& frame = m_Buffers.frame;
    Items& reference = m_Buffers.reference;
    for (std::size_t branch = 0; branch < branches.size(); ++branch)
        for (std::size_t item = 0; item < branches[branch].size(); ++item)
            frame[m_Branches[branch].map[item]] = branches[branch][item];
    for (std::size_t item = 0; item < reference.size(); ++item)
        reference[item] = frame[m_EVMRefList[item]];
}

Mapper::SetupResult Mapper::Fail(const std::string& text)
{
    m_Messages += text;
    return SetupResult::Failed;
}
