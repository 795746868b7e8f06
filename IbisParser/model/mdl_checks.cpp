// The checks at the end of a model.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl.h"

#include <initializer_list>

namespace {

/// Something that a model may have, by the name that the messages give it.
struct Item {
    const char* name;
    bool given;
};

using Items = std::initializer_list<Item>;

// Reports the items whose given flag equals ifGiven: refuse passes true to catch what is present,
// demand passes false to catch what is absent.
void reportEach(Items items, bool ifGiven, Message<"%s %s"> message, const MDL& model)
{
    for (const Item& item : items)
        if (item.given == ifGiven)
            error(message, model.name, item.name);
}

void refuse(Items items, Message<"%s %s"> message, const MDL& model)
{
    reportEach(items, true, message, model);
}

void demand(Items items, Message<"%s %s"> message, const MDL& model)
{
    reportEach(items, false, message, model);
}

// Any one of the five capacitances is enough, and an external model does without them all.
void checkDieCapacitance(const MDL& model)
{
    if (!model.cComp && !model.cCompPullup && !model.cCompPulldown && !model.cCompPowerClamp &&
        !model.cCompGndClamp && !model.externalModel)
        error(msg::mdl::CcompMissing, model.name);
}

void checkThresholds(const MDL& model)
{
    // Receiver thresholds take the place of both Vinl and Vinh. Differential receivers are left
    // out too, since isInput covers single-ended ones only.
    if (!isInput(model.type) || model.receiverThresholds)
        return;
    if (!model.vinl)
        warning(msg::mdl::ThresholdMissing, model.name, nameOf(model.type), "Vinl");
    if (!model.vinh)
        warning(msg::mdl::ThresholdMissing, model.name, nameOf(model.type), "Vinh");
}

void checkTermination(const MDL& model)
{
    if (model.type != IO_TYPE::Terminator)
        refuse({{"Rgnd", model.rGnd != nullptr},
                {"Rpower", model.rPower != nullptr},
                {"Rac", model.rac != nullptr},
                {"Cac", model.cac != nullptr}},
               msg::mdl::OnlyForTerminator, model);
    // Rac and Cac only work as a pair, whatever the type. An Input model with Rac alone gets two
    // errors: one for having Rac, one for the missing Cac.
    if (model.cac && !model.rac)
        error(msg::mdl::RacMissing, model.name);
    if (model.rac && !model.cac)
        error(msg::mdl::CacMissing, model.name);
}

void checkSupplies(const MDL& model)
{
    // A voltage range stands in for all four references. Without it each absent one is an error of
    // its own, so a model with just the pullup and pulldown references gets two.
    if (!model.voltageRange)
        demand({{"Pullup Reference", model.pullupReference != nullptr},
                {"Pulldown Reference", model.pulldownReference != nullptr},
                {"POWER Clamp Reference", model.powerClampReference != nullptr},
                {"GND Clamp Reference", model.gndClampReference != nullptr}},
               msg::mdl::ReferenceMissing, model);
}

void checkRamp(const MDL& model)
{
    if (isSeries(model.type) && model.ramp)
        error(msg::mdl::RampInSeries, model.name);
    // A model whose type is missing or not valid is held to the rule for drivers, so it needs a
    // ramp as well. Input and Terminator do not.
    if ((isDriver(model.type) || !isValid(model.type)) && !model.ramp)
        error(msg::mdl::RampMissing, model.name);
}

void checkSwitchState(const MDL& model, const SINFO* series, const char* state,
                      Message<"%s"> missing)
{
    if (series)
        SINFO_Test(series, model.name, state);
    else
        error(missing, model.name);
}

/// A series element neither drives nor clamps.
void checkSeriesModel(const MDL& model)
{
    if (!isSeries(model.type))
        return;
    const bool isSwitch = model.type == IO_TYPE::SeriesSwitch;
    const auto notAllowed = isSwitch ? msg::mdl::NotForSeriesSwitch : msg::mdl::NotForSeries;
    refuse({{"Pullup", model.pullup != nullptr},
            {"Pulldown", model.pulldown != nullptr},
            {"POWER_Clamp", model.powerClamp != nullptr},
            {"GND_Clamp", model.gndClamp != nullptr},
            {"Rising Waveform", !model.risingWaveforms.empty()},
            {"Falling Waveform", !model.fallingWaveforms.empty()},
            {"TTgnd", model.ttGnd != nullptr},
            {"TTpower", model.ttPower != nullptr},
            {"Driver Schedule", model.driverSchedule != nullptr}},
           notAllowed, model);
    // A Model Spec brings only a warning, unlike the items above, which are errors.
    if (model.spec)
        warning(notAllowed, model.name, "Model Spec");

    // A switch needs both states, and each absent one is an error. A Series model keeps its
    // elements in seriesOn alone, so they are tested under an empty state name, and their absence
    // raises nothing here.
    if (isSwitch) {
        checkSwitchState(model, model.seriesOn.get(), "[On]", msg::mdl::OnMissing);
        checkSwitchState(model, model.seriesOff.get(), "[Off]", msg::mdl::OffMissing);
    } else if (model.seriesOn) {
        SINFO_Test(model.seriesOn.get(), model.name, "");
    }
}

/// A driver that pulls one way only has no edge to time without a resistive load.
void checkTimingTestLoad(const MDL& model)
{
    if (!isDriver(model.type))
        return;
    const MSPEC* spec = model.spec.get();
    // A value counts whether it stands in the model itself or in its Model Spec, which may be
    // null.
    const bool hasVmeas = model.vmeas || (spec && spec->vmeas);
    const bool hasVref = model.vref || (spec && spec->vref);
    const bool hasRref = model.rref || (spec && spec->rref);
    // The order of the branches matters: a differential type is settled first, and either of its
    // two loads will do. Open and ECL drivers need all three values, so Open_drain with Vmeas and
    // Vref but no Rref gets one warning. Other drivers, such as 3-state, need only Vmeas.
    if (isDifferential(model.type)) {
        if (!model.rrefDiff && !model.crefDiff)
            warning(msg::mdl::DiffTestLoadMissing, model.name);
    } else if (has(model.type, kPullsDownOnly | kPullsUpOnly | kEcl)) {
        if (!hasVmeas || !hasVref || !hasRref)
            warning(msg::mdl::TestLoadMissing, model.name);
    } else if (!hasVmeas) {
        warning(msg::mdl::VmeasMissing, model.name);
    }
}

} // namespace

// Each check reports for itself and returns nothing, so a finding in one does not keep the next
// from being called, and one model can collect messages from several.
void s_Fini(const MDL* model)
{
    require(model);
    checkDieCapacitance(*model);
    checkThresholds(*model);
    checkTermination(*model);
    checkSupplies(*model);
    checkRamp(*model);
    checkSeriesModel(*model);
    checkReferenceSupply(*model);
    checkTimingTestLoad(*model);
}
