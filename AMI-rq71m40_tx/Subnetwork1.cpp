/*
 * Sets up the response network and feeds its filters. Setup includes the response tables in its
 * own scope and passes each pair to SetupFilter, which copies it and points one filter at the
 * copy. Vreg, Corner, SamplesPerBit and BitTime are read here, so the owner must assign them
 * first.
 */
#include "AMI-rq71m40_tx/rq71m40_tx.h"

namespace {

/// Vreg and corner have three settings each.
constexpr std::size_t kChoices = 3;

bool setupConstant(Telvora::ConstUnTimed<double>& source, double value)
{
    source.m_iInitialDelay = 0;
    source.Value = value;
    return source.Setup();
}

template <typename Buffer>
bool setupFork(Telvora::Fork<Buffer>& fork, std::size_t branches)
{
    // ConnectBlocks later indexes these outputs, so the count must cover every index used there.
    fork.output.Initialize(branches);
    return fork.Setup();
}

} // namespace

bool rq71m40_tx::Subnetwork_Subnetwork1::Setup()
{
#include "responses.inc"

    bool ok = true;
    ok &= SetupFilter(0, T1_m_pdResponse, T1_m_pdTimeStamps);
    ok &= SetupFilter(1, T2_m_pdResponse, T2_m_pdTimeStamps);
    ok &= SetupFilter(2, T3_m_pdResponse, T3_m_pdTimeStamps);
    ok &= SetupFilter(3, T4_m_pdResponse, T4_m_pdTimeStamps);
    ok &= SetupFilter(4, T5_m_pdResponse, T5_m_pdTimeStamps);
    ok &= SetupFilter(5, T6_m_pdResponse, T6_m_pdTimeStamps);
    ok &= SetupFilter(6, T7_m_pdResponse, T7_m_pdTimeStamps);
    ok &= SetupFilter(7, T8_m_pdResponse, T8_m_pdTimeStamps);
    ok &= SetupFilter(8, T9_m_pdResponse, T9_m_pdTimeStamps);

    ok &= Dbl_to_Int_at_C2_output.Setup();
    ok &= Dbl_to_Int_at_C1_output.Setup();
    for (Telvora::Mux<Signal>* mux : {&M1, &M2, &M3, &M4}) {
        mux->BlockSize = 1;
        mux->input.Initialize(kChoices);
        ok &= mux->Setup();
    }
    // Vreg goes to three multiplexers, hence a fork of three; Corner drives M4 alone and needs
    // none.
    ok &= setupConstant(C1, Vreg);
    ok &= setupFork(C1_output, kChoices);
    ok &= setupConstant(C2, Corner);
    ok &= setupFork(Port_1_output, kFilters);
    return ok;
}

// With 16 samples in a bit of 9.259259259259259e-11 seconds, the filter's rate comes to 172.8 GHz.
bool rq71m40_tx::Subnetwork_Subnetwork1::SetupFilter(std::size_t iFilter, const Table& response,
                                                     const Table& timeStamps)
{
    // The filter holds bare pointers into this copy, so it must live until the slot is refilled or
    // DeleteArrayParameters runs.
    std::unique_ptr<TableCopies>& copies = m_pTableCopies[iFilter];
    copies = std::make_unique<TableCopies>(TableCopies{response, timeStamps});

    Telvora::TimeResponseFIR& filter = *Filters()[iFilter];
    filter.ResponseType = Telvora::TimeResponseFIR::eImpulseResponse;
    filter.m_pdResponse = copies->response.data();
    filter.m_iNumResponse = kPoints;
    filter.m_pdTimeStamps = copies->timeStamps.data();
    filter.m_iNumTimeStamps = kPoints;
    // This is the simulator's own rate only when a bit is a whole number of its sample intervals.
    filter.SampleRate = SamplesPerBit / BitTime;
    return filter.Setup();
}
