// The order of the AC/DC checks, the combined curves, and whether they are monotonic.

#include "IbisParser/checks/acdc.h"

#include "IbisParser/checks/acdc_load.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/submdl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

int gbAllowChecking = 1;

bool isUsable(const Owned<CRV>& table, Process process)
{
    return !qry_RngpIsBad(firstRowOf(table.get()), process);
}

/// A table that is there, but says nothing about this process.
bool lacksColumn(const Owned<CRV>& table, Process process)
{
    return table && !isUsable(table, process);
}

// ---- Monotonic curves

/// Interpolation can dip by a last digit where a flat stretch ends; that is not a turn. The
/// current of each point of a sum is off by a few units of the last place of its scale, so it may
/// truly lie anywhere within this many units of it.
constexpr double kRoundingUnits = 8;

/// Watches the currents of a sum for a change of direction that rounding cannot explain: one
/// where no monotonic curve passes within the rounding of every point. A table of leakage currents
/// is thus judged on its own scale, even beside a clamp of amperes.
class SumTurns {
public:
    /// True for the first point that turns back, and for no later one.
    bool turnsBackAt(const SumPoint& point)
    {
        using enum MonotonicState::Direction;
        const double rounding = roundingOf(point);
        const double low = point.y - rounding;
        const double high = point.y + rounding;
        if (reported_ || (direction_ == Rising && high < highestLow_) ||
            (direction_ == Falling && low > lowestHigh_))
            return !std::exchange(reported_, true);
        if (direction_ == Unknown && low > lowestHigh_)
            direction_ = Rising;
        else if (direction_ == Unknown && high < highestLow_)
            direction_ = Falling;
        highestLow_ = std::max(highestLow_, low);
        lowestHigh_ = std::min(lowestHigh_, high);
        return false;
    }

private:
    /// None where a current or its slope is infinite, which would hide every step.
    static double roundingOf(const SumPoint& point)
    {
        const double rounding =
            kRoundingUnits * std::numeric_limits<double>::epsilon() * point.scale;
        return std::isfinite(rounding) ? rounding : 0;
    }

    MonotonicState::Direction direction_ = MonotonicState::Direction::Unknown;
    bool reported_ = false;
    double highestLow_ = -HUGE_VAL;
    double lowestHigh_ = HUGE_VAL;
};

/// Follows the points of a curve, and reports each column once. All processes share the voltages,
/// so those are judged with the typical one.
template <class CurrentWatch = MonotonicState>
struct TurnWatch {
    const char* text;
    const char* name;
    Process process;
    Level level;
    MonotonicState voltage{};
    CurrentWatch current{};

    void feed(const Value& x, const auto& y)
    {
        if (process == PROCESS_TYP && voltage.turnsBackAt(x))
            level(msg::acdc::NotMonotonic, text, name, "Voltage");
        if (current.turnsBackAt(y))
            level(msg::acdc::NotMonotonic, text, name, wordOf(process, kCornerWords));
    }
};

/// For a table by itself, where a turn may be sound: another table can make up for it.
void s_CheckMonotonicity(const Owned<CRV>& table, const char* name, const char* text,
                         Process process)
{
    if (!isUsable(table, process))
        return;
    TurnWatch<> watch{text, name, process, note};
    for (const RNGP& row : table->rows)
        watch.feed(row.x, columnOf(row.y, process));
}

/// For a sum, which is what a simulator solves: a turn there can keep it from converging.
void s_CheckMonotonicity(const Trace& sum, const char* name, const char* text, Process process)
{
    TurnWatch<SumTurns> watch{text, name, process, warning};
    for (const SumPoint& point : sum)
        watch.feed({point.x, VALUE_STATUS::Number}, point);
}

// ---- Combined curves

/// Moves the tables of a model, and those of its submodels, from their own voltages to the pin's.
/// A table that is missing, or has no column for the process, has no current.
class PinAxis {
public:
    PinAxis(const MDL& model, Process process)
        : process_(process), isEcl_(isEcl(model.type)), zero_(qry_NullYFriendlyCrv(), process)
    {
        qry_GetRefs4Process(&model, process, &powerClamp_, &pullup_, &gndClamp_, &pulldown_);
    }

    // Tables on the supply side are measured down from their rail, and so is an ECL pulldown.
    Addend pulldown(const Owned<CRV>& table) const { return place(table, pulldown_, isEcl_); }
    Addend pullup(const Owned<CRV>& table) const { return place(table, pullup_, true); }
    Addend gndClamp(const Owned<CRV>& table) const { return place(table, gndClamp_, false); }
    Addend powerClamp(const Owned<CRV>& table) const { return place(table, powerClamp_, true); }

private:
    Addend place(const Owned<CRV>& table, double rail, bool isMeasuredDown) const
    {
        Trace copy = plusZero(Addend(table.get(), process_), zero_);
        for (Point& point : copy)
            point.x = isMeasuredDown ? rail - point.x : rail + point.x;
        return Addend(std::move(copy));
    }

    Process process_;
    bool isEcl_;
    Addend zero_;
    double powerClamp_ = 0;
    double pullup_ = 0;
    double gndClamp_ = 0;
    double pulldown_ = 0;
};

DriveCurves combineTables(const MDL& model, Process process)
{
    const PinAxis pin(model, process);
    const Addend clamps(pin.powerClamp(model.powerClamp) + pin.gndClamp(model.gndClamp));
    return {clamps + pin.pulldown(model.pulldown), clamps + pin.pullup(model.pullup)};
}

