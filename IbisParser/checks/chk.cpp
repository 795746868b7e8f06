/*
 * Walks parsed models, submodels and components and reports implausible values, missing driver
 * tables and clashing node names, changing none of them. The list functions count the records that
 * fail; the record functions consult a process-wide gate and then call the detailed checks, which
 * run whatever the gate says. Limits for packages, pins and die capacitances sit in tables of
 * member pointers, so one loop serves several fields. Results are 1 for passed and 0 for failed,
 * and are joined with `&=` instead of `&&`, so that a failure does not suppress the messages of
 * later checks.
 */
#include "IbisParser/checks/chk.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/submdl.h"

#include <cmath>
#include <limits>

namespace {

// Read only by the checks of a whole model, component or submodel. Calling a narrower check
// directly bypasses it.
int gbAllowChecking = 1;

/// The most that is plausible, and the factor to the unit that the messages use.
struct Quantity {
    // In the unit of the parsed value; it is multiplied by `scale` only when a message is written.
    double limit;
    double scale;
};

// The scale must fit the unit in the message text: the inductance limit of 1e-6 times 1e9 is shown
// as 1000, and so is the capacitance limit of 1e-9 times 1e12.
constexpr Quantity kResistance{50, 1};
constexpr Quantity kInductance{1e-6, 1e9};
constexpr Quantity kCapacitance{1e-9, 1e12};
constexpr Quantity kRampTime{1e-3, 1e9};

using RangeMessage = Message<"%s %s %g %g %g">;

// Ties a range of the package to its limits and to the two messages that can result. The loop in
// chk_CheckPackage unpacks the members by position, so their order matters there.
struct PackageRule {
    Owned<RNG> PKG::* field;
    Quantity quantity;
    RangeMessage outOfRange;
    Message<"%s"> outOfOrder;
};

constexpr PackageRule kPackageRules[] = {
    {&PKG::resistance, kResistance, msg::chk::RpkgRange, msg::chk::RpkgOrder},
    {&PKG::inductance, kInductance, msg::chk::LpkgRange, msg::chk::LpkgOrder},
    {&PKG::capacitance, kCapacitance, msg::chk::CpkgRange, msg::chk::CpkgOrder},
};

struct PinRule {
    Value PIN::* field;
    Quantity quantity;
    Message<"%s %s %g %g"> tooLarge;
};

constexpr PinRule kPinRules[] = {
    {&PIN::resistance, kResistance, msg::chk::PinResistance},
    {&PIN::inductance, kInductance, msg::chk::PinInductance},
    {&PIN::capacitance, kCapacitance, msg::chk::PinCapacitance},
};

// Needs no quantity of its own, since chk_CheckModelRange applies kCapacitance to each row.
struct DieRule {
    Owned<RNG> MDL::* field;
    RangeMessage outOfRange;
};

constexpr DieRule kDieRules[] = {
    {&MDL::cComp, msg::chk::CcompRange},
    {&MDL::cCompPullup, msg::chk::CcompPullupRange},
    {&MDL::cCompPulldown, msg::chk::CcompPulldownRange},
    {&MDL::cCompPowerClamp, msg::chk::CcompPowerClampRange},
    {&MDL::cCompGndClamp, msg::chk::CcompGndClampRange},
};

/// The limit itself is allowed however it is written: 1000n reads as a hair more than 1u.
bool exceeds(double value, double limit)
{
    // The slack is relative, about 2.2e-14 for a limit of 50. Taking the absolute value keeps it
    // from turning negative with a negative limit, which chk_RngValMinMax can pass in. A NaN
    // compares false and so does not exceed.
    return value > limit + std::abs(limit) * 2 * std::numeric_limits<double>::epsilon();
}

template <class T>
int countFailures(const T* list, int (*check)(const T*))
{
    // A record adds one at most, however many messages its check wrote.
    int failed = 0;
    for (const T& record : each(list))
        failed += !check(&record);
    return failed;
}

int checkRamp(const RAMP* ramp, const char* name, const char* kind)
{
    // A missing ramp passes.
    if (!ramp)
        return 1;
    int passed = chk_RampLineIsInRange(ramp->rising.get(), "Rising", name, kind, kRampTime.limit);
    passed &= chk_RampLineIsInRange(ramp->falling.get(), "Falling", name, kind, kRampTime.limit);
    return passed;
}

int checkCompositeCurrents(const List<WVFRM>& waveforms, const char* model, const char* kind)
{
    int passed = 1;
    for (int position = 0; const WVFRM& waveform : waveforms) {
        // Counted before the test, so that waveforms without a composite current also take a
        // number and the position stays that of the list, starting at 1.
        ++position;
        if (const WVFRM* current = waveform.compositeCurrent.head())
            passed &= WVFRM_Compare(&waveform, current, position, model, kind);
    }
    return passed;
}

} // namespace

