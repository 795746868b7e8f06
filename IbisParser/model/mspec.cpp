/*
 * Reads the sub-parameter lines of a [Model Spec] into ranges with a typical, minimum and maximum
 * corner, then checks those ranges against each other. MSPEC_New comes first, since it opens the
 * record and notes the line that later messages cite. MSPEC_ReceiveLine finds the row for each
 * line in mspec_subs, which says which field to fill, and the end checks search the same table by
 * field to get a name for their messages. MSPEC_Fini runs the end checks once all lines are in.
 * They report and change nothing in the spec but hasHysteresis.
 */
#include "IbisParser/model/mspec.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

#include <string>

namespace {

// Line of the keyword itself. The end checks run after further lines have been read, so the
// parser's current line would point to the wrong place.
std::uint64_t gMspecBeginLine = 0;
const PerRead perRead{gMspecBeginLine};

// ---- The sub-parameters

using Field = Owned<RNG> MSPEC::*;

constexpr bool isMeasured(IO_TYPE type)
{
    return !isSingleEndedLoad(type);
}

constexpr bool isAnyType(IO_TYPE /*type*/)
{
    return true;
}

// One row per sub-parameter. A file whose version ranks below sinceVersion does not know the name
// at all, whereas a type that fails suits only draws a warning and the value is still read.
struct SubParameter {
    const char* name;
    Field field;
    unsigned sinceVersion;
    bool (*suits)(IO_TYPE);
    const char* nameWhileReading = name; ///< in the messages about its own line
};

// Each field that is passed to limitOf needs a row here, because limitOf uses the result of its
// search without testing it.
constexpr SubParameter mspec_subs[] = {
    {"Vinh", &MSPEC::vinh, 0, isInput},
    {"Vinl", &MSPEC::vinl, 0, isInput},
    {"Vinh+", &MSPEC::vinhPlus, 0, isInput},
    {"Vinh-", &MSPEC::vinhMinus, 0, isInput},
    {"Vinl+", &MSPEC::vinlPlus, 0, isInput},
    {"Vinl-", &MSPEC::vinlMinus, 0, isInput},
    {"S_overshoot_high", &MSPEC::staticOvershootHigh, 0, isInput},
    {"S_overshoot_low", &MSPEC::staticOvershootLow, 0, isInput},
    {"D_overshoot_high", &MSPEC::dynamicOvershootHigh, 0, isInput},
    {"D_overshoot_low", &MSPEC::dynamicOvershootLow, 0, isInput},
    {"D_overshoot_time", &MSPEC::dynamicOvershootTime, 0, isInput},
    {"Pulse_high", &MSPEC::pulseHigh, 0, isInput, "PulseHigh"},
    {"Pulse_low", &MSPEC::pulseLow, 0, isInput, "PulseLow"},
    {"Pulse_time", &MSPEC::pulseTime, 0, isInput, "PulseTime"},
    {"Vmeas", &MSPEC::vmeas, 0, isMeasured},
    {"Vref", &MSPEC::vref, 4, isMeasured},
    {"Cref", &MSPEC::cref, 4, isMeasured},
    {"Rref", &MSPEC::rref, 4, isMeasured},
    {"Rref_diff", &MSPEC::rrefDiff, 4, isDriver},
    {"Cref_diff", &MSPEC::crefDiff, 4, isDriver},
    {"Vref_rising", &MSPEC::vrefRising, 4, isMeasured},
    {"Vref_falling", &MSPEC::vrefFalling, 4, isMeasured},
    {"Cref_rising", &MSPEC::crefRising, 4, isMeasured},
    {"Cref_falling", &MSPEC::crefFalling, 4, isMeasured},
    {"Rref_rising", &MSPEC::rrefRising, 4, isMeasured},
    {"Rref_falling", &MSPEC::rrefFalling, 4, isMeasured},
    {"Vmeas_rising", &MSPEC::vmeasRising, 4, isMeasured},
    {"Vmeas_falling", &MSPEC::vmeasFalling, 4, isMeasured},
    {"D_overshoot_amp_h", &MSPEC::overshootAmplitudeHigh, 5, isAnyType},
    {"D_overshoot_amp_l", &MSPEC::overshootAmplitudeLow, 5, isAnyType},
    {"D_overshoot_area_h", &MSPEC::overshootAreaHigh, 5, isAnyType},
    {"D_overshoot_area_l", &MSPEC::overshootAreaLow, 5, isAnyType},
};

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::mspec::NoMemory,
    .noBracket = msg::mspec::ShouldNotBeHere,
    .cannotSplit = msg::mspec::CannotSplit,
    .itemCount = msg::mspec::WrongItemCount,
};

