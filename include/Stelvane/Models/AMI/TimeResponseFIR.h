// An FIR filter whose taps are resampled from a tabulated impulse or step response.
#pragma once

#include "Stelvane/Models/FIR.h"

#include <cstddef>
#include <vector>

namespace Telvora {

class TimeResponseFIR : public FIR<double, false> {
public:
    enum ResponseTypeE : int { eImpulseResponse = 0, eStepResponse = 1 };

    /// More taps than this come from a wrong unit of time, not from a real simulation.
    static constexpr int kMaxTaps = 1 << 20;

    double* m_pdResponse = nullptr;   ///< The owner's.
    double* m_pdTimeStamps = nullptr; ///< The owner's, in seconds; Setup shifts them to start at 0.
    int m_iNumResponse = 0;
    int m_iNumTimeStamps = 0;
    ResponseTypeE ResponseType = eStepResponse;
    double SampleRate = 1e12; ///< Taps per second.

    /// Builds the taps, each the impulse response at its time multiplied by the sample interval,
    /// or posts the first fault that it finds in the response.
    bool Setup() override;

    /// The derivative at t of the quadratic through three points.
    static double AnalyticalDifferntiation(double t, const double* pTimes, const double* pValues);

private:
    bool Fail(const char* pcText);
    bool CheckParameters();
    bool ShiftTimeOrigin();
    bool BuildTaps();
    double ImpulseResponseAt(double t, std::size_t iNextStamp) const;

    std::vector<double> m_Taps;
};

} // namespace Telvora
