// The index arithmetic of the sub-carrier multiplexer: which bin of a frame each carrier takes.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// A frame is a run of OFDM symbols of N bins each, just long enough for the pattern of every
/// branch to repeat a whole number of times. Carrier indexes count from the centre of the DFT.
///
/// Every problem is appended to one message text, which is never cleared.
class OFDM_SubcarrierMapper {
public:
    /// Index types. Any other value means a plain list.
    static constexpr int kIndexRanges = 1;
    static constexpr int kIndexFile = 2;
    /// A file format. Any other value means text.
    static constexpr int kBinaryFile = 1;

    enum class ReadResult { Ok, CannotOpen, TooShort };
    enum class MapResult { Ok, CountMismatch, OutOfRange };
    enum class SetupResult { Ok, Failed };

    /// The carriers that a branch, or the EVM reference, uses in each symbol of its pattern.
    struct Pattern {
        std::span<const int> carriersPerSym;
        int indexType = 0;
        /// A list, symbol by symbol; or the starts of all ranges followed by their ends.
        std::span<const int> carrierIndex;
        /// What ReadDataIndexFile loaded. It replaces carrierIndex when the type is kIndexFile.
        std::span<const int> dataIndex;
    };

    using Items = std::vector<std::complex<double>>;

    /// A data path for an owner that has no ports.
    struct Buffers {
        std::vector<Items> branches;
        Items frame;
        Items reference;
    };

    void SetDFTSize(int size) { m_iDFTSize = size; }
    void SetNumInput(int count);
    /// Follows SetNumInput, with one flag per branch.
    void SetConnectedBranches(const std::vector<bool>& connected);
    /// Follows SetDFTSize: N becomes DFTSize * 2^(exponent mod 32), or a message says it cannot.
    void SetOversamplingExponent(int exponent);
    /// Non-zero puts index k at bin N/2 + k; zero puts it at bin (N + k) mod N.
    void SetCentredOrder(int centred) { m_bCentred = centred != 0; }

    /// Loads as many indexes as the pattern has carriers, and ignores the rest of the file. A
    /// binary file holds 32-bit little-endian integers. No file is read for a pattern whose sum is
    /// negative or beyond an int: SetupBranches and SetupEVMRef report those.
    ReadResult ReadDataIndexFile(std::span<const int> carriersPerSym, std::vector<int>& dataIndex,
                                 int format, const std::string& path);
    static void FreeDataIndex(std::span<std::vector<int>> arrays);

    /// Fixes the frame and maps every connected branch; takes one pattern per branch. Fails
    /// whenever there is a message, even an earlier one.
    SetupResult SetupBranches(std::span<const Pattern> branches);

    /// Switching the owner's choice of reference carriers off selects the default ones.
    void SetEVMRefEnabled(bool enabled);
    /// Lists every bin that a branch fills, each symbol from its lowest frequency to its highest.
    void BuildDefaultEVMRef();
    /// Lists the carriers of the pattern, in its order. Does nothing unless enabled.
    SetupResult SetupEVMRef(const Pattern& pattern);

    /// Writes the bins of one pattern to the start of `map`, which grows when it is too short.
    /// `carriers` is the sum of `carriersPerSym`, and the pattern's bins must fit an int.
    static MapResult MapCarrierIndex(int binsPerSymbol, int carriers, bool centred,
                                     std::span<const int> carriersPerSym, int indexType,
                                     std::span<const int> indexes, std::vector<int>& map);

    const std::string& GetMessages() const { return m_Messages; }
    int GetFrameLength() const { return m_iFrameLength; }
    /// The frame bin of each item that the branch takes per frame: its size is the branch's rate.
    std::span<const int> GetBranchMap(std::size_t branch) const { return m_Branches[branch].map; }
    /// The frame bin of each reference carrier.
    std::span<const int> GetEVMRefList() const { return m_EVMRefList; }

    /// The larger of the two when either is 0.
    static std::int64_t Lcm(int a, int b);
    /// 0 when b is 0.
    static std::int64_t Gcd(int a, int b);

    /// Empties the buffers and, when asked to, fills them with the zeros of one frame.
    void PrepareBuffers(bool allocate);
    /// Moves the branch buffers into the frame, and the frame into the reference. The buffers are
    /// as PrepareBuffers last sized them; empty ones are left so.
    void MapBuffers();
    Buffers& GetBuffers() { return m_Buffers; }

private:
    struct Branch {
        bool connected = false;
        std::vector<int> map;
    };

    SetupResult SetupFrame(std::span<const Pattern> branches);
    SetupResult SetupBranch(std::size_t branch, const Pattern& pattern);
    std::int64_t CarriersPerFrame(std::span<const int> carriersPerSym) const;
    MapResult MapFrame(const Pattern& pattern, bool centred, std::vector<int>& map) const;
    SetupResult Fail(const std::string& text);

    std::vector<Branch> m_Branches;
    std::vector<int> m_EVMRefList;
    Buffers m_Buffers;
    int m_iDFTSize = 0;
    int m_iBinsPerSymbol = 0; ///< N: the DFT size after oversampling.
    int m_iSymbolsPerFrame = 1;
    int m_iFrameLength = 0;
    bool m_bCentred = false;
    bool m_bEVMRefEnabled = false;
    std::string m_Messages;
};
