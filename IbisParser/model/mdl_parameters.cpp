/*
 * Reads the sub-parameter lines of a model and, when the section closes, checks them against each
 * other. readModelParameter goes by the first word of a line: three settings take a word from a
 * fixed list, and the rest are found in two tables whose member pointers name the field to fill. A
 * field that is already filled refuses a second line, so the first one given stands. Since some
 * rules depend on Model_type, which may come later, the predicates decide what an unknown type
 * lets through.
 */
#include "IbisParser/model/mdl_parameters.h"

namespace {

constexpr Choice<Polarity> polarities[] = {
    {"Non-Inverting", Polarity::NonInverting},
    {"Inverting", Polarity::Inverting},
};

constexpr Choice<Enable> enables[] = {
    {"Active-High", Enable::ActiveHigh},
    {"Active-Low", Enable::ActiveLow},
};

/// A line may come before Model_type, so a type that is not known yet refuses neither of these.
constexpr bool takesThresholds(IO_TYPE type)
{
    return !isValid(type) || isInput(type);
}

constexpr bool takesTestLoad(IO_TYPE type)
{
    return !isValid(type) || isDriver(type);
}

// One row for each "name = number" line. `suits` says whether the model type may have the value,
// and needsVersion4 is left empty where the file version does not matter.
struct SingleValue {
    const char* name;
    Owned<double> MDL::* field;
    bool (*suits)(IO_TYPE);
    Message<"%s"> notForType;
    Message<> needsVersion4;
};

// The two differential rows test isDriver directly, so they lack the allowance that takesTestLoad
// makes for a type not known yet.
constexpr SingleValue kSingleValues[] = {
    {"Vinl", &MDL::vinl, takesThresholds, msg::mdl::VinlNotForType},
    {"Vinh", &MDL::vinh, takesThresholds, msg::mdl::VinhNotForType},
    {"Vmeas", &MDL::vmeas, takesTestLoad, msg::mdl::VmeasNotForType},
    {"Cref", &MDL::cref, takesTestLoad, msg::mdl::CrefNotForType},
    {"Rref", &MDL::rref, takesTestLoad, msg::mdl::RrefNotForType},
    {"Vref", &MDL::vref, takesTestLoad, msg::mdl::VrefNotForType},
    {"Rref_diff", &MDL::rrefDiff, isDriver, msg::mdl::RrefDiffNotForType, msg::mdl::RrefDiffTooNew},
    {"Cref_diff", &MDL::crefDiff, isDriver, msg::mdl::CrefDiffNotForType, msg::mdl::CrefDiffTooNew},
};

struct DieCapacitance {
    const char* name;
    Owned<RNG> MDL::* field;
    Message<> needsVersion4;
};

constexpr DieCapacitance kDieCapacitances[] = {
    {"C_comp", &MDL::cComp},
    {"C_comp_pullup", &MDL::cCompPullup, msg::mdl::CcompPullupTooNew},
    {"C_comp_pulldown", &MDL::cCompPulldown, msg::mdl::CcompPulldownTooNew},
    {"C_comp_power_clamp", &MDL::cCompPowerClamp, msg::mdl::CcompPowerClampTooNew},
    {"C_comp_gnd_clamp", &MDL::cCompGndClamp, msg::mdl::CcompGndClampTooNew},
};

constexpr AssignmentMessages kValueLine{
    .noMemory = msg::mdl::NoMemory,
    .malformed = msg::mdl::InvalidLine,
    .itemCount = msg::mdl::WrongItemCount,
    .badValue = msg::mdl::InvalidValue,
};

template <class Table, class E>
void readEnumerated(const MDL& model, const Words& items, const Table& table, E& field)
{
    if (field != E::NotGiven)
        return lineError(msg::mdl::Repeated, items[0], model.name);
    // Marking the field before the word is looked up makes a bad word count as given. A second
    // line is then still a repeat, and checkModelParameters does not also report Model_type as not
    // defined.
    field = E::Invalid;
    readChoice(items, items[0], table, kModelSettingLine, field);
}

void readSingleValue(MDL& model, const Words& items, const SingleValue& sub)
{
    // The checks form one chain, so a line gets one message from it at most and is read only if it
    // passes them all. A value that does not suit the type is dropped, although that is just a
    // warning.
    if (sub.needsVersion4 && geFileVersion < 4)
        lineError(sub.needsVersion4);
    else if (!sub.suits(model.type))
        lineWarning(sub.notForType, nameOf(model.type));
    else if (model.*sub.field)
        lineError(msg::mdl::Repeated, sub.name, model.name);
    else
        readAssignment(items, sub.name, kValueLine, model.*sub.field);
}

/// Unlike other ranges, a capacitance is ordered by its value rather than by process corner.
void checkCapacitanceOrder(const RNG& range, const char* model, const char* name)
{
    const auto& [typ, min, max] = range;
    // Comparing each end with typ is not enough. With typ 5, min 4 and max 3, the minimum lies
    // below typ but above the maximum, so `crossed` brings both warnings. An end that is not a
    // number is left out of the comparison.
    const bool crossed = min.isNumber() && max.isNumber() && min.value > max.value;
    if (crossed || (min.isNumber() && min.value > typ.value))
        lineWarning(msg::mdl::MinimumNotSmallest, model, name);
    if (crossed || (max.isNumber() && max.value < typ.value))
        lineWarning(msg::mdl::MaximumNotLargest, model, name);
}

void readDieCapacitance(MDL& model, const char* line, const DieCapacitance& sub)
{
    Owned<RNG>& range = model.*sub.field;
    if (sub.needsVersion4 && geFileVersion < 4)
        return lineError(sub.needsVersion4);
    if (range)
        return lineError(msg::mdl::Repeated, sub.name, model.name);
    // This works on the raw line, not on the split words, because up to three values follow the
    // name. The order check needs the record, which is null if the range could not be read.
    readRange(afterName(line, sub.name), sub.name, msg::mdl::TypicalIsNA, range);
    if (range)
        checkCapacitanceOrder(*range, model.name, sub.name);
}

} // namespace

