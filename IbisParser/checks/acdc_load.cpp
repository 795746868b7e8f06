#include "IbisParser/checks/acdc_load.h"

#include "IbisParser/checks/acdc.h"
#include "IbisParser/model/mdl.h"

#include <cmath>
#include <optional>

namespace {

// These stand in for zero and infinity, so that a short and an open are lines like any other.
constexpr double kTiny = 1e-32;
constexpr double kHuge = 1e32;

constexpr double kSegmentMargin = 1e-6; ///< volts; a crossing at a row must not fall between two

// Parts of the swing of a waveform.
constexpr double kWarningShare = 0.02;
constexpr double kErrorShare = 0.1;

constexpr const char* kFixtureVoltages[] = {"V_fixture", "V_fixture_min", "V_fixture_max"};

struct Line {
    double slope;
    double offset;
};

/// A resistor from the pin to a voltage source.
struct Load {
    double resistance;
    double voltage;

    /// The current that it drives into the pin, over the pin voltage.
    Line line() const
    {
        return resistance < kTiny ? Line{-kHuge, kHuge * voltage}
                                  : Line{-1 / resistance, voltage / resistance};
    }
};

/// The pin voltages of the two states.
struct Levels {
    double low;
    double high;
};

Line lineThrough(Point from, Point to)
{
    const double slope = to.x - from.x < kTiny ? kHuge : (to.y - from.y) / (to.x - from.x);
    return {slope, from.y - slope * from.x};
}

/// None for parallel lines. Only equal slopes are parallel: the tiny slope of an open load must
/// still meet a flat segment, such as the idle side of an open-drain driver.
std::optional<Point> intersection(Line a, Line b)
{
    if (a.slope == b.slope)
        return std::nullopt;
    const double x = (b.offset - a.offset) / (a.slope - b.slope);
    return Point{x, x * a.slope + a.offset};
}

/// A curve with a negative resistance can cross the load line more than once. One that does not
/// cross it at all is extended beyond its end.
std::optional<Point> operatingPoint(const Trace& curve, Load load, double hint)
{
    if (curve.size() < 2 || curve[0].x > curve[1].x)
        return std::nullopt;
    const Line loadLine = load.line();
    std::optional<Point> best;
    std::optional<Point> hit;
    double nearest = kHuge;
    for (std::size_t end = 1; end < curve.size(); ++end) {
        const Point from = curve[end - 1];
        const Point to = curve[end];
        hit = intersection(loadLine, lineThrough(from, to));
        if (!hit)
            return std::nullopt;
        if (end == 1 && hit->x <= from.x)
            best = hit;
        if (from.x - kSegmentMargin < hit->x && hit->x < to.x + kSegmentMargin &&
            std::abs(hit->x - hint) < nearest) {
            nearest = std::abs(hit->x - hint);
            best = hit;
        }
    }
    return best ? best : hit;
}

Load fixtureOf(const WVFRM& waveform, Process process)
{
    const double* corner = process == PROCESS_MIN   ? waveform.vFixtureMin.get()
                           : process == PROCESS_MAX ? waveform.vFixtureMax.get()
                                                    : nullptr;
    const double* voltage = corner ? corner : waveform.vFixture.get();
    return {waveform.rFixture ? *waveform.rFixture : kHuge, voltage ? *voltage : 0};
}

std::optional<Levels> levelsOf(const WVFRM& waveform, Process process, Edge edge)
{
    Point first;
    Point last;
    if (!qry_FirstYPoint(waveform.rows.head(), process, &first.x, &first.y))
        return std::nullopt;
    qry_LastYPoint(waveform.rows.tail(), process, &last.x, &last.y);
    return edge == Edge::Rising ? Levels{first.y, last.y} : Levels{last.y, first.y};
}

/// The [Model Spec] overrides the model's own value.
std::optional<double> vmeasOf(const MDL& model, Process process)
{
    const RNG* specified = model.spec ? model.spec->vmeas.get() : nullptr;
    if (double vmeas = 0; qry_GetRngVal(specified, PROCESS_TYP, &vmeas)) {
        qry_GetRngVal(specified, process, &vmeas);
        return vmeas;
    }
    return model.vmeas ? std::optional(*model.vmeas) : std::nullopt;
}

} // namespace

