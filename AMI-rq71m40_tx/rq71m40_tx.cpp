/*
 * Runs the transmitter one sample at a time through a fixed schedule of blocks. Setup checks the
 * parameters and sizes the blocks' inputs and outputs, Initialize allocates and wires the
 * connections, Run moves one sample from Port_1 to Port_2 and Port_3, and Finalize frees what the
 * first two made. Blocks pass values through one-item buffers, each shared by a writer and a
 * reader, so a block must run after those that feed it. Both Vreg and corner travel through the
 * same kind of connections as the signal.
 */
#include "AMI-rq71m40_tx/rq71m40_tx.h"

#include "Stelvane/DFErrorHandler.h"

#include <cmath>
#include <string>

// Results are joined with &= rather than &&: every block has its turn, and reports its own fault,
// even after another has failed.

namespace {

using Telvora::CircularBuffer;

// Both ends point at the same item, which starts at zero, so what the source writes is what the
// destination reads next. The unique_ptr owns the item; the two buffers only borrow it.
template <typename T>
void connect(std::unique_ptr<T>& item, CircularBuffer<T>& source, CircularBuffer<T>& destination)
{
    item = std::make_unique<T>();
    source.SetBuffer(item.get(), 1, 1, 0);
    destination.SetBuffer(item.get(), 1, 1, 0);
}

// Resets the owners alone. The circular buffers that borrowed the items are not told, so nothing
// may read or write them until ConnectBlocks has run again.
template <typename... Items>
void release(Items&... items)
{
    (items.reset(), ...);
}

// The selector reaches the multiplexer through a connection, so it is copied into the control
// member before each run. Whatever writes that connection must have run already.
bool runMux(Telvora::Mux<rq71m40_tx::Signal>& mux, const rq71m40_tx::Control& control)
{
    mux.control = control[0];
    return mux.Run();
}

/// Cuts a parameter toward zero, or posts its range when the result would lie outside it.
bool truncateInto(int& target, double value, int lowest, int highest, const char* name,
                  Telvora::DFModel& block)
{
    // NaN and the infinities fail one of these comparisons too.
    const double whole = std::trunc(value);
    // The limits are tested before the cast, since converting a double that does not fit an int is
    // undefined. With limits 0 and 6, 6.9 becomes 6 and -0.5 becomes 0, while 7 is refused.
    if (whole >= lowest && whole <= highest) {
        target = static_cast<int>(whole);
        return true;
    }
    // On this path the target keeps its former value, and the text reads, for example, "emphasis
    // must be in the range [0,6]".
    const std::string text = std::string(name) + " must be in the range [" +
                             std::to_string(lowest) + "," + std::to_string(highest) + "]";
    Telvora::DFErrorHandler::PostError(&block, text.c_str());
    return false;
}

} // namespace

bool rq71m40_tx::Setup()
{
    // Drops the tables of an earlier Setup, so that no filter still points at them if this one
    // stops short.
    DeleteArrayParameters();

    // The subnetwork works from its own copies of these values. A change to Vreg or corner after
    // this point has no effect until the next Setup.
    Subnetwork1.Vreg = Vreg;
    Subnetwork1.Corner = corner;
    Subnetwork1.SamplesPerBit = SamplesPerBit;
    Subnetwork1.BitTime = BitTime;
    bool ok = Subnetwork1.Setup();
    ok &= SetupEqualizer();

    // A1 adds the main and the post-cursor taps; its fork feeds Port_3 and the nine responses.
    A1.input.Initialize(2);
    // Output 0 goes to Port_3 and output 1 to the fork in front of the nine filters.
    A1_output.output.Initialize(2);
    for (Signal* port : {&Port_1, &Port_2, &Port_3})
        port->SetRate(1);
    return ok;
}

// Fills in the two whole-number settings of T1. It must come before T1.Initialize, which sizes the
// delay lines from SamplesPerBit. A fraction is cut for the equalizer only: 16.7 gives it 16,
// while Subnetwork1 receives 16.7.
bool rq71m40_tx::SetupEqualizer()
{
    bool ok = truncateInto(T1.pst1, emphasis, 0, TXFIR_1pre2pst::kSettings - 1, "emphasis", T1);
    ok &= truncateInto(T1.SamplesPerBit, SamplesPerBit, 1, TXFIR_1pre2pst::kMaxSamplesPerBit,
                       "SamplesPerBit", T1);
    return ok;
}

