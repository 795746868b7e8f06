// The transmitter as a dataflow network:
//
//                  +- h0_pr -+                 +- T1 T4 T7 - M1 -+
//     Port_1 - T1 -+         +- A1 -+----------+- T2 T5 T8 - M2 -+- M4 - Port_2
//                  +- h1_pr -+      |          +- T3 T6 T9 - M3 -+  |
//                                 Port_3                     |   corner
//               the equalizer                  Subnetwork1  Vreg
#pragma once

#include "AMI-rq71m40_tx/TXFIR_1pre2pst.h"
#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"
#include "Stelvane/Models/AMI/TimeResponseFIR.h"
#include "Stelvane/Models/Add.h"
#include "Stelvane/Models/ConstUnTimed.h"
#include "Stelvane/Models/Fork.h"
#include "Stelvane/Models/Mux.h"
#include "Stelvane/Models/TypeConverter.h"

#include <array>
#include <cstddef>
#include <memory>

/// The caller gives the three ports one item of memory each. For every sample it writes Port_1,
/// calls Run and reads Port_2. After Finalize the model can start again with Setup.
class rq71m40_tx : public Telvora::DFModel {
public:
    using Signal = Telvora::CircularBuffer<double>;
    using Control = Telvora::CircularBuffer<int>;

    /// The nine responses of the chip, and the multiplexers that pass T(1 + Corner + 3 * Vreg).
    /// It is not a block itself: the model connects and fires the blocks in it.
    class Subnetwork_Subnetwork1 {
    public:
        static constexpr std::size_t kFilters = 9;
        static constexpr int kPoints = 80;
        using Table = std::array<double, kPoints>;
        using Rounder = Telvora::ScalarToScalar<Signal, Control, Telvora::TypeConverterRound>;

        Telvora::TimeResponseFIR T1, T2, T3, T4, T5, T6, T7, T8, T9;
        Rounder Dbl_to_Int_at_C2_output;
        Rounder Dbl_to_Int_at_C1_output;
        Telvora::Mux<Signal> M1;
        Control M1_control_CircularBuffer;
        Telvora::Mux<Signal> M2;
        Control M2_control_CircularBuffer;
        Telvora::Mux<Signal> M3;
        Control M3_control_CircularBuffer;
        Telvora::Mux<Signal> M4;
        Control M4_control_CircularBuffer;
        Telvora::ConstUnTimed<double> C1;
        Telvora::Fork<Control> C1_output;
        Telvora::ConstUnTimed<double> C2;
        Telvora::Fork<Signal> Port_1_output;
        double Vreg = 0;
        double Corner = 0;
        double SamplesPerBit = 0;
        double BitTime = 0;

        /// Sets up every block, even after one has failed.
        bool Setup();

    private:
        friend rq71m40_tx;

        /// A filter rewrites its time stamps, so it cannot be given the constants themselves.
        struct TableCopies {
            Table response;
            Table timeStamps;
        };

        std::array<Telvora::TimeResponseFIR*, kFilters> Filters()
        {
            return {&T1, &T2, &T3, &T4, &T5, &T6, &T7, &T8, &T9};
        }
        bool SetupFilter(std::size_t iFilter, const Table& response, const Table& timeStamps);

        std::array<std::unique_ptr<TableCopies>, kFilters> m_pTableCopies;
    };

    Signal Port_1; ///< The input.
    Signal Port_2; ///< The output.
    Signal Port_3; ///< The equalized signal, before the chip's response.
    double SamplesPerBit = 16;
    double emphasis = 0;
    double Vreg = 2;
    double corner = 2;
    double BitTime = 9.259259259259259e-11; ///< Seconds; 10.8 Gb/s.

    Subnetwork_Subnetwork1 Subnetwork1;
    TXFIR_1pre2pst T1;
    Signal T1_In_CircularBuffer;
    Signal T1_h0_pr_CircularBuffer;
    Signal T1_h1_pr_CircularBuffer;
    Telvora::Add<double> A1;
    Telvora::Fork<Signal> A1_output;

    /// Fails when emphasis, SamplesPerBit or the sample rate is out of range.
    bool Setup() override;
    /// Needs a successful Setup before it.
    bool Initialize() override;
    /// Fails when Vreg or corner does not round to 0, 1 or 2. Allocates nothing when it succeeds.
    bool Run() override;
    bool Finalize() override;

