/*
 * Reads the table that ties each pin to its supply buses, and checks that the buses are fed.
 * PINMPG_ParseLine makes a row from a line and PINMPG_LinkPinMpg adds it to the list.
 * PINMPG_TestList works on the finished table: it first looks at the rows of POWER, GND and NC
 * pins, then at rows for unknown pins. Finally it collects which supply pins feed which bus, and
 * holds the buses of the signal pins against that.
 */
#include "IbisParser/component/pinmpg.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

namespace {

using Bus = BusName PINMPG::*;

// ---- Reading

constexpr int kDriverColumns = 3;
constexpr int kClampColumns = 5;
// Accepted from version 4 on, when ext_ref may follow the clamps.
constexpr int kAllColumns = 6;

struct BusColumn {
    const char* name;
    Bus field;
    Message<> missing;
};

// The order is that of the items after the pin name. The clamp and external columns may be absent,
// so their `missing` is empty.
constexpr BusColumn kBusColumns[] = {
    {"pulldown_ref", &PINMPG::pulldownRef, msg::pinmpg::PulldownMissing},
    {"pullup_ref", &PINMPG::pullupRef, msg::pinmpg::PullupMissing},
    {"gnd_clamp_ref", &PINMPG::gndClampRef, {}},
    {"power_clamp_ref", &PINMPG::powerClampRef, {}},
    {"ext_ref", &PINMPG::extRef, {}},
};

// Three items pass under any headers. Five need more than the three driver headers, and six need
// all six. Four are a wrong count, as are six before version 4.
void checkItemCount(int items, unsigned headerColumns)
{
    const bool knowsExtRef = geFileVersion >= 4;
    if (items == kClampColumns) {
        if (headerColumns == kDriverColumns)
            lineError(msg::pinmpg::ClampHeadersMissing);
    } else if (items == kAllColumns && knowsExtRef) {
        if (headerColumns != kAllColumns)
            lineError(msg::pinmpg::ExternalHeaderMissing);
    } else if (items != kDriverColumns) {
        lineError(knowsExtRef ? msg::pinmpg::WrongItemCount : msg::pinmpg::WrongItemCountBefore4);
    }
}

// ---- Checking

bool isConnected(const char* bus)
{
    // A column left out is empty and counts as unconnected, just like NC.
    return *bus && !sameIgnoringCase(bus, "NC");
}

/// A warning that names the component from version 4 on.
void warnAbout(const char* name, const char* component, Message<"%s %s"> message,
               Message<"%s"> before4)
{
    // The newer messages take the component first, the older ones the name alone.
    if (geFileVersion >= 4)
        warning(message, component, name);
    else
        warning(before4, name);
}

/// A POWER pin feeds a pullup bus, a GND pin a pulldown bus, and an NC pin touches none.
void checkReservedPin(const PIN& pin, const PINMPG& row, const char* component)
{
    const bool down = isConnected(row.pulldownRef);
    const bool up = isConnected(row.pullupRef);
    const bool clamps = isConnected(row.gndClampRef) || isConnected(row.powerClampRef);
    // A POWER pin with pullup `VDD` and NC elsewhere passes; naming `VDD` as its power clamp too
    // brings the warning. ext_ref matters for NC pins alone.
    if (pin.isPower() && (!up || down || clamps))
        warnAbout(pin.name, component, msg::pinmpg::OddPowerPin, msg::pinmpg::OddPowerPinBefore4);
    else if (pin.isGround() && (!down || up || clamps))
        warnAbout(pin.name, component, msg::pinmpg::OddGroundPin, msg::pinmpg::OddGroundPinBefore4);
    else if (pin.isUnconnected() && (down || up || clamps || isConnected(row.extRef)))
        warnAbout(pin.name, component, msg::pinmpg::OddUnconnectedPin,
                  msg::pinmpg::OddUnconnectedPinBefore4);
}

/// For each bus, the first POWER or GND pin that names it in one of its columns.
struct Feeders {
    NameIndex<const PIN> asPulldown;
    NameIndex<const PIN> asPullup;
    // Serves ext_ref, which either rail may feed.
    NameIndex<const PIN> asEither;
};

/// Where the bus in one column of a signal pin is to be fed from.
struct BusRule {
    Bus bus;
    NameIndex<const PIN> Feeders::* feeders;
    // Tells whether the feeder is of the expected kind; another kind gives `unusualFeeder`, and no
    // feeder gives `unsupplied`.
    bool (PIN::*isUsualFeeder)() const;
    Message<"%s %s"> unsupplied;
    Message<"%s %s"> unusualFeeder;
    // The rule is skipped for files of an earlier version; 0 applies it to all.
    unsigned sinceVersion = 0;
};

// The clamps draw on the same rails as the drivers: gnd_clamp_ref looks among the pulldown
// feeders, power_clamp_ref among the pullup feeders.
constexpr BusRule kBusRules[] = {
    {&PINMPG::pulldownRef, &Feeders::asPulldown, &PIN::isGround, msg::pinmpg::PulldownUnsupplied,
     msg::pinmpg::PulldownOnPower},
    {&PINMPG::pullupRef, &Feeders::asPullup, &PIN::isPower, msg::pinmpg::PullupUnsupplied,
     msg::pinmpg::PullupOnGround},
    {&PINMPG::gndClampRef, &Feeders::asPulldown, &PIN::isGround, msg::pinmpg::GndClampUnsupplied,
     msg::pinmpg::GndClampOnPower},
    {&PINMPG::powerClampRef, &Feeders::asPullup, &PIN::isPower, msg::pinmpg::PowerClampUnsupplied,
     msg::pinmpg::PowerClampOnGround},
    {&PINMPG::extRef, &Feeders::asEither, &PIN::isPower, msg::pinmpg::ExternalUnsupplied,
     msg::pinmpg::ExternalOnGround, 4},
};

/// The row's pin if it is a POWER or GND pin, else null.
const PIN* supplyPinOf(const PINMPG& row, const NameIndex<const PIN>& pins)
{
    // A row for an unknown pin gives null too, so checkBuses treats it like a signal pin.
    const PIN* pin = pins.find(row.name);
    return pin && (pin->isPower() || pin->isGround()) ? pin : nullptr;
}

// Empty and NC entries are added as well. They do no harm, because checkBuses looks up connected
// buses alone.
Feeders findFeeders(const PINMPG* rows, const NameIndex<const PIN>& pins)
{
    Feeders feeders;
    for (const PINMPG& row : each(rows)) {
        if (const PIN* pin = supplyPinOf(row, pins)) {
            feeders.asPulldown.add(row.pulldownRef, *pin);
            feeders.asPullup.add(row.pullupRef, *pin);
            feeders.asEither.add(row.pulldownRef, *pin);
            feeders.asEither.add(row.pullupRef, *pin);
        }
    }
    return feeders;
}

// If GND pin 1 has pulldown `G` and signal pin 2 also names `G`, the feeder is pin 1 and nothing
// is reported. Without the row of pin 1, `G` is unsupplied.
void checkBuses(const PINMPG* rows, const NameIndex<const PIN>& pins, const char* component)
{
    const Feeders feeders = findFeeders(rows, pins);
    // Holds the rows of all pins, signal pins included, unlike `feeders`.
    NameIndex<const PINMPG> byPullup;
    for (const PINMPG& row : each(rows))
        byPullup.add(row.pullupRef, row);
    // Rules form the outer loop, so the messages come column by column rather than row by row.
    for (const BusRule& rule : kBusRules) {
        for (const PINMPG& row : each(rows)) {
            const char* bus = row.*rule.bus;
            if (geFileVersion < rule.sinceVersion || !isConnected(bus))
                continue;
            const PIN* feeder = (feeders.*rule.feeders).find(bus);
            // Supply rows feed buses and need no feeder. For them one question is left, asked
            // under the pulldown rule so that it comes once per row: does some row use the same
            // bus as a pullup?
            if (supplyPinOf(row, pins)) {
                if (rule.bus == &PINMPG::pulldownRef && byPullup.find(bus))
                    warnAbout(bus, component, msg::pinmpg::BusOnBothRails,
                              msg::pinmpg::BusOnBothRailsBefore4);
            } else if (!feeder) {
                error(rule.unsupplied, component, bus);
            } else if (!(feeder->*rule.isUsualFeeder)()) {
                // Names the signal pin, not the bus. It arises, for instance, when a GND pin is
                // the first supply pin to name the bus as its pullup.
                warning(rule.unusualFeeder, component, row.name);
            }
        }
    }
}

} // namespace

