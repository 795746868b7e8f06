// A block that places up to four streams of sub-carrier values on the DFT bins of OFDM symbols.
#pragma once

#include "Ofdm/OFDM_SubcarrierMapper.h"
#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"

#include <array>
#include <complex>
#include <string>
#include <vector>

namespace Telvora {

/// A firing gives one frame: as many symbols as it takes for the pattern of every connected branch
/// to repeat a whole number of times. Carrier indexes count from the centre of the DFT.
class DF_OFDM_SubcarrierMux : public DFModel {
public:
    static constexpr int kMaxBranches = 4;
    template <typename T>
    using PerBranch = std::array<T, kMaxBranches>;
    using Port = CircularBuffer<std::complex<double>>;

    int DFTSize = 0;  ///< Even, and at least 4.
    int NumInput = 1; ///< The branches in use, and the size of Input.

    /// The number of carriers in each symbol of the branch's pattern.
    PerBranch<std::vector<int>> CarriersPerSym;
    /// 1: CarrierIndex holds range starts, then range ends. 2: the indexes are in DataIndexFile.
    /// Any other value: CarrierIndex is a plain list.
    PerBranch<int> CarrierIndexType{};
    PerBranch<std::vector<int>> CarrierIndex;
    PerBranch<int> DataIndexFileFormat{}; ///< 1 is binary, any other value text.
    PerBranch<std::string> DataIndexFile;
    /// The addresses of the four entries of CarriersPerSym and of CarrierIndex, for an owner that
    /// binds each branch's entry to a parameter of its own.
    PerBranch<std::vector<int>*> CarriersPerSymEntries;
    PerBranch<std::vector<int>*> CarrierIndexEntries;

    int CentredOrder = 0;         ///< Non-zero puts DC in the middle of a symbol, 0 at its start.
    int OversamplingExponent = 0; ///< A symbol has DFTSize * 2^OversamplingExponent bins.

    /// 1 takes the reference carriers from the parameters below, which read like those of a branch.
    /// Any other value takes every bin that a branch fills.
    int EVMRef_Enable = 0;
    std::vector<int> EVMRef_NumCarriers;
    int EVMRef_CarrierIndexType = 0;
    std::vector<int> EVMRef_CarrierIndex;
    int EVMRef_DataIndexFileFormat = 0;
    std::string EVMRef_DataIndexFile;

    CircularBufferBusT<Port> Input; ///< Size it before Setup.
    Port Output;                    ///< The frame. It needs memory when either output is connected.
    Port EVMRef_Output; ///< Carriers of the same frame, to measure the error vector against.

    DF_OFDM_SubcarrierMux();

    /// A failure leaves the rates as they were. After a failure in the carrier mapping, every later
    /// Setup of this block fails too.
    bool Setup() override;
    /// Needs a successful Setup. Bins that no branch maps keep what the memory of Output held.
    bool Run() override;

private:
    const char* FindParameterFault() const;
    bool SetupMapper();
    bool MapBranches();
    bool MapEVMRef();
    void SetRates();
    bool MakesFrames() const { return Output.IsConnected() || EVMRef_Output.IsConnected(); }

    OFDM_SubcarrierMapper m_Mapper;
    // Loaded from the data index files, for the length of Setup.
    PerBranch<std::vector<int>> m_DataIndex;
    std::vector<int> m_EVMRefDataIndex;
};

} // namespace Telvora
