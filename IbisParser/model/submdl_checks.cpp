// The checks at the end of a submodel.

#include "IbisParser/common/errlog.h"
#include "IbisParser/model/submdl.h"

#include <initializer_list>

namespace {

// ---- What each type needs

struct Fault {
    bool found;
    Message<"%s"> message;
};

// Goes through the whole list without stopping at the first fault, so one submodel can get several
// messages.
void report(const SUBMDL& submodel, std::initializer_list<Fault> faults)
{
    for (const Fault& fault : faults)
        if (fault.found)
            error(fault.message, submodel.name);
}

// Applies the rules of the submodel's type. NotGiven and Invalid match no branch, so a submodel
// without a usable type gets no messages from here.
void checkType(const SUBMDL& submodel)
{
    const SMSPEC* spec = submodel.spec.get();
    // These stay false without a spec. The trigger rules for bus hold and fall-back therefore also
    // ask for a spec, so that a missing one gives a single message and not three. A spec holding
    // only Off_delay gives both trigger messages.
    const bool risingTrigger = spec && spec->vTriggerRising;
    const bool fallingTrigger = spec && spec->vTriggerFalling;
    const bool offDelay = spec && spec->offDelay;
    // Bus hold and fall-back both need at least one pull table. With two, bus hold objects only if
    // Off_delay is given too, while fall-back always objects.
    const bool pulls = submodel.pullup || submodel.pulldown;
    const bool pullsBothWays = submodel.pullup && submodel.pulldown;
    const bool gndPulse = !submodel.gndPulseTable.empty();
    const bool powerPulse = !submodel.powerPulseTable.empty();
    const bool clamps = gndPulse || powerPulse || submodel.gndClamp || submodel.powerClamp;

    if (submodel.type == SubmodelType::BusHold)
        report(submodel, {{!spec, msg::submdl::BusHoldNeedsSpec},
                          {spec && !risingTrigger, msg::submdl::BusHoldNeedsRisingTrigger},
                          {spec && !fallingTrigger, msg::submdl::BusHoldNeedsFallingTrigger},
                          {offDelay && pullsBothWays, msg::submdl::OffDelayWithBothPulls},
                          {!submodel.ramp, msg::submdl::BusHoldNeedsRamp},
                          {!pulls, msg::submdl::BusHoldNeedsPull}});
    else if (submodel.type == SubmodelType::DynamicClamp)
        report(submodel, {{gndPulse && !fallingTrigger, msg::submdl::GndPulseNeedsTrigger},
                          {powerPulse && !risingTrigger, msg::submdl::PowerPulseNeedsTrigger},
                          {!clamps, msg::submdl::ClampNeedsTable},
                          {offDelay, msg::submdl::OffDelayInClamp}});
    else if (submodel.type == SubmodelType::FallBack)
        report(submodel, {{!spec, msg::submdl::FallBackNeedsSpec},
                          {spec && !risingTrigger, msg::submdl::FallBackNeedsRisingTrigger},
                          {spec && !fallingTrigger, msg::submdl::FallBackNeedsFallingTrigger},
                          {!pulls, msg::submdl::FallBackNeedsPull},
                          {pullsBothWays, msg::submdl::FallBackWithBothPulls},
                          {!submodel.ramp, msg::submdl::FallBackNeedsRamp},
                          {offDelay, msg::submdl::OffDelayInFallBack}});
}

// ---- A trigger must lie on the edge that it waits for

struct Edge {
    Owned<RNG> SMSPEC::* trigger;
    List<WVFRM> SUBMDL::* waveforms;
    bool rises;
    Message<"%s %s"> beforeStart;
    Message<"%s %s"> afterEnd;
};

constexpr Edge kEdges[] = {
    {&SMSPEC::vTriggerRising, &SUBMDL::risingWaveforms, true, msg::submdl::TriggerBeforeRise,
     msg::submdl::TriggerAfterRise},
    {&SMSPEC::vTriggerFalling, &SUBMDL::fallingWaveforms, false, msg::submdl::TriggerBeforeFall,
     msg::submdl::TriggerAfterFall},
};

/// An NA corner has the typical voltage. Two of them would only repeat the typical comparison.
bool isAbove(const RNG& a, const RNG& b, Corner corner)
{
    // Both typical values must be numbers, which the callers check, because an NA corner falls
    // back on them. For example, if a has typ 1.0 and min NA, and b has typ 1.5 and min 0.9, the
    // min corner compares 1.0 with 0.9 and is above, although the typical corner is not.
    if (a[corner].isAbsent() || b[corner].isAbsent() || (a[corner].isNA() && b[corner].isNA()))
        return false;
    const auto voltage = [corner](const RNG& range) {
        return range[range[corner].isNA() ? kTyp : corner].value;
    };
    return voltage(a) > voltage(b);
}

void checkTrigger(const SUBMDL& submodel, const RNG& trigger, const Edge& edge)
{
    // On a falling edge the arguments change places, so one rule serves both directions. Equal
    // voltages pass. A rise from 0 to 3.3 V with its trigger at 3.5 V gets afterEnd; a fall from
    // 3.3 to 0 V with the same trigger gets beforeStart.
    const auto expectOrder = [&](const RNG& earlier, const RNG& later, Message<"%s %s"> message) {
        for (const Corner corner : kCorners)
            if (edge.rises ? isAbove(earlier, later, corner) : isAbove(later, earlier, corner))
                warning(message, submodel.name, kCornerShortWords[corner]);
    };

    for (const WVFRM& waveform : submodel.*edge.waveforms) {
        const RowList& rows = waveform.rows;
        // Without a typical voltage in the first row the whole waveform is skipped, its end
        // included. An unusable last row drops only the comparison with the end.
        if (rows.empty() || !rows.head()->y.typ.isNumber())
            continue;
        expectOrder(rows.head()->y, trigger, edge.beforeStart);
        if (rows.tail()->y.typ.isNumber())
            expectOrder(trigger, rows.tail()->y, edge.afterEnd);
    }
}

} // namespace

void ibis::checkSubmodel(const SUBMDL& submodel)
{
    checkType(submodel);
    if (!submodel.spec)
        return;
    // Unary * binds tighter than .*, so this reads the field from the dereferenced spec, which is
    // why a null spec has to return first. The edges are checked whatever the type is.
    for (const Edge& edge : kEdges)
        if (const auto& trigger = *submodel.spec.*edge.trigger; trigger && trigger->typ.isNumber())
            checkTrigger(submodel, *trigger, edge);
}