// Relies on Setup for the sizes of the multiplexer inputs and fork outputs, because ConnectBlocks
// indexes them.
bool rq71m40_tx::Initialize()
{
    // Frees the items of an earlier Initialize, so that every connection starts again from a fresh
    // zero.
    DeleteBuffers();
    ConnectBlocks();

    bool ok = T1.Initialize();
    for (Telvora::TimeResponseFIR* filter : Subnetwork1.Filters())
        ok &= filter->Initialize();
    ok &= Subnetwork1.C1.Initialize();
    ok &= Subnetwork1.C2.Initialize();
    return ok;
}

// Vreg picks the input within M1, M2 and M3, and corner picks among those three at M4. With Vreg 1
// and corner 2, M3 passes its input 1, which is T6, and M4 passes M3. Swapping two filters here
// would silently select the wrong response. Each connection made here has its counterpart in
// DeleteBuffers.
void rq71m40_tx::ConnectBlocks()
{
    Subnetwork_Subnetwork1& s = Subnetwork1;
    connect(m_pBuffer_Port_1_To_T1_In_CircularBuffer, Port_1_CirBuf, T1_In_CircularBuffer);
    connect(m_pBuffer_Subnetwork1_M4_output_To_Port_2, s.M4.output, Port_2_CirBuf);
    connect(m_pBuffer_A1_output_output_0__To_Port_3, A1_output.output[0], Port_3_CirBuf);
    connect(m_pBuffer_T1_h0_pr_CircularBuffer_To_A1_input_1_, T1_h0_pr_CircularBuffer, A1.input[1]);
    connect(m_pBuffer_T1_h1_pr_CircularBuffer_To_A1_input_0_, T1_h1_pr_CircularBuffer, A1.input[0]);
    connect(m_pBuffer_Subnetwork1_T1_m_output_To_Subnetwork1_M1_input_0_, s.T1.output,
            s.M1.input[0]);
    connect(m_pBuffer_Subnetwork1_T2_m_output_To_Subnetwork1_M2_input_0_, s.T2.output,
            s.M2.input[0]);
    connect(m_pBuffer_Subnetwork1_T3_m_output_To_Subnetwork1_M3_input_0_, s.T3.output,
            s.M3.input[0]);
    connect(m_pBuffer_Subnetwork1_T4_m_output_To_Subnetwork1_M1_input_1_, s.T4.output,
            s.M1.input[1]);
    connect(m_pBuffer_Subnetwork1_T5_m_output_To_Subnetwork1_M2_input_1_, s.T5.output,
            s.M2.input[1]);
    connect(m_pBuffer_Subnetwork1_T6_m_output_To_Subnetwork1_M3_input_1_, s.T6.output,
            s.M3.input[1]);
    connect(m_pBuffer_Subnetwork1_T7_m_output_To_Subnetwork1_M1_input_2_, s.T7.output,
            s.M1.input[2]);
    connect(m_pBuffer_Subnetwork1_T8_m_output_To_Subnetwork1_M2_input_2_, s.T8.output,
            s.M2.input[2]);
    connect(m_pBuffer_Subnetwork1_T9_m_output_To_Subnetwork1_M3_input_2_, s.T9.output,
            s.M3.input[2]);
    connect(
        m_pBuffer_Subnetwork1_Dbl_to_Int_at_C2_output_output_To_Subnetwork1_M4_control_CircularBuffer,
        s.Dbl_to_Int_at_C2_output.output, s.M4_control_CircularBuffer);
    connect(m_pBuffer_Subnetwork1_Dbl_to_Int_at_C1_output_output_To_Subnetwork1_C1_output_input,
            s.Dbl_to_Int_at_C1_output.output, s.C1_output.input);
    connect(m_pBuffer_Subnetwork1_M1_output_To_Subnetwork1_M4_input_0_, s.M1.output, s.M4.input[0]);
    connect(m_pBuffer_Subnetwork1_M2_output_To_Subnetwork1_M4_input_1_, s.M2.output, s.M4.input[1]);
    connect(m_pBuffer_Subnetwork1_M3_output_To_Subnetwork1_M4_input_2_, s.M3.output, s.M4.input[2]);
    // Vreg passes from C1 through the rounder to the C1_output fork, whose three outputs become
    // the selectors of M1, M2 and M3.
    connect(m_pBuffer_Subnetwork1_C1_output_To_Subnetwork1_Dbl_to_Int_at_C1_output_input,
            s.C1.output, s.Dbl_to_Int_at_C1_output.input);
    connect(m_pBuffer_Subnetwork1_C1_output_output_0__To_Subnetwork1_M1_control_CircularBuffer,
            s.C1_output.output[0], s.M1_control_CircularBuffer);
    connect(m_pBuffer_Subnetwork1_C1_output_output_1__To_Subnetwork1_M2_control_CircularBuffer,
            s.C1_output.output[1], s.M2_control_CircularBuffer);
    connect(m_pBuffer_Subnetwork1_C1_output_output_2__To_Subnetwork1_M3_control_CircularBuffer,
            s.C1_output.output[2], s.M3_control_CircularBuffer);
    connect(m_pBuffer_Subnetwork1_C2_output_To_Subnetwork1_Dbl_to_Int_at_C2_output_input,
            s.C2.output, s.Dbl_to_Int_at_C2_output.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_0__To_Subnetwork1_T1_m_input,
            s.Port_1_output.output[0], s.T1.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_1__To_Subnetwork1_T2_m_input,
            s.Port_1_output.output[1], s.T2.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_2__To_Subnetwork1_T3_m_input,
            s.Port_1_output.output[2], s.T3.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_3__To_Subnetwork1_T4_m_input,
            s.Port_1_output.output[3], s.T4.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_4__To_Subnetwork1_T5_m_input,
            s.Port_1_output.output[4], s.T5.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_5__To_Subnetwork1_T6_m_input,
            s.Port_1_output.output[5], s.T6.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_6__To_Subnetwork1_T7_m_input,
            s.Port_1_output.output[6], s.T7.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_7__To_Subnetwork1_T8_m_input,
            s.Port_1_output.output[7], s.T8.input);
    connect(m_pBuffer_Subnetwork1_Port_1_output_output_8__To_Subnetwork1_T9_m_input,
            s.Port_1_output.output[8], s.T9.input);
    connect(m_pBuffer_A1_output_To_A1_output_input, A1.output, A1_output.input);
    connect(m_pBuffer_A1_output_output_1__To_Subnetwork1_Port_1_output_input, A1_output.output[1],
            s.Port_1_output.input);
}