    /// Frees the memory of every connection.
    void DeleteBuffers();
    /// Frees the filters' copies of the response tables.
    void DeleteArrayParameters();

private:
    bool SetupEqualizer();
    void ConnectBlocks();
    bool RunEqualizer();
    bool RunResponses();

    /// The one item that the two ends of a connection share.
    template <typename T>
    using Connection = std::unique_ptr<T>;

    Connection<double> m_pBuffer_Port_1_To_T1_In_CircularBuffer;
    Signal Port_1_CirBuf;
    Connection<double> m_pBuffer_Subnetwork1_M4_output_To_Port_2;
    Signal Port_2_CirBuf;
    Connection<double> m_pBuffer_A1_output_output_0__To_Port_3;
    Signal Port_3_CirBuf;
    Connection<double> m_pBuffer_T1_h0_pr_CircularBuffer_To_A1_input_1_;
    Connection<double> m_pBuffer_T1_h1_pr_CircularBuffer_To_A1_input_0_;
    Connection<double> m_pBuffer_Subnetwork1_T1_m_output_To_Subnetwork1_M1_input_0_;
    Connection<double> m_pBuffer_Subnetwork1_T2_m_output_To_Subnetwork1_M2_input_0_;
    Connection<double> m_pBuffer_Subnetwork1_T3_m_output_To_Subnetwork1_M3_input_0_;
    Connection<double> m_pBuffer_Subnetwork1_T4_m_output_To_Subnetwork1_M1_input_1_;
    Connection<double> m_pBuffer_Subnetwork1_T5_m_output_To_Subnetwork1_M2_input_1_;
    Connection<double> m_pBuffer_Subnetwork1_T6_m_output_To_Subnetwork1_M3_input_1_;
    Connection<double> m_pBuffer_Subnetwork1_T7_m_output_To_Subnetwork1_M1_input_2_;
    Connection<double> m_pBuffer_Subnetwork1_T8_m_output_To_Subnetwork1_M2_input_2_;
    Connection<double> m_pBuffer_Subnetwork1_T9_m_output_To_Subnetwork1_M3_input_2_;
    Connection<int>
        m_pBuffer_Subnetwork1_Dbl_to_Int_at_C2_output_output_To_Subnetwork1_M4_control_CircularBuffer;
    Connection<int>
        m_pBuffer_Subnetwork1_Dbl_to_Int_at_C1_output_output_To_Subnetwork1_C1_output_input;
    Connection<double> m_pBuffer_Subnetwork1_M1_output_To_Subnetwork1_M4_input_0_;
    Connection<double> m_pBuffer_Subnetwork1_M2_output_To_Subnetwork1_M4_input_1_;
    Connection<double> m_pBuffer_Subnetwork1_M3_output_To_Subnetwork1_M4_input_2_;
    Connection<double> m_pBuffer_Subnetwork1_C1_output_To_Subnetwork1_Dbl_to_Int_at_C1_output_input;
    Connection<int>
        m_pBuffer_Subnetwork1_C1_output_output_0__To_Subnetwork1_M1_control_CircularBuffer;
    Connection<int>
        m_pBuffer_Subnetwork1_C1_output_output_1__To_Subnetwork1_M2_control_CircularBuffer;
    Connection<int>
        m_pBuffer_Subnetwork1_C1_output_output_2__To_Subnetwork1_M3_control_CircularBuffer;
    Connection<double> m_pBuffer_Subnetwork1_C2_output_To_Subnetwork1_Dbl_to_Int_at_C2_output_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_0__To_Subnetwork1_T1_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_1__To_Subnetwork1_T2_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_2__To_Subnetwork1_T3_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_3__To_Subnetwork1_T4_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_4__To_Subnetwork1_T5_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_5__To_Subnetwork1_T6_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_6__To_Subnetwork1_T7_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_7__To_Subnetwork1_T8_m_input;
    Connection<double> m_pBuffer_Subnetwork1_Port_1_output_output_8__To_Subnetwork1_T9_m_input;
    Connection<double> m_pBuffer_A1_output_To_A1_output_input;
    Connection<double> m_pBuffer_A1_output_output_1__To_Subnetwork1_Port_1_output_input;
};
