/*
 * Reads the rows that give each pin a clock domain and a clock divider, and checks them against
 * the domains and pins of the component. PINEMI_ParseLine fills a row and PINEMI_LinkPinEmi adds
 * it to the list. PINEMI_TestList runs on the finished tables, as a domain may be used by any row.
 */
#include "IbisParser/component/pinemi.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

// Counts characters of the item as written, not its value.
constexpr std::size_t kMaxClockDivider = 5;

// An item that is too long is reported and still read.
void readClockDivider(const char* item, Value& divider)
{
    if (!item)
        return lineError(msg::pinemi::ClockDividerMissing);
    if (std::strlen(item) > kMaxClockDivider)
        lineError(msg::pinemi::ClockDividerTooLong, kMaxClockDivider);
    readColumn(item, "Pin EMI", "clock_div", divider);
}

} // namespace

int PINEMI_ParseLine(const char* text, Owned<PINEMI>* row)
{
    require(text && row);
    const Words items(text);
    *row = items ? create<PINEMI>() : nullptr;
    if (!*row) {
        lineError(msg::pinemi::CannotCreate);
        lineError(msg::pinemi::CannotAddLine);
        return 0;
    }

    PINEMI& pin = **row;
    readName(items[0], "pin_name", kMaxPinName, msg::pinemi::PinMissing, pin.name);
    // NA is a permitted entry here, so it is kept from the check for reserved words.
    if (const char* domain = items[1]; domain && !isNA(domain))
        CMN_ReservedWordErr(domain);
    readName(items[1], "domain_name", kMaxShortName, msg::pinemi::DomainMissing, pin.domain);
    readClockDivider(items[2], pin.clockDivider);
    if (items[3])
        lineError(msg::pinemi::SurplusItem, items[3]);
    return 1;
}

void PINEMI_LinkPinEmi(NamedList<PINEMI>* list, Owned<PINEMI> row)
{
    require(list && row);
    PINEMI& added = list->append(std::move(row));
    // One message for each earlier row of the pin: the third row gives two.
    for (int earlier = list->enroll(added); earlier > 0; --earlier)
        lineError(msg::pinemi::DuplicatePin, added.name);
}

void PINEMI_FreeList(PINEMI* list)
{
    destroyChain(list);
}

const PINEMI* PINEMI_FindPin(const PINEMI* list, const char* name)
{
    require(list && name);
    return findByName(list, name);
}

int PINEMI_PinExists(const PINEMI* list, const char* name)
{
    return PINEMI_FindPin(list, name) != nullptr;
}

void PINEMI_TestList(const PINEMI* rows, const PINDOMAIN* domains, const PIN* pins,
                     const char* component)
{
    if (!gpIbis)
        return bug(msg::pinemi::NoIbis, here());

    // One row is enough to satisfy a domain. The reverse, a row whose domain is not in `domains`,
    // is not reported here.
    const NameIndex rowsByDomain(rows, &PINEMI::domain);
    for (const PINDOMAIN& domain : each(domains))
        if (!rowsByDomain.find(domain.name))
            error(msg::pinemi::DomainWithoutPin, component, domain.name);

    const NameIndex pinsByName(pins, &PIN::name);
    // A pin whose model entry is a reserved word has no model, so it cannot take a row.
    for (const PINEMI& row : each(rows)) {
        const PIN* pin = pinsByName.find(row.name);
        if (!pin)
            error(msg::pinemi::UnknownPin, component, row.name);
        else if (isReservedWord(pin->model))
            error(msg::pinemi::PinWithoutModel, component, pin->name, pin->model);
    }
}
