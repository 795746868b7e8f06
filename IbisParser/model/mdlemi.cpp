/*
 * Reads the two optional settings of the EMI section of a model. MDLEMI_New opens the record,
 * MDLEMI_ReceiveLine finds the row for the first word of a line, and that row's function stores
 * the value in its own field.
 */
#include "IbisParser/model/mdlemi.h"

#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

namespace {

constexpr Choice<MDLEMI::Domain> mdlemi_domains[] = {
    {"Analog", MDLEMI::Domain::Analog},
    {"Digital", MDLEMI::Domain::Digital},
};

constexpr Choice<MDLEMI::Type> mdlemi_types[] = {
    {"Ferrite", MDLEMI::Type::Ferrite},
    {"Not_a_ferrite", MDLEMI::Type::NotAFerrite},
};

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::mdlemi::NoMemory,
    .noBracket = msg::mdlemi::ShouldNotBeHere,
    .cannotSplit = msg::mdlemi::CannotSplit,
    .itemCount = msg::mdlemi::WrongItemCount,
};

constexpr SettingMessages kSettingLine{
    .missing = msg::mdlemi::SettingMissing,
    .itemCount = msg::mdlemi::WrongItemCount,
    .wrongCase = msg::mdlemi::InvalidSettingTry,
    .unknown = msg::mdlemi::InvalidSetting,
};

/// The last line counts, even when it is not valid.
template <class Table, class E>
void readEnumerated(const Words& items, const Table& table, E& field)
{
    // The field is cleared before the new word is looked up, so the old value cannot survive a bad
    // line. "Domain Analog" followed by "Domain Other" gives the message about the repeat and
    // leaves Domain as not given.
    if (std::exchange(field, E::NotGiven) != E::NotGiven)
        lineError(msg::mdlemi::Repeated, items[0]);
    readChoice(items, items[0], table, kSettingLine, field);
}

// The two settings have different enum types, so a single type of member pointer could not serve
// both rows. A small function in each row picks the table and the field.
struct SubParameter {
    const char* name;
    void (*read)(const Words& items, MDLEMI& emi);
};

constexpr SubParameter mdlemi_subs[] = {
    {"Model_emi_type",
     [](const Words& items, MDLEMI& emi) { readEnumerated(items, mdlemi_types, emi.type); }},
    {"Domain",
     [](const Words& items, MDLEMI& emi) { readEnumerated(items, mdlemi_domains, emi.domain); }},
};

} // namespace

int MDLEMI_New(const char* line, Owned<MDLEMI>* emi)
{
    require(line && emi);
    // The error does not stop the new section, which still goes on to openRecord.
    if (*emi)
        lineError(msg::mdlemi::AlreadyDefined);
    return openRecord(line, "EMI Model", kKeywordLine, *emi);
}

void MDLEMI_ReceiveLine(const char* line, MDLEMI* emi)
{
    require(line && emi);
    const Words items(line);
    if (!items)
        lineBug(msg::mdlemi::CannotSplit, "EMI Model Sub-Parameter", here());
    else if (const SubParameter* sub = findRow(mdlemi_subs, items[0]))
        sub->read(items, *emi);
}

void MDLEMI_Fini(const MDL* model)
{
    // The record must exist, so callers test for it first, as closeKeyword does.
    require(model && model->emi);
}

void MDLEMI_Free(MDLEMI* emi)
{
    destroy(emi);
}