int PINMPG_ParseLine(const char* text, unsigned headerColumns, Owned<PINMPG>* row)
{
    require(text && row);
    const Words items(text);
    *row = items ? create<PINMPG>() : nullptr;
    if (!*row) {
        lineError(msg::pinmpg::CannotCreate);
        return 0;
    }

    PINMPG& mapping = **row;
    if (items.size() > kAllColumns)
        lineError(msg::pinmpg::SurplusItems);
    readName(items[0], "Pin", kMaxPinName, msg::pinmpg::PinMissing, mapping.name);
    for (int position = 1; const BusColumn& column : kBusColumns) {
        char* bus = mapping.*column.field;
        readName(items[position++], column.name, kMaxBusName, column.missing, bus);
        // An unconnected column is written NC, so NA is an error here.
        if (isNA(bus))
            lineError(msg::pinmpg::InvalidBus, bus);
    }
    // A line with surplus items counts as six, and the headers are then checked as for six.
    mapping.itemCount = std::min(items.size(), kAllColumns);
    checkItemCount(mapping.itemCount, headerColumns);
    return 1;
}

void PINMPG_LinkPinMpg(NamedList<PINMPG>* list, Owned<PINMPG> row)
{
    require(list && row);
    // enroll is given the stored row and returns the number of earlier rows for the pin.
    for (int earlier = list->enroll(list->append(std::move(row))); earlier > 0; --earlier)
        lineError(msg::pinmpg::DuplicatePin);
}

void PINMPG_FreeList(PINMPG* list)
{
    require(list);
    destroyChain(list);
}

int PINMPG_TestPin(const PINMPG* list, const char* pin)
{
    require(list && pin);
    return findByName(list, pin) != nullptr;
}

// Without pins there is nothing to compare the rows with, so all checks are skipped.
void PINMPG_TestList(const PINMPG* rows, const PIN* pins, const char* component)
{
    require(rows);
    if (!pins)
        return;

    // Going by pins, a pin without a row is passed over here; PIN_TestList reports it.
    const NameIndex rowsByPin(rows, &PINMPG::name);
    for (const PIN& pin : each(pins))
        if (const PINMPG* row = rowsByPin.find(pin.name))
            checkReservedPin(pin, *row, component);

    const NameIndex pinsByName(pins, &PIN::name);
    for (const PINMPG& row : each(rows))
        if (!pinsByName.find(row.name))
            error(msg::pinmpg::UnknownPin, component, row.name);

    // Uses the pin index built above to tell supply rows from signal rows.
    checkBuses(rows, pinsByName, component);
}