void ibis::readModelParameter(MDL& model, const char* line)
{
    // Splitting at '=' as well lets "Vinl = 0.8" and "Model_type Input" share one path, with the
    // name as item 0 in both.
    const Words items(line, '=');
    if (!items)
        lineBug(msg::mdl::CannotSplit, "Model Sub-Parameter", here());
    else if (items.is(0, "Model_type"))
        readEnumerated(model, items, ioTypesOf(geFileVersion), model.type);
    else if (items.is(0, "Polarity"))
        readEnumerated(model, items, polarities, model.polarity);
    else if (items.is(0, "Enable"))
        readEnumerated(model, items, enables, model.enable);
    else if (const SingleValue* value = findRow(kSingleValues, items[0]))
        readSingleValue(model, items, *value);
    else if (const DieCapacitance* capacitance = findRow(kDieCapacitances, items[0]))
        readDieCapacitance(model, line, *capacitance);
    else
        lineError(msg::mdl::UnknownLine);
}

void ibis::checkModelParameters(const MDL& model)
{
    // Only a type that was never given is reported here. An invalid one had its message at its own
    // line.
    if (model.type == IO_TYPE::NotGiven)
        error(msg::mdl::NotDefined, model.name, "Model_type");
    // Vmeas is compared with the input thresholds only for types that both receive and drive. It
    // must lie strictly between them: with Vinl 0.8 and Vinh 2.0, a Vmeas of 1.5 passes, while 0.8
    // or 2.0 gives a caution.
    if (!isInput(model.type) || !isDriver(model.type) || !model.vmeas)
        return;
    if (model.vinl && *model.vinl >= *model.vmeas)
        caution(msg::mdl::VmeasNotAboveVinl, model.name);
    if (model.vinh && *model.vmeas >= *model.vinh)
        caution(msg::mdl::VmeasNotBelowVinh, model.name);
}
