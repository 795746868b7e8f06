/*
 * Reads the lines of a table of differential pin pairs into rows, then checks the finished table.
 * A line goes through DIFPIN_ParseLine, where faults are reported while the row is still made, and
 * DIFPIN_LinkDIFPIN adds the row to the list. DIFPIN_TestList has to wait until the table is
 * complete, because it compares rows with later ones and with the pins of the component.
 * indexByEitherPin lets the check of the pins ask whether a pin belongs to a pair.
 */
#include "IbisParser/component/difpin.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

#include <unordered_map>
#include <vector>

namespace {

// ---- Reading

constexpr int kPinColumns = 2;
constexpr int kRequiredColumns = 4;
// A row has four items or six: tdelay_min and tdelay_max come together or not at all.
constexpr int kAllColumns = 6;

// A column that a row may leave out has an empty `missing`.
struct ValueColumn {
    const char* name;
    Value DIFPIN::* field;
    Message<> missing;
    Value DIFPIN::* insteadOfNA = nullptr; ///< null for 0
};

// The order is that of the items on the line, starting at the third. tdelay_typ must also stay
// before tdelay_max, which may copy its value.
constexpr ValueColumn kValueColumns[] = {
    {"vdiff", &DIFPIN::vdiff, msg::difpin::VdiffMissing},
    {"tdelay_typ", &DIFPIN::delayTyp, msg::difpin::DelayMissing},
    {"tdelay_min", &DIFPIN::delayMin, {}},
    {"tdelay_max", &DIFPIN::delayMax, {}, &DIFPIN::delayTyp},
};

// A missing or unreadable item leaves the field as it was in the new row; a suspicious one is
// still stored.
void readValue(const char* item, const ValueColumn& column, DIFPIN& row)
{
    if (!item)
        return lineError(column.missing);
    double value = 0;
    int wasNA = 0;
    const NUMBER_RESULT result = CMN_Get_ValueOrNA(item, &value, &wasNA);
    if (result == NUMBER_UNREADABLE)
        return lineError(msg::difpin::BadValue, column.name);
    if (result == NUMBER_SUSPICIOUS)
        lineWarning(msg::difpin::SuspiciousValue, column.name);
    // With the delays `1ns NA NA`, delayMin becomes 0 and delayMax 1 ns, so the typical delay
    // passes checkDelays.
    if (wasNA && column.insteadOfNA)
        value = (row.*column.insteadOfNA).value;
    row.*column.field = {value, VALUE_STATUS::Number};
}

void checkDelays(const DIFPIN& row)
{
    if (!row.delayTyp.isNumber() || !row.delayMin.isNumber() || !row.delayMax.isNumber())
        return;
    // Sorting the two accepts a row that gives them in reverse: a typical 2 between min 3 and max
    // 1 is fine. Both references point into `row`, so they stay valid here.
    const auto [least, most] = std::minmax(row.delayMin.value, row.delayMax.value);
    if (row.delayTyp.value < least || row.delayTyp.value > most)
        lineWarning(msg::difpin::TypicalOutside);
}

// ---- Checking

void checkPinsExist(const DIFPIN* rows, const PIN* pins, const char* component)
{
    const NameIndex pinsByName(pins, &PIN::name);
    for (const DIFPIN& row : each(rows)) {
        if (!pinsByName.find(row.pin))
            error(msg::difpin::UnknownPin, component, row.pin);
        if (!pinsByName.find(row.invertingPin))
            error(msg::difpin::UnknownInvertingPin, component, row.invertingPin);
    }
}

// A pin repeated in the same column is a warning, one that changes column an error. The tests are
// independent: rows (1, 2) and (2, 1) give two errors, (1, 2) twice gives two warnings.
void reportSharedPins(const DIFPIN& earlier, const DIFPIN& later, const char* component)
{
    if (sameText(later.pin, earlier.pin))
        warning(msg::difpin::PinRepeated, component, later.pin);
    if (sameText(later.invertingPin, earlier.pin))
        error(msg::difpin::PinUsedAsInverting, component, later.invertingPin);
    if (sameText(later.pin, earlier.invertingPin))
        error(msg::difpin::InvertingUsedAsPin, component, later.pin);
    if (sameText(later.invertingPin, earlier.invertingPin))
        warning(msg::difpin::InvertingPinRepeated, component, later.invertingPin);
}

/// Compares each row with just those later rows that name one of its pins.
void checkPinsAreUnique(const DIFPIN* list, const char* component)
{
    std::vector<const DIFPIN*> rows;
    // Maps a pin name to the positions in `rows` that name it. The keys are views of the text
    // inside the rows, so the list must stay in place meanwhile.
    std::unordered_map<std::string_view, std::vector<std::size_t>> rowsNaming;
    for (const DIFPIN& row : each(list)) {
        rowsNaming[row.pin].push_back(rows.size());
        // A row that names one pin twice is entered once, or the union below would yield it twice
        // and repeat its messages.
        if (!sameText(row.invertingPin, row.pin))
            rowsNaming[row.invertingPin].push_back(rows.size());
        rows.push_back(&row);
    }

    std::vector<std::size_t> rivals;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const auto laterRowsNaming = [&](std::string_view pin) {
            const std::vector<std::size_t>& all = rowsNaming.at(pin);
            // Positions were added in rising order, so the search is valid. It drops the row
            // itself and the earlier ones, so each pair is compared once.
            return std::span(std::ranges::upper_bound(all, at), all.end());
        };
        const DIFPIN& row = *rows[at];
        rivals.clear();
        // A rival that names both pins comes out once, and rivals keep the order of the file. With
        // rows (1, 2), (3, 1) and (2, 1), row 0 finds {1, 2} and {2}, which makes {1, 2}.
        std::ranges::set_union(laterRowsNaming(row.pin), laterRowsNaming(row.invertingPin),
                               std::back_inserter(rivals));
        for (const std::size_t rival : rivals)
            reportSharedPins(row, *rows[rival], component);
    }
}

} // namespace