// ---- Comparing their values

/// A sub-parameter as the end checks see it.
struct Limit {
    const char* name;
    const RNG* range; ///< null when not given

    bool isGiven() const { return range != nullptr; }
    // The typical value alone decides. A range may therefore be given and yet not be a number, in
    // which case the comparisons skip it but checkCompanion is content with it.
    bool isNumber() const { return range && range->typ.isNumber(); }

    /// A corner that is no number has the typical value.
    double at(Corner corner) const
    {
        // Needs a range whose typical value is a number, so callers test isNumber first. With typ
        // 2.0, min NA and max 2.2, the corners yield 2.0, 2.0 and 2.2.
        return (*range)[corner].isNumber() ? (*range)[corner].value : range->typ.value;
    }
};

Limit limitOf(const MSPEC& spec, Field field)
{
    // The result only points into the spec, so it must not outlive the spec or a change of that
    // field.
    return {std::ranges::find(mspec_subs, field, &SubParameter::field)->name, (spec.*field).get()};
}

// The values index kRelations, so both must keep the same order.
enum Relation : std::size_t { kLess, kGreater, kLessOrEqual, kGreaterOrEqual };

struct RelationRule {
    bool (*holds)(double, double);
    Message<"%s %s %s %s %d"> broken;
};

/// By Relation.
constexpr RelationRule kRelations[] = {
    {[](double a, double b) { return a < b; }, msg::mspec::NotLess},
    {[](double a, double b) { return a > b; }, msg::mspec::NotGreater},
    {[](double a, double b) { return a <= b; }, msg::mspec::NotLessOrEqual},
    {[](double a, double b) { return a >= b; }, msg::mspec::NotGreaterOrEqual},
};

void s_checkRanges(const Limit& left, Relation relation, const Limit& right)
{
    // A range that was not given fails isNumber as well, so callers may pass optional limits
    // without a test.
    if (!left.isNumber() || !right.isNumber())
        return;
    // An absent corner is skipped, but one that is NA is compared by its typical value. If the
    // left side has typ 1.8 and min NA, the right side typ 1.2 and min 1.9, and the relation is
    // kGreaterOrEqual, then typ holds and min is reported, as 1.8 is below 1.9.
    for (const Corner corner : kCorners) {
        if ((*left.range)[corner].isAbsent() || (*right.range)[corner].isAbsent())
            continue;
        if (!kRelations[relation].holds(left.at(corner), right.at(corner)))
            warning(kRelations[relation].broken, left.name, kCornerShortWords[corner], right.name,
                    kCornerShortWords[corner], gMspecBeginLine);
    }
}

/// The side of zero on which a limit lies.
enum class Side { High, Low };

Relation beyond(Side side)
{
    return side == Side::High ? kGreater : kLess;
}

// Zero passes on both sides. Corners that are no numbers repeat the typical value, so a lone
// typical of -0.5 on the high side gives three warnings.
void checkSign(const Limit& limit, Side side)
{
    if (!limit.isNumber())
        return;
    for (const Corner corner : {kTyp, kMax, kMin})
        if (side == Side::High ? limit.at(corner) < 0 : limit.at(corner) > 0)
            warning(side == Side::High ? msg::mspec::BelowZero : msg::mspec::AboveZero,
                    std::string(limit.name) + " (" + kCornerShortWords[corner] + ")",
                    gMspecBeginLine);
}

// Does not look at whether the limit itself is given; the caller must have settled that.
void checkCompanion(const Limit& limit, const Limit& companion)
{
    if (!companion.isGiven())
        error(msg::mspec::Requires, limit.name, companion.name, gMspecBeginLine);
}

// ---- The end checks

void checkHysteresis(MSPEC& spec)
{
    const auto the = [&spec](Field field) { return limitOf(spec, field); };
    // A partial set leaves the flag false, so checkPulse then works with the plain thresholds.
    spec.hasHysteresis = spec.vinhPlus && spec.vinhMinus && spec.vinlPlus && spec.vinlMinus;
    if (spec.hasHysteresis) {
        s_checkRanges(the(&MSPEC::vinhPlus), kGreaterOrEqual, the(&MSPEC::vinhMinus));
        s_checkRanges(the(&MSPEC::vinlPlus), kGreaterOrEqual, the(&MSPEC::vinlMinus));
    } else if (spec.vinhPlus || spec.vinhMinus || spec.vinlPlus || spec.vinlMinus) {
        warning(msg::mspec::HysteresisIncomplete, "", gMspecBeginLine);
    }
}

