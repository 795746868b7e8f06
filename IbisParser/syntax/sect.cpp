#include "IbisParser/syntax/sect.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/number.h"
#include "IbisParser/common/require.h"

#include <algorithm>
#include <cstring>

namespace {

struct Item {
    RLC_TOKEN token;
    Owned<double> SECT::* field;
    Message<> beforeLength;
    Message<> duplicate;
    Message<> negative;
};

constexpr Item kItems[] = {
    {RLC_TOKEN::Len, &SECT::length, {}, msg::sect::DuplicateLength, msg::sect::NegativeLength},
    {RLC_TOKEN::R, &SECT::resistance, msg::sect::ResistanceBeforeLength,
     msg::sect::DuplicateResistance, msg::sect::NegativeResistance},
    {RLC_TOKEN::L, &SECT::inductance, msg::sect::InductanceBeforeLength,
     msg::sect::DuplicateInductance, msg::sect::NegativeInductance},
    {RLC_TOKEN::C, &SECT::capacitance, msg::sect::CapacitanceBeforeLength,
     msg::sect::DuplicateCapacitance, msg::sect::NegativeCapacitance},
};

bool isEmpty(const SECT& section)
{
    return !section.length && !section.inductance && !section.resistance && !section.capacitance;
}

/// False when memory ran out.
bool store(SECT& section, const Item& item, double value)
{
    Owned<double>& field = section.*item.field;
    if (!section.length)
        lineError(item.beforeLength);
    if (field)
        lineError(item.duplicate);
    if (value < 0)
        lineError(item.negative);

    field = create<double>();
    if (field)
        *field = value;
    return field != nullptr;
}

/// Null when memory ran out.
Owned<SECT> closeSection(SECT& values)
{
    // A section with a length is a transmission line, which has no impedance without L and C.
    if (values.length && *values.length != 0 && !(values.inductance && values.capacitance))
        lineError(msg::sect::LineIncomplete);
    if (isEmpty(values))
        lineError(msg::sect::Empty);

    Owned<SECT> section = create<SECT>();
    if (section)
        *section = std::move(values);
    return section;
}

} // namespace

int SECT_ParseSection(const char* text, Owned<SECT>* section, const char** rest)
{
    require(text && section && rest);
    section->reset();

    SECT values;
    RLC_TOKEN token = RLC_TOKEN::Error;
    for (bool stored = true; stored && token != RLC_TOKEN::Slash && token != RLC_TOKEN::End;) {
        double value = 0;
        token = CMN_gettok(text, &value, &text);
        if (const Item* item = std::ranges::find(kItems, token, &Item::token);
            item != std::end(kItems))
            stored = store(values, *item, value);
    }
    if (token == RLC_TOKEN::Slash)
        *section = closeSection(values);

    // At the end of the text, so that a caller who scans a line cannot come back to this section.
    *rest = *section ? text : text + std::strlen(text);
    if (*section || (token == RLC_TOKEN::End && isEmpty(values)))
        return 1;
    if (token == RLC_TOKEN::End)
        lineError(msg::sect::SlashMissing);
    else
        bug(msg::sect::NoMemory, here());
    return 0;
}

void SECT_Free(SECT* section)
{
    destroy(section);
}