bool checkUnderLoad(const MDL& model, Process process, DriveCurves curves)
{
    bool passed = true;
    for (const WVFRM& waveform : model.risingWaveforms)
        passed &= checkDcLevels(model, process, waveform, Edge::Rising, curves);
    for (const WVFRM& waveform : model.fallingWaveforms)
        passed &= checkDcLevels(model, process, waveform, Edge::Falling, curves);

    // The clamps alone say nothing about how far a transistor can drive.
    if (lacksColumn(model.pulldown, process))
        curves.pulldown.clear();
    if (lacksColumn(model.pullup, process))
        curves.pullup.clear();
    return checkTestLoad(model, process, curves) && passed;
}

// ---- Submodel clamps

/// A state of the buffer, with a set of dynamic clamps of its own.
struct ClampState {
    SubmodelMode mode;
    bool (*occursIn)(IO_TYPE);
    const char* text;
};

constexpr ClampState kClampStates[] = {
    {SubmodelMode::NonDriving,
     [](IO_TYPE type) { return isInput(type) || type == IO_TYPE::Terminator; },
     "Combined Clamp in Non Driving Mode for Model"},
    {SubmodelMode::Driving, [](IO_TYPE type) { return isDriver(type) && !isDifferential(type); },
     "Combined Clamp in Driving Mode for Model"},
};

Trace addDynamicClamps(Trace sum, const MDL& model, const PinAxis& pin, SubmodelMode mode,
                       const NameIndex<const SUBMDL>& submodels)
{
    for (const ADD_SUBMDL& entry : model.addedSubmodels) {
        const SUBMDL* added = submodels.find(entry.name);
        if (!added || added->type != SubmodelType::DynamicClamp ||
            (entry.mode != mode && entry.mode != SubmodelMode::All))
            continue;
        sum = Addend(std::move(sum)) + pin.gndClamp(added->gndClamp);
        sum = Addend(std::move(sum)) + pin.powerClamp(added->powerClamp);
    }
    return sum;
}

void checkClamps(const MDL& model, Process process, const NameIndex<const SUBMDL>& submodels)
{
    if (model.addedSubmodels.empty() ||
        (lacksColumn(model.gndClamp, process) && lacksColumn(model.powerClamp, process)))
        return;
    whileMemoryLasts([&] {
        const PinAxis pin(model, process);
        const Trace ownClamps = pin.gndClamp(model.gndClamp) + pin.powerClamp(model.powerClamp);
        for (const ClampState& state : kClampStates)
            if (state.occursIn(model.type))
                s_CheckMonotonicity(addDynamicClamps(ownClamps, model, pin, state.mode, submodels),
                                    model.name, state.text, process);
    });
}

} // namespace

int acdc_SetCheckGate(int flag)
{
    return gbAllowChecking = flag != 0;
}

int acdc_CheckAllModels(const MDL* models)
{
    int failed = 0;
    if (gbAllowChecking)
        for (const MDL& model : each(models))
            failed += !acdc_CheckModel(&model);
    return failed;
}

int acdc_CheckModel(const MDL* model)
{
    int passed = 1;
    if (!isSingleEndedLoad(model->type)) {
        for (const Process process : kProcesses)
            passed &= acdc_CheckModelProcess(model, process);
        for (const Process process : kProcesses)
            acdc_checkIsso(model, process);
    }
    if (gbAllowChecking) {
        passed &= acdc_CheckShuntCurrents(model);
        passed &= acdc_CheckOpenEndedCurrents(model);
    }
    return passed;
}

int acdc_CheckModelProcess(const MDL* model, Process process)
{
    if (lacksColumn(model->pulldown, process) && lacksColumn(model->pullup, process))
        return 1;
    DriveCurves curves;
    if (!whileMemoryLasts([&] { curves = combineTables(*model, process); }))
        return 0;
    s_CheckMonotonicity(curves.pulldown, model->name, "Combined Pulldown for Model:", process);
    s_CheckMonotonicity(curves.pullup, model->name, "Combined Pullup for Model:", process);
    return !gbAllowChecking || checkUnderLoad(*model, process, std::move(curves));
}

int acdc_CheckModelProcessCurves(const MDL* model, Process process)
{
    s_CheckMonotonicity(model->powerClamp, model->name, "POWER Clamp for Model:", process);
    s_CheckMonotonicity(model->gndClamp, model->name, "GND Clamp for Model:", process);
    s_CheckMonotonicity(model->pulldown, model->name, "Pulldown for Model:", process);
    s_CheckMonotonicity(model->pullup, model->name, "Pullup for Model:", process);
    return 1;
}

int acdc_CheckAllSubModels(const MDL* models, const SUBMDL* submodels)
{
    if (gbAllowChecking)
        for (const Process process : kProcesses)
            acdc_CheckSubModelClamps(models, submodels, process);
    return 0;
}

int acdc_CheckSubModelClamps(const MDL* models, const SUBMDL* submodels, Process process)
{
    const NameIndex byName(submodels, &SUBMDL::name);
    for (const MDL& model : each(models))
        checkClamps(model, process, byName);
    return 1;
}

int acdc_CheckSubModel(const SUBMDL* submodel)
{
    if (gbAllowChecking)
        for (const Process process : kProcesses)
            acdc_CheckSubModelProcess(submodel, process);
    return 1;
}

int acdc_CheckSubModelProcess(const SUBMDL* submodel, Process process)
{
    if (submodel->type != SubmodelType::DynamicClamp)
        return 1;
    s_CheckMonotonicity(submodel->powerClamp, submodel->name, "POWER Clamp for SubModel:", process);
    s_CheckMonotonicity(submodel->gndClamp, submodel->name, "GND Clamp for SubModel:", process);
    s_CheckMonotonicity(submodel->pulldown, submodel->name, "Pulldown for SubModel:", process);
    s_CheckMonotonicity(submodel->pullup, submodel->name, "Pullup for SubModel:", process);
    return 1;
}
