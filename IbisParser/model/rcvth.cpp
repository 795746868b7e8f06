/*
 * Reads the lines of [Receiver Thresholds], which hold single numbers and one word that names a
 * supply, and checks them in three stages. RCVTH_Fini looks at the record alone when the keyword
 * ends. checkReferenceSupply compares it with the reference voltages of its model, and RCVTH_Check
 * goes through a list of models to see which values are lacking for the way pins use them. The
 * tables at the top drive both the reading and the checks.
 */
#include "IbisParser/model/rcvth.h"

#include "IbisParser/common/require.h"
#include "IbisParser/component/pin.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/differential_use.h"
#include "IbisParser/syntax/shapes.h"

namespace {

using Field = Owned<double> RCVTH::*;

struct Threshold {
    const char* name;
    Field field;
};

/// The one other sub-parameter, Reference_supply, is a word.
constexpr Threshold rcvth_subs[] = {
    {"Vth", &RCVTH::vth},
    {"Vth_min", &RCVTH::vthMin},
    {"Vth_max", &RCVTH::vthMax},
    {"Vinh_ac", &RCVTH::vinhAc},
    {"Vinh_dc", &RCVTH::vinhDc},
    {"Vinl_ac", &RCVTH::vinlAc},
    {"Vinl_dc", &RCVTH::vinlDc},
    {"Threshold_sensitivity", &RCVTH::thresholdSensitivity},
    {"Vcross_low", &RCVTH::vcrossLow},
    {"Vcross_high", &RCVTH::vcrossHigh},
    {"Vdiff_ac", &RCVTH::vdiffAc},
    {"Vdiff_dc", &RCVTH::vdiffDc},
    {"Tslew_ac", &RCVTH::tslewAc},
    {"Tdiffslew_ac", &RCVTH::tdiffslewAc},
};

/// A value of Reference_supply, and the keyword of the model that gives its voltage.
struct Supply {
    const char* name;
    Owned<RNG> MDL::* reference;
    Message<"%s"> missing;
};

// Serves twice: readReferenceSupply accepts only the words listed here, and checkReferenceSupply
// follows the row to the range that the model must have.
constexpr Supply kSupplies[] = {
    {"Power_clamp_ref", &MDL::powerClampReference, msg::mdl::ThresholdsNeedPowerClampReference},
    {"Gnd_clamp_ref", &MDL::gndClampReference, msg::mdl::ThresholdsNeedGndClampReference},
    {"Pullup_ref", &MDL::pullupReference, msg::mdl::ThresholdsNeedPullupReference},
    {"Pulldown_ref", &MDL::pulldownReference, msg::mdl::ThresholdsNeedPulldownReference},
    {"Ext_ref", &MDL::externalReference, msg::mdl::ThresholdsNeedExternalReference},
};

// The two lists of needs share no field, so a differential receiver is not asked for Vth and a
// single-ended one not for Vdiff_ac. Vth_min, Vth_max and Threshold_sensitivity are in neither
// list and may be left out without a warning.
constexpr std::pair<Field, Message<"%s %s">> kDifferentialNeeds[] = {
    {&RCVTH::vcrossLow, msg::rcvth::VcrossLowMissing},
    {&RCVTH::vcrossHigh, msg::rcvth::VcrossHighMissing},
    {&RCVTH::vdiffAc, msg::rcvth::VdiffAcMissing},
    {&RCVTH::vdiffDc, msg::rcvth::VdiffDcMissing},
    {&RCVTH::tdiffslewAc, msg::rcvth::TdiffslewAcMissing},
};

constexpr std::pair<Field, Message<"%s">> kSingleEndedNeeds[] = {
    {&RCVTH::vth, msg::rcvth::VthMissing},       {&RCVTH::vinhAc, msg::rcvth::VinhAcMissing},
    {&RCVTH::vinlAc, msg::rcvth::VinlAcMissing}, {&RCVTH::vinhDc, msg::rcvth::VinhDcMissing},
    {&RCVTH::vinlDc, msg::rcvth::VinlDcMissing}, {&RCVTH::tslewAc, msg::rcvth::TslewAcMissing},
};

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::rcvth::NoMemory,
    .noBracket = msg::rcvth::ShouldNotBeHere,
    .cannotSplit = msg::rcvth::CannotSplit,
    .itemCount = msg::rcvth::WrongItemCount,
};

constexpr AssignmentMessages kThresholdLine{
    .noMemory = msg::rcvth::NoMemory,
    .malformed = msg::rcvth::InvalidLine,
    .itemCount = msg::rcvth::WrongItemCount,
    .badValue = msg::rcvth::InvalidValue,
};