/// A signal may pass the static limit up to the dynamic one, but only for a time.
void checkDynamicOvershoot(const Limit& dynamic, Side side, const Limit& steady, const Limit& time)
{
    if (!dynamic.isNumber())
        return;
    checkSign(dynamic, side);
    checkCompanion(dynamic, steady);
    // Beyond means further from zero: on the low side -1.0 passes against a static limit of -0.5.
    // If the static limit is missing, this compares nothing and the companion error above stands
    // alone.
    s_checkRanges(dynamic, beyond(side), steady);
    checkCompanion(dynamic, time);
}

/// Areas and amplitudes are magnitudes, on the low side too.
void checkOvershootArea(const Limit& area, const Limit& amplitude)
{
    checkSign(area, Side::High);
    // The amplitude only has to be given; an area is not compared with its value.
    if (area.isNumber() && !amplitude.isGiven())
        error(msg::mspec::AmplitudeMissing, amplitude.name, area.name, gMspecBeginLine);
}

// A time makes sense only next to a level that it limits. With such a level it must not be
// negative; without one it is reported as an orphan.
void checkDuration(const Limit& time, bool hasLevel)
{
    if (hasLevel)
        checkSign(time, Side::High);
    else if (time.isNumber())
        warning(msg::mspec::OrphanTime, time.name, gMspecBeginLine);
}

void checkOvershoot(const MSPEC& spec)
{
    const auto the = [&spec](Field field) { return limitOf(spec, field); };
    const Limit steadyHigh = the(&MSPEC::staticOvershootHigh);
    const Limit steadyLow = the(&MSPEC::staticOvershootLow);
    const Limit time = the(&MSPEC::dynamicOvershootTime);
    const Limit amplitudeHigh = the(&MSPEC::overshootAmplitudeHigh);
    const Limit amplitudeLow = the(&MSPEC::overshootAmplitudeLow);

    checkSign(steadyHigh, Side::High);
    checkSign(steadyLow, Side::Low);
    checkDynamicOvershoot(the(&MSPEC::dynamicOvershootHigh), Side::High, steadyHigh, time);
    checkDynamicOvershoot(the(&MSPEC::dynamicOvershootLow), Side::Low, steadyLow, time);
    checkOvershootArea(the(&MSPEC::overshootAreaHigh), amplitudeHigh);
    checkOvershootArea(the(&MSPEC::overshootAreaLow), amplitudeLow);
    checkSign(amplitudeHigh, Side::High);
    checkSign(amplitudeLow, Side::High);
    // Either level is enough to justify the time. The opposite case, a level without its time, is
    // caught in checkDynamicOvershoot.
    checkDuration(time, spec.dynamicOvershootHigh || spec.dynamicOvershootLow);
}

/// A pulse that the receiver must ignore reaches past the threshold that it leaves behind.
struct Pulse {
    Field level;
    Side side;
    Field hysteresisThreshold;
    Field threshold;
    Owned<double> MDL::* modelThreshold;
};

// A high pulse starts from the low state, so it is held against Vinl, or Vinh- with hysteresis. A
// low pulse mirrors this with Vinh and Vinl+.
constexpr Pulse kPulses[] = {
    {&MSPEC::pulseHigh, Side::High, &MSPEC::vinhMinus, &MSPEC::vinl, &MDL::vinl},
    {&MSPEC::pulseLow, Side::Low, &MSPEC::vinlPlus, &MSPEC::vinh, &MDL::vinh},
};

void checkPulse(const MDL& model, const Pulse& pulse)
{
    const MSPEC& spec = *model.spec;
    const Limit level = limitOf(spec, pulse.level);
    if (!level.isNumber())
        return;
    checkCompanion(level, limitOf(spec, &MSPEC::pulseTime));

    // The threshold comes from the first source that has one: the complete hysteresis set or else
    // the plain threshold of the spec, then the single value of the model. A given threshold ends
    // the search even if its typical value is no number, and then nothing is compared.
    const Limit threshold =
        limitOf(spec, spec.hasHysteresis ? pulse.hysteresisThreshold : pulse.threshold);
    if (threshold.isGiven()) {
        s_checkRanges(level, beyond(pulse.side), threshold);
    } else if (const Owned<double>& single = model.*pulse.modelThreshold) {
        const Value value{*single, VALUE_STATUS::Number};
        // The model's value has no corners, so it is repeated for all three. With a model vinl of
        // 0.8, a Pulse_high of typ 1.0 and min 0.7 is reported for min only. The Limit borrows
        // this local range, which lasts until the comparison returns.
        const RNG atEveryCorner{value, value, value};
        s_checkRanges(level, beyond(pulse.side), {threshold.name, &atEveryCorner});
    } else {
        // The null range makes checkCompanion report without fail, with this text in place of a
        // sub-parameter name.
        checkCompanion(level, {"Thresholds or Hysteresis Thresholds", nullptr});
    }
}

