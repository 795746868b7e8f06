#include "IbisParser/checks/curve_sum.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

namespace {

/// The voltages of both grids, without current. Of two that coincide, the first grid's is taken.
Trace mergeGrids(std::span<const double> first, std::span<const double> second)
{
    Trace merged(first.size() + second.size());
    auto end = merged.begin();
    auto a = first.begin();
    auto b = second.begin();
    for (double last = std::numeric_limits<float>::max(); a != first.end() || b != second.end();) {
        const bool both = a != first.end() && b != second.end();
        const bool coincide = both && std::abs(*a - *b) < kVoltageResolution;
        const bool takeFirst = both ? coincide || *a < *b : a != first.end();
        const double x = takeFirst ? *a++ : *b++;
        if (coincide)
            ++b;
        if (!(std::abs(x - last) <= kVoltageResolution))
            end++->x = last = x;
    }
    merged.erase(end, merged.end());
    return merged;
}

/// Finds the end of the segment that holds a voltage: the first point, after the very first, that
/// does not lie below it. With none, the answer is the number of points.
class SegmentFinder {
public:
    explicit SegmentFinder(std::span<const Point> points) : points_(points) {}

    std::size_t endOfSegmentAt(double x)
    {
        if (x < last_)
            return search(x);
        last_ = x;
        while (end_ < points_.size() && points_[end_].x < x)
            ++end_;
        return end_;
    }

private:
    /// For a table whose rows are out of order. Walking from the start at each step back would
    /// take time by the square of its length.
    std::size_t search(double x)
    {
        if (highestSoFar_.empty())
            for (double highest = -HUGE_VAL; const Point& point : points_.subspan(1))
                highestSoFar_.push_back(highest = std::max(highest, point.x));
        const auto below = std::ranges::lower_bound(highestSoFar_, x) - highestSoFar_.begin();
        return 1 + static_cast<std::size_t>(below);
    }

    std::span<const Point> points_;
    std::size_t end_ = 1;
    double last_ = -HUGE_VAL;
    std::vector<double> highestSoFar_;
};

void addCurrents(Trace& sum, std::span<const Point> points)
{
    if (points.empty())
        return;
    SegmentFinder finder(points);
    std::size_t end = 0;
    Line segment;
    for (auto& [x, y] : sum) {
        if (const std::size_t found = finder.endOfSegmentAt(x); found != std::exchange(end, found))
            segment = lineThrough(points[end < 2 ? 0 : end - 2], points[end - 1],
                                  end < points.size() ? &points[end] : nullptr, 1);
        y += segment.at(x);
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
    for (const auto& [x, y] : sum)
        qry_SetPoint(&*row++, process, x, y);
}

} // namespace

Trace ibis::traceOf(const CRV* curve, Process process)
{
    Trace trace(curve ? curve->rows.size() : 0);
    auto end = trace.begin();
    for (const RNGP& row : each(firstRowOf(curve)))
        if (const Value y = columnOf(row.y, process); row.x.isNumber() && y.isNumber())
            *end++ = {row.x.value, y.value};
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
