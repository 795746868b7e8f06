// The sum of I-V curves. The checks form some twenty for each model, so they add one column at a
// time in plain arrays; only qry_AddCrvsProcess turns a sum back into rows.
#pragma once

#include "IbisParser/checks/query.h"
#include "IbisParser/common/errlog.h"

#include <new>
#include <vector>

inline namespace ibis {

/// A point of a sum. Its current is off by rounding by at most some units of the last place of
/// `scale`: that of the currents it was interpolated from, and of the change of current over its
/// voltage, since moving a table to its rail rounds every voltage by a unit of its last place.
struct SumPoint : Point {
    double scale = 0;
};

/// The Y points of one process.
using Trace = std::vector<SumPoint>;

/// In the order of the rows; empty for a missing table. A table's current is rounded only to its
/// own last place.
Trace traceOf(const CRV* curve, Process process);

/// One side of a sum, turned so that its voltages rise.
class Addend {
public:
    explicit Addend(Trace trace);
    Addend(const CRV* curve, Process process);

    /// The voltages that it brings into a sum, also those where its column is NA. A curve without
    /// two different ones brings none.
    const std::vector<double>& grid() const { return grid_; }
    const Trace& points() const { return points_; }

private:
    void turnToRise();

    std::vector<double> grid_;
    Trace points_;
};

/// The sum at the voltages of both, each side interpolated and extrapolated linearly. Empty when
/// neither has a point.
Trace operator+(const Addend& first, const Addend& second);

/// The same, where the second side has no current and only brings its voltages.
Trace plusZero(const Addend& curve, const Addend& zero);

/// Runs `work`, which forms sums. False, after a program bug, when memory ran out.
template <class Work>
bool whileMemoryLasts(Work work)
{
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        bug(msg::query::NoMemory);
        return false;
    }
}

} // namespace ibis