/// A part of the timing test load is given once, or once for each edge.
struct EdgeForms {
    Field plain;
    Field rising;
    Field falling;
};

// Rref_diff and Cref_diff have no forms for single edges and so no row here.
constexpr EdgeForms kEdgeForms[] = {
    {&MSPEC::vmeas, &MSPEC::vmeasRising, &MSPEC::vmeasFalling},
    {&MSPEC::vref, &MSPEC::vrefRising, &MSPEC::vrefFalling},
    {&MSPEC::cref, &MSPEC::crefRising, &MSPEC::crefFalling},
    {&MSPEC::rref, &MSPEC::rrefRising, &MSPEC::rrefFalling},
};

// Looks at one edge only, so checkEdgeForms calls it twice with the edges swapped. If the rising
// and plain forms are given but not the falling one, the first call reports two errors and the
// second none.
void checkEdge(const Limit& edge, const Limit& otherEdge, const Limit& plain)
{
    if (edge.isGiven() && !otherEdge.isGiven())
        error(msg::mspec::OtherEdgeMissing, otherEdge.name, edge.name);
    if (edge.isGiven() && plain.isGiven())
        error(msg::mspec::PlainWithEdge, plain.name, edge.name);
}

void checkEdgeForms(const MSPEC& spec, const EdgeForms& forms)
{
    const Limit plain = limitOf(spec, forms.plain);
    const Limit rising = limitOf(spec, forms.rising);
    const Limit falling = limitOf(spec, forms.falling);
    checkEdge(rising, falling, plain);
    checkEdge(falling, rising, plain);
}

} // namespace

int MSPEC_New(const char* line, Owned<MSPEC>* spec)
{
    require(line && spec);
    if (*spec)
        lineError(msg::mspec::AlreadyDefined);
    gMspecBeginLine = PARSE_GetLineNum();
    return openRecord(line, "Model Spec", kKeywordLine, *spec);
}

void MSPEC_ReceiveLine(const char* line, MSPEC* spec, const char* model)
{
    require(line && spec && model);
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::mspec::CannotSplit, "Model Spec Sub-Parameter", here());
    const SubParameter* sub = findRow(mspec_subs, items[0]);
    // A name that is too new for the file gets the same message as an unknown one, and its line is
    // dropped.
    if (!sub || geFileVersion < sub->sinceVersion)
        return lineError(msg::mspec::UnknownLine);

    // A Model_type that is missing or not valid has had its own message.
    if (gCurrentModel && isValid(gCurrentModel->type) && !sub->suits(gCurrentModel->type))
        lineWarning(msg::mspec::NotForType, sub->name, nameOf(gCurrentModel->type));

    // The first range given is kept; a repeated line is reported and its values are not read.
    Owned<RNG>& range = spec->*sub->field;
    if (range)
        lineError(msg::mspec::Repeated, sub->nameWhileReading, model);
    else
        readRange(afterName(line, sub->name), sub->nameWhileReading, msg::mspec::TypicalIsNA,
                  range);
}

void MSPEC_Fini(MDL* model)
{
    require(model && model->spec);
    MSPEC& spec = *model->spec;
    // Must come before the pulse checks, which choose their thresholds by hasHysteresis.
    checkHysteresis(spec);
    checkOvershoot(spec);
    for (const Pulse& pulse : kPulses)
        checkPulse(*model, pulse);
    // One time serves both pulses, so it is checked once here instead of in the loop.
    checkDuration(limitOf(spec, &MSPEC::pulseTime), spec.pulseHigh || spec.pulseLow);
    for (const EdgeForms& forms : kEdgeForms)
        checkEdgeForms(spec, forms);
}

void MSPEC_Free(MSPEC* spec)
{
    destroy(spec);
}
