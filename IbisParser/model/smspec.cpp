/*
 * Reads the sub-parameters of a submodel's spec into three optional ranges. SMSPEC_New opens the
 * record, SMSPEC_ReceiveLine matches the first word of each line against a table that names the
 * field to fill, and SMSPEC_Fini looks at the result through the owning submodel.
 */
#include "IbisParser/model/smspec.h"

#include "IbisParser/common/require.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/syntax/shapes.h"

namespace {

struct SubParameter {
    const char* name;
    Owned<RNG> SMSPEC::* field;
};

constexpr SubParameter mspec_subs[] = {
    {"V_trigger_r", &SMSPEC::vTriggerRising},
    {"V_trigger_f", &SMSPEC::vTriggerFalling},
    {"Off_delay", &SMSPEC::offDelay},
};

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::smspec::NoMemory,
    .noBracket = msg::smspec::ShouldNotBeHere,
    .cannotSplit = msg::smspec::CannotSplit,
    .itemCount = msg::smspec::WrongItemCount,
};

} // namespace

int SMSPEC_New(const char* line, Owned<SMSPEC>* spec)
{
    require(line && spec);
    if (*spec)
        lineError(msg::smspec::AlreadyDefined);
    return openRecord(line, "Submodel Spec", kKeywordLine, *spec);
}

void SMSPEC_ReceiveLine(const char* line, SMSPEC* spec, const char* submodel)
{
    require(line && spec && submodel);
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::smspec::CannotSplit, "Sub Model Spec Sub-Parameter", here());

    // The first range given is kept: a second line for a filled field is reported and not read.
    const SubParameter* sub = findRow(mspec_subs, items[0]);
    if (!sub)
        lineError(msg::smspec::UnknownLine);
    else if (spec->*sub->field)
        lineError(msg::smspec::Repeated, sub->name, submodel);
    else
        readRange(afterName(line, sub->name), sub->name, msg::smspec::TypicalIsNA,
                  spec->*sub->field);
}

void SMSPEC_Fini(const SUBMDL* submodel)
{
    require(submodel);
    // A null spec is passed over, since only an opened one can be empty. One sub-parameter is
    // enough here; checkSubmodel decides which ones the type needs.
    const SMSPEC* spec = submodel->spec.get();
    if (spec && !spec->vTriggerRising && !spec->vTriggerFalling && !spec->offDelay)
        error(msg::smspec::Empty, submodel->name);
}

void SMSPEC_Free(SMSPEC* spec)
{
    destroy(spec);
}