// The schedule writes every connection before it reads it.
bool rq71m40_tx::Run()
{
    // Port_1 uses the caller's memory, whereas Port_1_CirBuf shares its item with
    // T1_In_CircularBuffer, so this copy brings the sample into the network.
    Port_1_CirBuf[0] = Port_1[0];

    // These three run in this order, and before RunResponses, because M1 to M3 read their
    // selectors from the fork's outputs.
    Subnetwork1.C1.Run();
    Subnetwork1.Dbl_to_Int_at_C1_output.Run();
    Subnetwork1.C1_output.Run();
    bool ok = RunEqualizer();
    ok &= RunResponses();

    // The results go to the caller's memory even when a block has failed, so the return value must
    // be checked before they are used.
    Port_2[0] = Port_2_CirBuf[0];
    Port_3[0] = Port_3_CirBuf[0];
    return ok;
}

// T1 has no buffers of its own, so its input and both tap outputs are copied by hand between its
// members and the connections. With emphasis 3 the taps are 0.81111 and -0.18889. A step from 0 to
// 1 then gives about 0.852 once the main tap's delay has passed, and about 0.653 one bit later,
// when the post-cursor joins in.
bool rq71m40_tx::RunEqualizer()
{
    T1.In = T1_In_CircularBuffer[0];
    const bool ok = T1.Run();
    T1_h0_pr_CircularBuffer[0] = T1.h0_pr;
    T1_h1_pr_CircularBuffer[0] = T1.h1_pr;

    // A1 needs both tap values in place, and its fork needs the sum; Port_3 and the responses take
    // their values from that fork.
    A1.Run();
    A1_output.Run();
    return ok;
}

// All nine filters run on every sample, whichever is selected, and the multiplexers choose among
// finished results.
bool rq71m40_tx::RunResponses()
{
    Subnetwork_Subnetwork1& s = Subnetwork1;
    // Gives each filter its own copy of the equalized sample, so it must precede them all.
    s.Port_1_output.Run();

    bool ok = true;
    // T2 and T1 are left to the lines below. Each multiplexer still runs only after its three
    // filters: M3 after T9, T6 and T3, M2 after T8, T5 and T2, and M1 after T7, T4 and T1.
    for (Telvora::TimeResponseFIR* filter : {&s.T9, &s.T8, &s.T7, &s.T6, &s.T5, &s.T4, &s.T3})
        ok &= filter->Run();
    ok &= runMux(s.M3, s.M3_control_CircularBuffer);
    ok &= s.T2.Run();
    ok &= runMux(s.M2, s.M2_control_CircularBuffer);
    ok &= s.T1.Run();
    ok &= runMux(s.M1, s.M1_control_CircularBuffer);

    // Only M4 reads the corner, so its constant and rounder can wait until here, but no longer.
    s.C2.Run();
    s.Dbl_to_Int_at_C2_output.Run();
    ok &= runMux(s.M4, s.M4_control_CircularBuffer);
    return ok;
}

