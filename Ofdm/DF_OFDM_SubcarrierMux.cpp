#include "Ofdm/DF_OFDM_SubcarrierMux.h"

#include "Stelvane/DFErrorHandler.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>

namespace Telvora {
namespace {

using Mapper = OFDM_SubcarrierMapper;

/// The bins of the items that a port moves per firing. SetBuffer lets the owner change the rate.
std::span<const int> binsOf(const CircularBufferBase& port, std::span<const int> map)
{
    return map.first(std::min(port.GetRate(), map.size()));
}

} // namespace

template class CircularBufferBusT<DF_OFDM_SubcarrierMux::Port>;

DF_OFDM_SubcarrierMux::DF_OFDM_SubcarrierMux()
{
    for (int branch = 0; branch < kMaxBranches; ++branch) {
        CarriersPerSymEntries[branch] = &CarriersPerSym[branch];
        CarrierIndexEntries[branch] = &CarrierIndex[branch];
    }
}

bool DF_OFDM_SubcarrierMux::Setup()
{
    const char* fault = FindParameterFault();
    try {
        if (!fault && !SetupMapper())
            fault = m_Mapper.GetMessages().c_str();
    } catch (const std::bad_alloc&) {
        // A single range can ask for gigabytes.
        fault = "Not enough memory for the sub-carrier maps.";
    }
    Mapper::FreeDataIndex(m_DataIndex);
    Mapper::FreeDataIndex({&m_EVMRefDataIndex, 1});

    if (fault) {
        DFErrorHandler::PostError(this, fault);
        return false;
    }
    SetRates();
    return true;
}

const char* DF_OFDM_SubcarrierMux::FindParameterFault() const
{
    if (DFTSize < 4 || DFTSize % 2 != 0)
        return "DFTSize should be a positive even integer (>=4)";
    if (NumInput < 1 || NumInput > kMaxBranches)
        return "NumInput must be in the range of [1,4]";
    if (Input.GetSize() != static_cast<std::size_t>(NumInput))
        return "Bus width of pin Input must equals to parameter NumInput";
    for (int branch = 0; branch < NumInput; ++branch)
        if (Input[branch].IsConnected())
            return nullptr;
    return "At least one branch of pin Input must be connected.\n";
}

bool DF_OFDM_SubcarrierMux::SetupMapper()
{
    std::vector<bool> connected;
    for (const Port& branch : Input)
        connected.push_back(branch.IsConnected());

    m_Mapper.SetDFTSize(DFTSize);
    m_Mapper.SetNumInput(NumInput);
    m_Mapper.SetConnectedBranches(connected);
    m_Mapper.SetOversamplingExponent(OversamplingExponent);
    m_Mapper.SetCentredOrder(CentredOrder);
    return MapBranches() && MapEVMRef();
}

bool DF_OFDM_SubcarrierMux::MapBranches()
{
    PerBranch<Mapper::Pattern> patterns;
    for (int b = 0; b < NumInput; ++b) {
        if (Input[b].IsConnected() && CarrierIndexType[b] == Mapper::kIndexFile &&
            m_Mapper.ReadDataIndexFile(CarriersPerSym[b], m_DataIndex[b], DataIndexFileFormat[b],
                                       DataIndexFile[b]) != Mapper::ReadResult::Ok)
            return false;
        patterns[b] = {CarriersPerSym[b], CarrierIndexType[b], CarrierIndex[b], m_DataIndex[b]};
    }
    return m_Mapper.GetMessages().empty() &&
           m_Mapper.SetupBranches(patterns) == Mapper::SetupResult::Ok;
}

bool DF_OFDM_SubcarrierMux::MapEVMRef()
{
    const bool enabled = EVMRef_Enable == 1;
    m_Mapper.SetEVMRefEnabled(enabled);
    if (!enabled)
        return true;

    if (EVMRef_CarrierIndexType == Mapper::kIndexFile &&
        m_Mapper.ReadDataIndexFile(EVMRef_NumCarriers, m_EVMRefDataIndex,
                                   EVMRef_DataIndexFileFormat,
                                   EVMRef_DataIndexFile) != Mapper::ReadResult::Ok)
        return false;
    return m_Mapper.SetupEVMRef({EVMRef_NumCarriers, EVMRef_CarrierIndexType, EVMRef_CarrierIndex,
                                 m_EVMRefDataIndex}) == Mapper::SetupResult::Ok;
}

void DF_OFDM_SubcarrierMux::SetRates()
{
    for (int branch = 0; branch < NumInput; ++branch)
        if (Input[branch].IsConnected())
            Input[branch].SetRate(m_Mapper.GetBranchMap(branch).size());
    if (EVMRef_Output.IsConnected())
        EVMRef_Output.SetRate(m_Mapper.GetEVMRefList().size());
    if (MakesFrames())
        Output.SetRate(m_Mapper.GetFrameLength());
}

bool DF_OFDM_SubcarrierMux::Run()
{
    if (!MakesFrames())
        return true;

    for (int branch = 0; branch < NumInput; ++branch) {
        const Port& input = Input[branch];
        if (!input.IsConnected())
            continue;
        std::size_t item = 0;
        for (const int bin : binsOf(input, m_Mapper.GetBranchMap(branch)))
            Output[bin] = input[item++];
    }
    if (EVMRef_Output.IsConnected()) {
        std::size_t item = 0;
        for (const int bin : binsOf(EVMRef_Output, m_Mapper.GetEVMRefList()))
            EVMRef_Output[item++] = Output[bin];
    }
    return true;
}

} // namespace Telvora