bool ibis::checkDcLevels(const MDL& model, Process process, const WVFRM& waveform, Edge edge,
                         const DriveCurves& curves)
{
    const std::optional<Levels> given = levelsOf(waveform, process, edge);
    if (!given)
        return true;
    const Load fixture = fixtureOf(waveform, process);
    const std::optional<Point> low = operatingPoint(curves.pulldown, fixture, given->low);
    const std::optional<Point> high = operatingPoint(curves.pullup, fixture, given->high);
    if (!low || !high)
        return true;

    const Levels miss{std::abs(low->x - given->low), std::abs(high->x - given->high)};
    // The level at which a driver lets go of the pin is the fixture's, not its own.
    const auto missesBy = [&](double share) {
        const double limit = share * std::abs(given->high - given->low);
        return (!isOpenSource(model.type) && miss.low > limit) ||
               (!isOpenDrain(model.type) && miss.high > limit);
    };
    if (!missesBy(kWarningShare))
        return true;

    const auto percent = [&](double volts) {
        return low->x == high->x ? 100 : 100 * volts / std::abs(high->x - low->x);
    };
    const Level level = missesBy(kErrorShare) ? error : warning;
    level(msg::acdc::DcLevelsDiffer, model.name, edge == Edge::Rising ? "Rising" : "Falling",
          fixture.resistance, wordOf(process, kFixtureVoltages), fixture.voltage,
          qry_ProcessString(process), given->low, given->high, low->x, high->x, percent(miss.low),
          percent(miss.high));
    return false;
}

bool ibis::checkTestLoad(const MDL& model, Process process, const DriveCurves& curves)
{
    const std::optional<double> vmeas = vmeasOf(model, process);
    if (!vmeas || !model.rref || !model.vref || model.externalModel)
        return true;
    const Load load{*model.rref, *model.vref};
    const auto low =
        isOpenSource(model.type) ? std::nullopt : operatingPoint(curves.pulldown, load, 0);
    const auto high =
        isOpenDrain(model.type) ? std::nullopt : operatingPoint(curves.pullup, load, 0);
    const bool fallsShort = (low && low->x > *vmeas) || (high && high->x < *vmeas);
    if (fallsShort)
        warning(msg::acdc::CannotReachVmeas, model.name, qry_ProcessString(process), *vmeas,
                load.resistance, load.voltage);
    return !fallsShort;
}

int acdc_CheckModelProcessWave(const MDL* model, Process process, const WVFRM* waveform,
                               const CRV* pulldown, const CRV* pullup, int rising)
{
    return checkDcLevels(*model, process, *waveform, rising ? Edge::Rising : Edge::Falling,
                         {traceOf(pulldown, process), traceOf(pullup, process)});
}

int acdc_CheckModelProcessTestLoad(const MDL* model, Process process, const CRV* pulldown,
                                   const CRV* pullup)
{
    return checkTestLoad(*model, process, {traceOf(pulldown, process), traceOf(pullup, process)});
}

int acdc_VI_Given_VIC_VR(const CRV* curve, Process process, double* v, double* i, double vt,
                         double rt, double hint)
{
    const std::optional<Point> point = operatingPoint(traceOf(curve, process), {rt, vt}, hint);
    if (!point)
        return 0;
    *v = point->x;
    *i = point->y;
    return 1;
}

int acdc_Interesction(double* x, double* y, double m1, double b1, double m2, double b2)
{
    const std::optional<Point> point = intersection({m1, b1}, {m2, b2});
    if (!point)
        return 0;
    *x = point->x;
    *y = point->y;
    return 1;
}