int chk_SetCheckGate(int flag)
{
    // Returns the new state, with any nonzero flag reduced to 1, not the state before the call.
    return gbAllowChecking = flag != 0;
}

int chk_CheckAllModels(const MDL* models)
{
    // With the gate off each check returns 1, which makes the count 0.
    return countFailures(models, chk_CheckModel);
}

int chk_CheckAllComponents(const CMPNT* components)
{
    return countFailures(components, chk_CheckComponent);
}

int chk_CheckAllSubModels(const SUBMDL* submodels)
{
    return countFailures(submodels, chk_CheckSubModel);
}

int chk_CheckModel(const MDL* model)
{
    if (!gbAllowChecking)
        return 1;
    int passed = chk_CheckModelRange(model);
    passed &= chk_CheckModelCurves(model);
    passed &= chk_CheckModelWaves(model);
    return passed;
}

int chk_CheckComponent(const CMPNT* component)
{
    if (!gbAllowChecking)
        return 1;
    // The `||` skips only a missing package, which passes; pins and nodes are checked either way.
    int passed = !component->package || chk_CheckPackage(component->package.get(), component->name);
    for (const PIN& pin : component->pins)
        passed &= chk_CheckPin(&pin, component->name);
    passed &= chk_CheckNode(component);
    return passed;
}

int chk_CheckSubModel(const SUBMDL* submodel)
{
    return !gbAllowChecking || chk_CheckSubModelRange(submodel);
}

int chk_CheckPackage(const PKG* package, const char* component)
{
    int passed = 1;
    for (const auto& [field, quantity, outOfRange, outOfOrder] : kPackageRules) {
        const RNG* range = (package->*field).get();
        // Range and order are judged separately, so one field can draw both kinds of warning. The
        // lower limit is 0, which makes a negative value out of range.
        passed &=
            chk_RngValIsInRange(range, outOfRange, component, 0, quantity.limit, quantity.scale);
        passed &= chk_RngValMinMax(range, outOfOrder, component);
    }
    return passed;
}

int chk_CheckPin(const PIN* pin, const char* component)
{
    int passed = 1;
    // Values that are not numbers are passed over, and only the upper limit is tested.
    for (const auto& [field, quantity, tooLarge] : kPinRules)
        if (const Value& given = pin->*field;
            given.isNumber() && exceeds(given.value, quantity.limit)) {
            warning(tooLarge, component, pin->name, given.value * quantity.scale,
                    quantity.limit * quantity.scale);
            passed = 0;
        }
    return passed;
}

int chk_CheckNode(const CMPNT* component)
{
    // Filled completely before any report, because the duplicate count below needs the total for
    // each name. Nodes without a name are left out.
    NameIndex<const NODE_LIST> nodes;
    for (const NODE_LIST& node : component->nodes)
        if (node.name)
            nodes.add(node.name, node);

    int passed = 1;
    const auto report = [&](int times, auto message, auto... names) {
        // A count of zero or less reports nothing and leaves the result alone.
        for (; times > 0; --times) {
            error(message, component->name, names...);
            passed = 0;
        }
    };
    // One error for each pair of equal names.
    NameIndex<const NODE_LIST> seen;
    // Each node reports the equal names still to come: the total, less those seen before, less
    // itself. Three equal names give 2, 1 and 0 errors, which is three pairs.
    for (const NODE_LIST& node : component->nodes)
        if (node.name)
            report(nodes.count(node.name) - seen.add(node.name, node) - 1, msg::chk::DuplicateNode,
                   node.name.c_str());
    // A pin draws one error for each node that has its name.
    for (const PIN& pin : component->pins)
        report(nodes.count(pin.name), msg::chk::NodeIsPin, pin.name, pin.name);
    return passed;
}