// The filters finish first, while their tables and connections still exist. The memory is freed
// even if one of them fails. Setup and Initialize must both run before the next Run.
bool rq71m40_tx::Finalize()
{
    bool ok = true;
    for (Telvora::TimeResponseFIR* filter : Subnetwork1.Filters())
        ok &= filter->Finalize();
    DeleteBuffers();
    DeleteArrayParameters();
    return ok;
}

// Resetting an empty owner does nothing, so this may be called before any connection exists or
// twice in a row. A connection missing from the list would keep its item until the next
// ConnectBlocks or the model's destruction.
void rq71m40_tx::DeleteBuffers()
{
    release(
        m_pBuffer_Port_1_To_T1_In_CircularBuffer, m_pBuffer_Subnetwork1_M4_output_To_Port_2,
        m_pBuffer_A1_output_output_0__To_Port_3, m_pBuffer_T1_h0_pr_CircularBuffer_To_A1_input_1_,
        m_pBuffer_T1_h1_pr_CircularBuffer_To_A1_input_0_,
        m_pBuffer_Subnetwork1_T1_m_output_To_Subnetwork1_M1_input_0_,
        m_pBuffer_Subnetwork1_T2_m_output_To_Subnetwork1_M2_input_0_,
        m_pBuffer_Subnetwork1_T3_m_output_To_Subnetwork1_M3_input_0_,
        m_pBuffer_Subnetwork1_T4_m_output_To_Subnetwork1_M1_input_1_,
        m_pBuffer_Subnetwork1_T5_m_output_To_Subnetwork1_M2_input_1_,
        m_pBuffer_Subnetwork1_T6_m_output_To_Subnetwork1_M3_input_1_,
        m_pBuffer_Subnetwork1_T7_m_output_To_Subnetwork1_M1_input_2_,
        m_pBuffer_Subnetwork1_T8_m_output_To_Subnetwork1_M2_input_2_,
        m_pBuffer_Subnetwork1_T9_m_output_To_Subnetwork1_M3_input_2_,
        m_pBuffer_Subnetwork1_Dbl_to_Int_at_C2_output_output_To_Subnetwork1_M4_control_CircularBuffer,
        m_pBuffer_Subnetwork1_Dbl_to_Int_at_C1_output_output_To_Subnetwork1_C1_output_input,
        m_pBuffer_Subnetwork1_M1_output_To_Subnetwork1_M4_input_0_,
        m_pBuffer_Subnetwork1_M2_output_To_Subnetwork1_M4_input_1_,
        m_pBuffer_Subnetwork1_M3_output_To_Subnetwork1_M4_input_2_,
        m_pBuffer_Subnetwork1_C1_output_To_Subnetwork1_Dbl_to_Int_at_C1_output_input,
        m_pBuffer_Subnetwork1_C1_output_output_0__To_Subnetwork1_M1_control_CircularBuffer,
        m_pBuffer_Subnetwork1_C1_output_output_1__To_Subnetwork1_M2_control_CircularBuffer,
        m_pBuffer_Subnetwork1_C1_output_output_2__To_Subnetwork1_M3_control_CircularBuffer,
        m_pBuffer_Subnetwork1_C2_output_To_Subnetwork1_Dbl_to_Int_at_C2_output_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_0__To_Subnetwork1_T1_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_1__To_Subnetwork1_T2_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_2__To_Subnetwork1_T3_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_3__To_Subnetwork1_T4_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_4__To_Subnetwork1_T5_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_5__To_Subnetwork1_T6_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_6__To_Subnetwork1_T7_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_7__To_Subnetwork1_T8_m_input,
        m_pBuffer_Subnetwork1_Port_1_output_output_8__To_Subnetwork1_T9_m_input,
        m_pBuffer_A1_output_To_A1_output_input,
        m_pBuffer_A1_output_output_1__To_Subnetwork1_Port_1_output_input);
}

// The filters' pointers are cleared before the copies are freed, so none is left pointing at
// released memory.
void rq71m40_tx::DeleteArrayParameters()
{
    for (Telvora::TimeResponseFIR* filter : Subnetwork1.Filters()) {
        filter->m_pdResponse = nullptr;
        filter->m_pdTimeStamps = nullptr;
    }
    // Assigning an empty array resets all nine owners.
    Subnetwork1.m_pTableCopies = {};
}