int DIFPIN_ParseLine(const char* text, unsigned headerColumns, Owned<DIFPIN>* row)
{
    require(text && row);
    const Words items(text);
    *row = items ? create<DIFPIN>() : nullptr;
    if (!*row) {
        lineError(msg::difpin::CannotCreate);
        return 0;
    }

    DIFPIN& pair = **row;
    if (items.size() > kAllColumns)
        lineError(msg::difpin::SurplusItems);
    readName(items[0], "Diff_Pin column", kMaxPinName, msg::difpin::PinMissing, pair.pin);
    readName(items[1], "inv_pin column", kMaxPinName, msg::difpin::InvertingPinMissing,
             pair.invertingPin);
    // A missing second item has already been reported and is not compared.
    if (items[1] && sameText(pair.pin, pair.invertingPin))
        lineError(msg::difpin::SamePin);
    for (int position = kPinColumns; const ValueColumn& column : kValueColumns)
        readValue(items[position++], column, pair);
    checkDelays(pair);

    // The cap keeps a line of eight items from being reported as a wrong count on top of the
    // surplus.
    pair.itemCount = std::min(items.size(), kAllColumns);
    // Five items are a wrong count, and six under four headers lack headers. Four under six
    // headers are accepted.
    if (pair.itemCount != kRequiredColumns && pair.itemCount != kAllColumns)
        lineError(msg::difpin::WrongItemCount);
    else if (pair.itemCount == kAllColumns && headerColumns == kRequiredColumns)
        lineError(msg::difpin::HeadersMissing);
    return 1;
}

void DIFPIN_LinkDIFPIN(List<DIFPIN>* list, Owned<DIFPIN> row)
{
    require(list && row);
    list->append(std::move(row));
}

void DIFPIN_FreeList(DIFPIN* list)
{
    require(list);
    destroyChain(list);
}

void DIFPIN_TestList(const DIFPIN* rows, const PIN* pins, const char* component)
{
    require(rows);
    if (pins)
        checkPinsExist(rows, pins, component);
    checkPinsAreUnique(rows, component);
}

// The index leads to the rows themselves, so it must not outlive the list.
NameIndex<const DIFPIN> ibis::indexByEitherPin(const DIFPIN* rows)
{
    NameIndex index(rows, &DIFPIN::pin);
    for (const DIFPIN& row : each(rows))
        index.add(row.invertingPin, row);
    return index;
}
