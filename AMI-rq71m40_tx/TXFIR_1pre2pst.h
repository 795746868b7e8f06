// The transmit equalizer: a main tap and one post-cursor tap, in seven fixed settings.
#pragma once

#include "Stelvane/DFModel.h"

#include <vector>

/// The block has no ports: its owner writes In, calls Run, and reads
///     h0_pr = 1.05 * h0 * In[n - SamplesPerBit]
///     h1_pr = 1.05 * h1 * In[n - 2 * SamplesPerBit]
/// The block diagram also names a pre-cursor tap (pre, hm1), a second post-cursor tap (pst2, h2)
/// and a swing, none of which this transmitter drives.
class TXFIR_1pre2pst : public Telvora::DFModel {
public:
    static constexpr int kSettings = 7;
    static constexpr int kMaxSamplesPerBit = 1 << 20;

    int pre = 0;
    int pst1 = 0; ///< The emphasis setting, below kSettings; any other leaves the taps as they are.
    int pst2 = 0;
    double In = 0;
    double h0 = 0;
    double hm1 = 0;
    double h1 = 0;
    double h2 = 0;
    double h0_pr = 0;
    double hm1_pr = 0;
    double h1_pr = 0;
    double h2_pr = 0;
    int swing = 0;
    int SamplesPerBit = 0; ///< The owner keeps it between 1 and kMaxSamplesPerBit.

    // The delay lines, and their write (Inpt) and read (Outpt) positions.
    std::vector<double> h0_array;
    std::vector<double> h1_array;
    std::vector<double> h2_array;
    int index_tx = 0; ///< Samples since Initialize.
    int h0_Inpt = 0;
    int h0_Outpt = 0;
    int h1_Inpt = 0;
    int h1_Outpt = 0;
    int h2_Inpt = 0;
    int h2_Outpt = 0;

    /// Sizes the delay lines for SamplesPerBit and empties them.
    bool Initialize() override;
    bool Run() override;
};
