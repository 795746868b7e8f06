/*
 * Reads the four delay columns of a driver stage and checks that those given make sense together.
 * DLY_ParseDly reports a wrong number of columns but reads on, fills the record through kColumns,
 * and judges the combination only if the columns were readable.
 */
#include "IbisParser/model/dly.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/words.h"

#include <algorithm>
#include <iterator>

namespace {

struct Column {
    const char* name;
    Value DLY::* field;
};

// The order is that of the columns in the line, and the position also picks the name for a missing
// column: with two items given, kColumns[2] names Fall_on_dly.
constexpr Column kColumns[] = {
    {"Rise_on_dly", &DLY::riseOn},
    {"Rise_off_dly", &DLY::riseOff},
    {"Fall_on_dly", &DLY::fallOn},
    {"Fall_off_dly", &DLY::fallOff},
};

constexpr int kColumnCount = std::ssize(kColumns);

/// A stage has all four delays, or two: those of one edge, both turn-on or both turn-off delays.
bool checkCombination(const DLY& delays)
{
    const auto numbers = std::ranges::count_if(
        kColumns, [&delays](const Column& column) { return (delays.*column.field).isNumber(); });
    if (numbers < 2) {
        lineError(msg::dly::TooFew);
        return false;
    }

    bool lawful = true;
    const auto refuse = [&lawful](auto message, auto... names) {
        lineError(message, names...);
        lawful = false;
    };
    // These two refusals also rule out three delays, since any three of the four contain one of
    // the refused pairs. Rise_on, Rise_off and Fall_on, for instance, contain Rise_off with
    // Fall_on.
    if (numbers < kColumnCount && delays.riseOn.isNumber() && delays.fallOff.isNumber())
        refuse(msg::dly::InvalidPair, "Rise_on_dly", "Fall_off_delay");
    if (numbers < kColumnCount && delays.riseOff.isNumber() && delays.fallOn.isNumber())
        refuse(msg::dly::InvalidPair, "Rise_off_dly", "Fall_on_delay");
    for (const Column& column : kColumns)
        if (const Value& delay = delays.*column.field; delay.isNumber() && delay.value < 0)
            refuse(msg::dly::Negative, column.name);
    return lawful;
}

} // namespace

int DLY_ParseDly(const char* text, const char* model, Owned<DLY>* delays)
{
    require(text && model && delays);
    const Words items(text);
    if (!items) {
        lineBug(msg::dly::CannotSplit, model, here());
        return 0;
    }
    if (items.empty() || items.size() > kColumnCount)
        lineError(msg::dly::WrongItemCount, items.size(), model, kColumnCount);
    else if (items.size() < kColumnCount)
        lineError(msg::dly::ColumnMissing, kColumns[items.size()].name, model);

    *delays = create<DLY>();
    if (!*delays) {
        bug(msg::dly::NoMemory, here());
        return 0;
    }
    bool readable = true;
    // `&=` does not stop at the first failure, so the remaining columns are still read and their
    // errors reported.
    for (int item = 0; const Column& column : kColumns)
        readable &= readColumn(items[item++], model, column.name, **delays.*column.field);
    return readable && checkCombination(**delays);
}

void DLY_Free(DLY* delays)
{
    destroy(delays);
}