int chk_UniqueNode(const CMPNT* component, const NODE_LIST* node, const NODE_LIST* rest)
{
    int passed = 1;
    // `rest` has to start after `node`, or the node would match itself. Nodes without a name match
    // nothing.
    for (const NODE_LIST& other : each(rest))
        if (node->name && other.name && sameText(node->name, other.name)) {
            error(msg::chk::DuplicateNode, component->name, node->name.c_str());
            passed = 0;
        }
    return passed;
}

int chk_CheckModelRange(const MDL* model)
{
    int passed = 1;
    for (const auto& [field, outOfRange] : kDieRules)
        passed &= chk_RngValIsInRange((model->*field).get(), outOfRange, model->name, 0,
                                      kCapacitance.limit, kCapacitance.scale);
    passed &= checkRamp(model->ramp.get(), model->name, "Model");
    return passed;
}

int chk_CheckSubModelRange(const SUBMDL* submodel)
{
    return checkRamp(submodel->ramp.get(), submodel->name, "Sub Model");
}

int chk_CheckModelCurves(const MDL* model)
{
    const IO_TYPE type = model->type;
    if (model->externalModel || !isDriver(type) || isDifferential(type))
        return 1;
    // An open drain is not asked for a pullup, nor an open source for a pulldown. A driver that is
    // neither needs both, and can draw two warnings.
    const bool lacksPullup = !isOpenDrain(type) && !model->pullup;
    const bool lacksPulldown = !isOpenSource(type) && !model->pulldown;
    if (lacksPullup)
        warning(isOpenSource(type) ? msg::chk::OpenSourceWithoutPullup : msg::chk::PullupMissing,
                model->name);
    if (lacksPulldown)
        warning(isOpenDrain(type) ? msg::chk::OpenDrainWithoutPulldown : msg::chk::PulldownMissing,
                model->name);
    return !lacksPullup && !lacksPulldown;
}

int chk_CheckModelWaves(const MDL* model)
{
    int passed = checkCompositeCurrents(model->risingWaveforms, model->name, "Rising");
    passed &= checkCompositeCurrents(model->fallingWaveforms, model->name, "Falling");
    return passed;
}

int chk_RngValIsInRange(const RNG* range, RangeMessage message, const char* name, double low,
                        double high, double scale)
{
    int passed = 1;
    // A null range stands for a default Value at each corner. The lower limit is exact, while the
    // upper has the slack of exceeds. A capacitance of 2e-9 against 1e-9 is reported as 2000, with
    // limits 0 and 1000.
    for (const Corner corner : kCorners)
        if (const Value given = range ? (*range)[corner] : Value{};
            given.isNumber() && (given.value < low || exceeds(given.value, high))) {
            warning(message, name, kCornerCapitals[corner], given.value * scale, low * scale,
                    high * scale);
            passed = 0;
        }
    return passed;
}

int chk_RngValMinMax(const RNG* range, Message<"%s"> message, const char* name)
{
    // Both ends must be numbers, and the typical value takes no part. Equal ends pass, as do ends
    // that differ only by rounding.
    const bool swapped = range && range->min.isNumber() && range->max.isNumber() &&
                         exceeds(range->min.value, range->max.value);
    if (swapped)
        warning(message, name);
    return !swapped;
}

int chk_RampLineIsInRange(const RAMP_RATIO* ratios, const char* edge, const char* name,
                          const char* kind, double limit)
{
    int passed = 1;
    // Only the time of a ratio is judged: a `dt` of 2e-3 is above 1e-3 and is shown as 2e+06.
    // Corners whose status is not Number are skipped.
    for (const Corner corner : kCorners)
        if (const Ratio ratio = ratios ? (*ratios)[corner] : Ratio{};
            ratio.status == VALUE_STATUS::Number && exceeds(ratio.dt, kRampTime.limit)) {
            warning(msg::chk::RampTooSlow, kind, name, kCornerCapitals[corner], edge,
                    ratio.dt * kRampTime.scale, limit * kRampTime.scale);
            passed = 0;
        }
    return passed;
}
