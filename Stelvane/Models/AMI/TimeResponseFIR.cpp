#include "Stelvane/Models/AMI/TimeResponseFIR.h"

#include "Stelvane/DFErrorHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace Telvora {
namespace {

constexpr int kCubicPoints = 4;

/// The spline of Forsythe, Malcolm and Moler through four points. Its end conditions make it the
/// one cubic through all four, which Newton's divided differences give directly.
double cubicThrough(const double* times, const double* values, double t)
{
    std::array<double, kCubicPoints> differences{values[0], values[1], values[2], values[3]};
    for (int order = 1; order < kCubicPoints; ++order)
        for (int i = kCubicPoints - 1; i >= order; --i)
            differences[i] = (differences[i] - differences[i - 1]) / (times[i] - times[i - order]);

    double value = differences.back();
    for (int i = kCubicPoints - 2; i >= 0; --i)
        value = value * (t - times[i]) + differences[i];
    return value;
}

/// Stamps are counted from 1, as a user counts them.
std::string notAscendingText(int stamp, double time, double earlierTime)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << "ResponseTimeStamps[" << stamp << "] = " << time << "  <= ResponseTimeStamps["
         << stamp - 1 << "] = " << earlierTime
         << ". Time stamps must be in non-repeating ascending order.";
    return text.str();
}

} // namespace

bool TimeResponseFIR::Setup()
{
    return CheckParameters() && ShiftTimeOrigin() && BuildTaps() && FIR::Setup();
}

double TimeResponseFIR::AnalyticalDifferntiation(double t, const double* pTimes,
                                                 const double* pValues)
{
    const double a = pTimes[0];
    const double b = pTimes[1];
    const double c = pTimes[2];
    double slope = 0;
    slope += pValues[0] * (2 * t - b - c) / ((a - b) * (a - c));
    slope += pValues[1] * (2 * t - a - c) / ((b - a) * (b - c));
    slope += pValues[2] * (2 * t - a - b) / ((c - a) * (c - b));
    return slope;
}

bool TimeResponseFIR::Fail(const char* pcText)
{
    DFErrorHandler::PostError(this, pcText);
    return false;
}

bool TimeResponseFIR::CheckParameters()
{
    if (ResponseType != eImpulseResponse && ResponseType != eStepResponse)
        return Fail("Inavlid ResponseType is specified, it can be either Impulse Response or Step "
                    "Response");
    if (m_iNumResponse < kCubicPoints)
        return Fail(ResponseType == eImpulseResponse
                        ? "At least 4 response coefficients are required for input impulse response"
                        : "At least 4 response coefficients are required for input step response");
    if (m_iNumResponse != m_iNumTimeStamps)
        return Fail("Number of coefficients in response must be same as the number of values in "
                    "time stamps");
    // Written so that NaN fails too, as are the comparisons below.
    if (!(SampleRate > 0))
        return Fail("SampleRate must be > 0.0");
    return true;
}

bool TimeResponseFIR::ShiftTimeOrigin()
{
    double* const times = m_pdTimeStamps;
    const double origin = times[0];
    times[0] -= origin;
    for (int j = 1; j < m_iNumTimeStamps; ++j) {
        times[j] -= origin;
        if (!(times[j] > times[j - 1]))
            return Fail(notAscendingText(j + 1, origin + times[j], origin + times[j - 1]).c_str());
    }
    return true;
}

bool TimeResponseFIR::BuildTaps()
{
    const std::size_t lastStamp = m_iNumTimeStamps - 1;
    const double lastTap = SampleRate * m_pdTimeStamps[lastStamp];
    if (!(lastTap < kMaxTaps)) {
        const std::string text = "SampleRate is too high: the response would need more than " +
                                 std::to_string(kMaxTaps) + " taps";
        return Fail(text.c_str());
    }

    m_Taps = std::vector<double>(static_cast<std::size_t>(lastTap) + 1);
    Taps = m_Taps.data();
    m_iNumTaps = static_cast<int>(m_Taps.size());

    std::size_t nextStamp = 0;
    for (int k = 0; k < m_iNumTaps; ++k) {
        const double t = k / SampleRate;
        while (m_pdTimeStamps[nextStamp] < t && nextStamp < lastStamp)
            ++nextStamp;
        Taps[k] = ImpulseResponseAt(t, nextStamp) / SampleRate;
    }
    // A response in volts per second, weighted by a sample interval of the order of 1e300 s,
    // overflows: the filter would hand out infinities as if they were a result.
    if (!std::ranges::all_of(m_Taps, [](double tap) { return std::isfinite(tap); }))
        return Fail("SampleRate is too low: the response taps would not be finite numbers");
    return true;
}

/// iNextStamp is the first stamp that is not before t, or the last of all.
double TimeResponseFIR::ImpulseResponseAt(double t, std::size_t iNextStamp) const
{
    if (ResponseType == eImpulseResponse && m_pdTimeStamps[iNextStamp] == t)
        return m_pdResponse[iNextStamp];

    // The window opens at the stamp before t, as far as the ends of the table allow.
    const std::size_t last = m_iNumResponse - (kCubicPoints - 1);
    const std::size_t first = std::clamp<std::size_t>(iNextStamp, 1, last) - 1;
    const double* const times = m_pdTimeStamps + first;
    const double* const values = m_pdResponse + first;
    return ResponseType == eImpulseResponse ? cubicThrough(times, values, t)
                                            : AnalyticalDifferntiation(t, times, values);
}

} // namespace Telvora
