#include "IbisParser/checks/curve_sum.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <utility>

namespace {

/// The voltages of both grids, without current. Of two that coincide, the first grid's is taken.
Trace mergeGrids(std::span<const double> first, std::span<const double> second)
{
    Trace merged(first.size() + second.size());
    auto end = merged.begin();
    double last = std::numeric_limits<float>::max();
    const auto take = [&](double x) {
        if (!(std::abs(x - last) <= kVoltageResolution)) [[likely]]
            end++->x = last = x;
    };

    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        const bool coincide = std::abs(*a - *b) < kVoltageResolution;
        take(coincide || *a < *b ? *a++ : *b++);
        if (coincide)
            ++b;
    }
    for (const double x : a != first.end() ? std::span(a, first.end()) : std::span(b, second.end()))
        take(x);
    merged.erase(end, merged.end());
    return merged;
}

/// The change of current along the line through two points, per volt.
double slopeOf(const SumPoint& from, const SumPoint& to)
{
    return std::abs((to.y - from.y) / (to.x - from.x));
}

/// Adds the current at the voltage of `point`, which lies in the segment that ends at `next`: the
/// first point, after the very first, that does not lie below it, or else the end of the points.
/// Interpolating rounds by the last place of the currents at both ends of the line, extrapolating
/// also by that of the slope times the distance; and as the voltages of a table on its rail are
/// rounded, its line is off by the slope times their last place.
void addCurrentAt(SumPoint& point, std::span<const SumPoint> points, const SumPoint* next)
{
    const double x = point.x;
    const bool beyondLast = next == points.data() + points.size();
    const SumPoint* at = next - 1;
    // Most voltages of a sum are those of its tables, where the current is the table's own, and
    // moves with its voltage.
    if (!beyondLast && next->x == x && at->x != x) {
        point.y += next->y;
        point.scale += next->scale;
        return;
    }
    const SumPoint other =
        otherEndOf(at == points.data() ? *at : at[-1], *at, beyondLast ? nullptr : next, 1);
    point.y += valueThrough(other, *at, x);
    point.scale +=
        std::max(at->scale, other.scale) +
        slopeOf(other, *at) * std::max({std::abs(x), std::abs(at->x), std::abs(other.x)});
}

/// For a table whose rows are out of order. Walking from the start at each step back would take
/// time by the square of its length.
void addCurrentsBySearch(std::span<SumPoint> sum, std::span<const SumPoint> points)
{
    std::vector<double> highestSoFar;
    for (double highest = -HUGE_VAL; const SumPoint& point : points.subspan(1))
        highestSoFar.push_back(highest = std::max(highest, point.x));
    for (SumPoint& point : sum) {
        const auto below = std::ranges::lower_bound(highestSoFar, point.x) - highestSoFar.begin();
        addCurrentAt(point, points, points.data() + 1 + below);
    }
}

void addCurrents(std::span<SumPoint> sum, std::span<const SumPoint> points)
{
    if (points.empty())
        return;
    const SumPoint* next = points.data() + 1;
    const SumPoint* const end = points.data() + points.size();
    double last = -HUGE_VAL;
    for (SumPoint& point : sum) {
        const double x = point.x;
        if (!(x >= std::exchange(last, x)))
            return addCurrentsBySearch({&point, sum.data() + sum.size()}, points);
        while (next != end && next->x < x)
            ++next;
        addCurrentAt(point, points, next);
    }
}

/// False, after a message, when memory ran out.
bool appendRows(RowList& rows, const Trace& grid)
{
    for (const Point& point : grid) {
        Owned<RNGP> row;
        if (!RNGP_New(&row))
            return false;
        row->x = {point.x, VALUE_STATUS::Number};
        rows.append(std::move(row));
    }
    return true;
}

void fillColumn(const RowList& rows, Process process, const Trace& sum)
{
    auto row = rows.begin();
    for (const SumPoint& point : sum)
        qry_SetPoint(&*row++, process, point.x, point.y);
}

} // namespace

Trace ibis::traceOf(const CRV* curve, Process process)
{
    Trace trace(curve ? curve->rows.size() : 0);
    auto end = trace.begin();
    for (const RNGP& row : each(firstRowOf(curve)))
        if (const Value y = columnOf(row.y, process); row.x.isNumber() && y.isNumber())
            *end++ = {{row.x.value, y.value}, std::abs(y.value)};
    trace.erase(end, trace.end());
    return trace;
}

Addend::Addend(Trace trace) : grid_(trace.size()), points_(std::move(trace))
{
    std::ranges::transform(points_, grid_.begin(), &Point::x);
    turnToRise();
}

Addend::Addend(const CRV* curve, Process process) : points_(traceOf(curve, process))
{
    grid_.reserve(curve ? curve->rows.size() : 0);
    for (const RNGP& row : each(firstRowOf(curve)))
        if (row.x.isNumber())
            grid_.push_back(row.x.value);
    turnToRise();
}

void Addend::turnToRise()
{
    const auto step = std::ranges::adjacent_find(grid_, std::not_equal_to{});
    if (step == grid_.end()) {
        grid_.clear();
    } else if (step[0] > step[1]) {
        std::ranges::reverse(grid_);
        std::ranges::reverse(points_);
    }
}

Trace ibis::operator+(const Addend& first, const Addend& second)
{
    if (first.points().empty() && second.points().empty())
        return {};
    Trace sum = mergeGrids(first.grid(), second.grid());
    addCurrents(sum, first.points());
    addCurrents(sum, second.points());
    return sum;
}

Trace ibis::plusZero(const Addend& curve, const Addend& zero)
{
    Trace sum = mergeGrids(curve.grid(), zero.grid());
    addCurrents(sum, curve.points());
    return sum;
}

Owned<CRV> qry_AddCrvsProcess(const CRV* first, const CRV* second, int mask)
{
    Owned<CRV> sum = create<CRV>();
    if (!sum) {
        bug(msg::query::NoMemory);
        return nullptr;
    }
    Owned<CRV> complete;
    whileMemoryLasts([&] {
        const Trace grid =
            mergeGrids(Addend(first, PROCESS_TYP).grid(), Addend(second, PROCESS_TYP).grid());
        if (!appendRows(sum->rows, grid))
            return;
        for (const Process process : kProcesses)
            if (mask & process)
                fillColumn(sum->rows, process, Addend(first, process) + Addend(second, process));
        complete = std::move(sum);
    });
    return complete;
}
