// A polyphase FIR filter with rational resampling.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"

#include <complex>
#include <memory>
#include <vector>

namespace Telvora {

/// Upsamples by Interpolation (inserting zeros, with no gain correction), filters, and keeps one
/// sample in Decimation, without ever forming a product that is zero or discarded. A firing takes
/// Decimation items and gives Interpolation items.
///
/// The second template argument only tells types apart: no operation depends on it.
template <typename T, bool Variant>
class FIR : public DFModel {
public:
    CircularBuffer<T> input;
    CircularBuffer<T> output;
    CircularBuffer<T> m_StateBuffer; ///< The delay line, oldest item first.
    /// The ring and then a copy of it, so that any stretch of the delay line is contiguous.
    std::unique_ptr<T[]> m_pStateMemory;
    T* Taps = nullptr; ///< The owner's.
    int m_iNumTaps = 0;
    int Decimation = 1;
    int DecimationPhase = 0; ///< The first sample that is kept; below Decimation.
    int Interpolation = 1;
    int m_iPhaseLength = 0; ///< Taps in the longest polyphase branch; set by Setup.

    /// Posts a message for every parameter that is wrong.
    bool Setup() override;
    /// Makes a fresh delay line of zeros, and takes in the taps for this run.
    bool Initialize() override;
    /// Needs a successful Setup and an Initialize before it.
    bool Run() override;
    bool Finalize() override;

private:
    /// The taps of each polyphase branch, in the order of the delay line.
    std::vector<std::vector<T>> m_Branches;
};

extern template class FIR<double, false>;
extern template class FIR<double, true>;
extern template class FIR<std::complex<double>, false>;

} // namespace Telvora
