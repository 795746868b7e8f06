#include "Stelvane/Models/FIR.h"

#include "Stelvane/DFErrorHandler.h"

#include <cstddef>
#include <cstring>
#include <numeric>

namespace Telvora {
namespace {

/// Deals the taps out in turn, the last first, so that each branch lines up with the delay line.
template <typename T>
std::vector<std::vector<T>> splitIntoBranches(const T* taps, int count, int branchCount)
{
    std::vector<std::vector<T>> branches(branchCount);
    for (int tap = count - 1; tap >= 0; --tap)
        branches[tap % branchCount].push_back(taps[tap]);
    return branches;
}

/// The sum of the products of the taps and as many items, the newest just before `historyEnd`.
template <typename T>
T convolve(const std::vector<T>& taps, const T* historyEnd)
{
    return std::inner_product(taps.begin(), taps.end(), historyEnd - taps.size(), T{});
}

/// Two doubles in one register: SSE2, which every x64 processor has.
using Pair [[gnu::vector_size(2 * sizeof(double))]] = double;

Pair loadPair(const double* two)
{
    Pair pair;
    std::memcpy(&pair, two, sizeof pair);
    return pair;
}

/// Nearly all the time of a simulation is spent here. With a single sum every addition would wait
/// for the one before it; four pairs of sums overlap. The order of the additions is written out, so
/// the result is the same on every machine.
inline double convolve(const std::vector<double>& branch, const double* historyEnd)
{
    const std::size_t count = branch.size();
    const double* const taps = branch.data();
    const double* const items = historyEnd - count;
    const auto products = [&](std::size_t i) { return loadPair(taps + i) * loadPair(items + i); };

    Pair sums[4]{};
    std::size_t i = 0;
    // The newest item has only just been stored, and to load it as half of a pair would stall.
    for (; i + 8 < count; i += 8)
        for (std::size_t lane = 0; lane < 4; ++lane)
            sums[lane] += products(i + 2 * lane);
    Pair sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    for (; i + 2 < count; i += 2)
        sum += products(i);
    double total = sum[0] + sum[1];
    for (; i < count; ++i)
        total += taps[i] * items[i];
    return total;
}

} // namespace

template <typename T, bool Variant>
bool FIR<T, Variant>::Setup()
{
    bool valid = true;
    const auto require = [&](bool condition, const char* text) {
        if (!condition)
            DFErrorHandler::PostError(this, text);
        valid &= condition;
    };
    require(m_iNumTaps >= 1, "There must be at least one Tap");
    require(Decimation >= 1, "Decimation must be > 0");
    require(DecimationPhase >= 0, "DecimationPhase must be >= 0");
    require(DecimationPhase < Decimation, "DecimationPhase must be < Decimation ratio");
    require(Interpolation >= 1, "Interpolation must be > 0");
    if (!valid)
        return false;

    const int shortestBranch = m_iNumTaps / Interpolation;
    input.SetRate(Decimation);
    output.SetRate(Interpolation);
    m_StateBuffer.SetRate(Decimation);
    m_StateBuffer.SetHistoryDepth(m_StateBuffer.GetRate() + shortestBranch + 1);
    m_iPhaseLength = shortestBranch + (m_iNumTaps % Interpolation == 0 ? 0 : 1);
    return true;
}

template <typename T, bool Variant>
bool FIR<T, Variant>::Initialize()
{
    const std::size_t depth = m_StateBuffer.GetHistoryDepth();
    m_pStateMemory = std::make_unique<T[]>(2 * depth);
    m_StateBuffer.SetBuffer(m_pStateMemory.get(), depth, m_StateBuffer.GetRate(), 0);
    // An owner may initialize a block whose Setup failed, as long as it does not fire it.
    if (Taps && Interpolation > 0)
        m_Branches = splitIntoBranches(Taps, m_iNumTaps, Interpolation);
    return true;
}

template <typename T, bool Variant>
bool FIR<T, Variant>::Run()
{
    const std::size_t inputs = Decimation;
    const std::size_t branches = Interpolation;
    const std::size_t depth = m_StateBuffer.GetSize();
    T* const ring = m_pStateMemory.get();

    // Stores input k in the ring and in its copy, and returns the end of the history up to it.
    const auto take = [&](std::size_t k) {
        const std::size_t position = m_StateBuffer.IndexAt(depth - inputs + k);
        ring[position] = ring[depth + position] = input[k];
        return ring + depth + position + 1;
    };

    if (inputs == 1 && branches == 1) { // A plain convolution, without the bookkeeping of phases.
        output[0] = convolve(m_Branches[0], take(0));
    } else {
        std::size_t phase = DecimationPhase;
        std::size_t produced = 0;
        for (std::size_t k = 0; k < inputs; ++k) {
            const T* const historyEnd = take(k);
            for (; phase < branches; phase += inputs)
                output[produced++] = convolve(m_Branches[phase], historyEnd);
            phase -= branches;
        }
    }
    m_StateBuffer.Advance();
    return true;
}

template <typename T, bool Variant>
bool FIR<T, Variant>::Finalize()
{
    m_pStateMemory.reset();
    m_Branches.clear();
    return true;
}

template class FIR<double, false>;
template class FIR<double, true>;
template class FIR<std::complex<double>, false>;

} // namespace Telvora