constexpr SettingMessages kSupplyLine{
    .missing = msg::rcvth::InvalidLine,
    .equalsSign = msg::rcvth::InvalidLine,
    .itemCount = msg::rcvth::WrongItemCount,
};

/// Unlike other settings, this one is still taken from a line of more than three items.
const char* readSupplyWord(const Words& items)
{
    // A line of "Reference_supply Pullup_ref" and two more words has four items, so it is reported
    // and Pullup_ref is still returned. Shorter lines go through readSetting, whose null tells the
    // caller to store nothing.
    if (items.size() <= 3)
        return readSetting(items, items[0], kSupplyLine);
    lineError(kSupplyLine.itemCount, items.size(), items[0], 2);
    return items[1];
}

void readReferenceSupply(const Words& items, HeapText& supply)
{
    // The first supply stored wins; a later line is reported and ignored.
    if (supply)
        return lineError(msg::rcvth::Repeated, items[0]);
    const char* word = readSupplyWord(items);
    if (!word)
        return;
    // An unknown word is not stored. A later line may then still name the supply, and if none
    // does, RCVTH_Fini treats it as missing.
    if (!findRow(kSupplies, word))
        lineError(msg::rcvth::UnknownSupply, word);
    else if (!supply.assign(word))
        bug(msg::rcvth::NoMemory, here());
}

// The names must match the placeholders in the messages of the table: model and pin for
// kDifferentialNeeds, the model alone for kSingleEndedNeeds.
template <class Needs, class... Names>
void warnOfMissing(const RCVTH& thresholds, const Needs& needs, const Names&... names)
{
    for (const auto& [field, message] : needs)
        if (!(thresholds.*field))
            warning(message, names...);
}

} // namespace

int RCVTH_New(const char* line, Owned<RCVTH>* thresholds)
{
    require(line && thresholds);
    if (*thresholds)
        lineError(msg::rcvth::AlreadyDefined);
    return openRecord(line, "Receiver Threshold", kKeywordLine, *thresholds);
}

void RCVTH_ReceiveLine(const char* line, RCVTH* thresholds, const char* model)
{
    require(line && thresholds && model);
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::rcvth::CannotSplit, "Receiver Threshold Sub-Parameter", here());
    // Taken out before the table search because its value is a word, while each row of rcvth_subs
    // leads to a number.
    if (items.is(0, "Reference_supply"))
        return readReferenceSupply(items, thresholds->referenceSupply);

    const Threshold* sub = findRow(rcvth_subs, items[0]);
    if (!sub)
        lineError(msg::rcvth::UnknownLine);
    else if (thresholds->*sub->field)
        lineError(msg::rcvth::Repeated, sub->name);
    else
        readAssignment(items, sub->name, kThresholdLine, thresholds->*sub->field);
}

void RCVTH_Fini(const MDL* model)
{
    require(model);
    const RCVTH* thresholds = model->receiverThresholds.get();
    // A model without thresholds is accepted and passes. The supply is demanded only along with a
    // sensitivity, as it tells which voltage the threshold follows.
    if (thresholds && thresholds->thresholdSensitivity && !thresholds->referenceSupply)
        error(msg::rcvth::SupplyMissing, model->name);
}

void RCVTH_Free(RCVTH* thresholds)
{
    destroy(thresholds);
}

void RCVTH_Check(MDL* models)
{
    for (MDL& model : each(models)) {
        const PIN* pin = nullptr;
        // This call must stay ahead of the test for thresholds: it also settles the differential
        // role of the model, which models without thresholds need too. The pin is read below only
        // when the answer is yes.
        const bool differential = CMPNT_IsDifferentialPinModel(&model, &pin) != 0;
        if (!model.receiverThresholds)
            continue;
        if (differential)
            warnOfMissing(*model.receiverThresholds, kDifferentialNeeds, model.name, pin->name);
        else
            warnOfMissing(*model.receiverThresholds, kSingleEndedNeeds, model.name);
    }
}

void ibis::checkReferenceSupply(const MDL& model)
{
    if (!model.receiverThresholds)
        return;
    // Finding no row means that there is nothing to check here. For Pullup_ref, the row leads to
    // pullupReference, and the error appears if that range is null.
    const Supply* supply = findRow(kSupplies, model.receiverThresholds->referenceSupply.c_str());
    if (supply && !(model.*supply->reference))
        error(supply->missing, model.name);
}
