/*
 * Builds and checks the rows of a package model's matrices. ROW_AddRow appends a named row, and
 * the three functions for row data then write to the last row of the list, so a row has to come
 * before its data. Banded and full rows hold plain values from the diagonal onwards, sparse rows
 * hold pairs of column and value. Names are turned into positions through PKGMDL_GetPinIndex,
 * which needs the package model to be open still. ROW_CheckColumns judges the rows once they are
 * complete.
 */
#include "IbisParser/package/row.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/package/mtx.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>
#include <new>

// Points into the caller's list and owns nothing, so ROW_Fini merely clears it.
ROW* gpRow = nullptr;

namespace {

const PerRead perRead{gpRow};

/// Up to this many entries, a row is searched faster than it is indexed.
constexpr std::size_t kShortRow = 8;

ROW& lastOf(List<ROW>* rows)
{
    require(rows && !rows->empty());
    return *rows->tail();
}

/// The position of a pin in [Pin Numbers], or 0 after a message.
std::uint32_t positionOfPin(const char* name)
{
    std::uint32_t position = 0;
    if (!PKGMDL_GetPinIndex(name, &position))
        lineError(msg::row::UnknownPin, name);
    return position;
}

bool readValue(std::string_view item, double& value)
{
    const NUMBER_RESULT result = readScaled(item, value);
    if (result == NUMBER_UNREADABLE)
        lineError(msg::row::BadValue);
    else if (result == NUMBER_SUSPICIOUS)
        lineWarning(msg::row::SuspiciousValue);
    // A suspicious value is kept after its warning; only an unreadable one is refused.
    return result != NUMBER_UNREADABLE;
}

/// False after a message when memory ran out.
template <class Store>
bool stored(Store store)
{
    try {
        store();
        return true;
    } catch (const std::bad_alloc&) {
        lineError(msg::row::CannotAddValue);
        return false;
    }
}

/// The first fault drops the rest of the line. `makeRoom` decides on a value for a filled row.
void readInColumnOrder(ROW& row, const char* line, bool (*makeRoom)(const ROW&))
{
    std::vector<double>& values = row.values->fromDiagonal;
    // The tests run in this order for a reason: a value must be readable before room is sought for
    // it, and `makeRoom` is asked only once the row has uiColumnCount values.
    for (std::string_view item; !(item = nextWord(line)).empty();) {
        double value = 0;
        if (!readValue(item, value) || (values.size() >= row.uiColumnCount && !makeRoom(row)) ||
            !stored([&] { values.push_back(value); }))
            return;
        // The first value of such a row lies on the diagonal, so any stored value means that the
        // pin has its own entry.
        row.selfCoupled = true;
    }
}

/// Only a row that the edge of the matrix cut short can go on, in the first columns.
bool circleBack(const ROW& row)
{
    std::uint32_t bandwidth = 0;
    std::uint32_t rowCount = 0;
    if (!MTX_GetBandwidth(&bandwidth) || !MTX_GetRowCount(&rowCount))
        return false;

    const std::uint32_t band = columnsOfBand(bandwidth);
    // The last column of a row is position + uiColumnCount - 1. In a matrix of 10 rows, row 9 with
    // 2 columns ends at column 10: 9 + 2 = 11 exceeds 10, so the edge cut it short. With a band of
    // 3 it is narrower than the band and a third value may wrap. A row that already has the full
    // band may not, nor may any row once the matrix wraps.
    const bool atLowerEdge = row.position + row.uiColumnCount > rowCount;
    if (row.uiColumnCount == band || !atLowerEdge || MTX_IsBandedTypeWrap())
        lineError(msg::row::BandedRowOverfilled, row.uiColumnCount);
    else if (row.uiColumnCount > band)
        lineBug(msg::row::WiderThanBand, here(), band, row.uiColumnCount);
    else
        return MTX_SetBandedTypeToWrap(band) != 0;
    return false;
}

/// The column that a sparse entry names, or 0 after a message when the row cannot take it.
std::uint32_t freeColumn(const ROW& row, const char* pin)
{
    // Only the diagonal and what lies to its right are accepted: row 3 may name the pin at
    // position 3 or later, while position 2 is in the lower triangle. uiColumnCount limits the
    // column number itself here, whereas in readInColumnOrder it limits how many values there are.
    const std::uint32_t column = positionOfPin(pin);
    if (column == 0)
        return 0;
    if (column < row.position)
        lineError(msg::row::LowerTriangle);
    else if (column > row.uiColumnCount)
        lineBug(msg::row::ColumnBeyondRow, here());
    else if (row.values->sparse.has(column))
        lineError(msg::row::DuplicateColumn, column);
    else
        return column;
    return 0;
}

bool checkFilled(const ROW& row, bool bandedOrFull)
{
    // Banded and full rows need exactly uiColumnCount values, a sparse row at least one.
    const std::size_t given = row.values->fromDiagonal.size();
    if (bandedOrFull && given != row.uiColumnCount)
        lineError(msg::row::NotFilled, row.uiColumnCount, row.name, given, given == 1 ? "" : "s");
    else if (!bandedOrFull && row.values->sparse.all().empty())
        lineError(msg::row::Empty, row.name);
    else
        return true;
    return false;
}

/// How many earlier rows have the name of the last one. While every row stands where its pin does
/// none can, so a sound matrix never needs its index.
int countNamesakes(NamedList<ROW>& rows, bool lastIsInPlace)
{
    // Once the index is in use, only the newest row has to be entered.
    if (rows.anyEnrolled())
        return rows.enroll(*rows.tail());
    int earlier = 0;
    // The first row out of place enters all rows in order, and the result of the last call, that
    // for the newest row, is what remains. For rows A, B, A the calls give 0, 0 and 1, so one
    // earlier namesake is returned.
    if (!lastIsInPlace)
        for (ROW& row : rows)
            earlier = rows.enroll(row);
    return earlier;
}

Owned<ROW> createRow(std::uint32_t columnCount, const char* name)
{
    Owned<ROW> row = create<ROW>();
    if (!row) {
        lineError(msg::row::CannotCreate);
        return nullptr;
    }
    // Faults in the name are reported but do not stop the row, so that its data lines still have a
    // place to go.
    if (!*name)
        lineError(msg::row::NameMissing);
    else if (std::strlen(name) > kMaxPinName)
        lineError(msg::row::NameTooLong);
    copyText(row->name, name);
    CMN_ReservedWordErr(row->name);

    if (columnCount == 0) {
        lineError(msg::row::NoColumns);
        return nullptr;
    }
    row->uiColumnCount = columnCount;
    row->values = create<RowValues>();
    if (!row->values) {
        lineError(msg::row::CannotCreateValues);
        return nullptr;
    }
    return row;
}

} // namespace

bool SparseEntries::has(std::uint32_t column) const
{
    // Uses the cheapest search that the entries allow: the set if there is one, a binary search
    // while they ascend, otherwise a plain count, which add limits to kShortRow entries.
    if (columns_)
        return columns_->contains(column);
    if (ascending_)
        return std::ranges::binary_search(entries_, column, {}, &Entry::column);
    return std::ranges::count(entries_, column, &Entry::column) != 0;
}

void SparseEntries::add(Entry entry)
{
    // Must run before the entry is stored, while back() is still the one before it. Columns 3, 5,
    // 4 ascend until the 4, and from then on the flag stays false.
    ascending_ &= entries_.empty() || entries_.back().column < entry.column;
    entries_.push_back(entry);
    if (ascending_ || entries_.size() <= kShortRow)
        return;
    if (!columns_)
        columns_ = std::make_unique<std::unordered_set<std::uint32_t>>();
    // The size of the set tells how many entries it has, because freeColumn lets no column in
    // twice. When the ninth entry of an unordered row creates the set, all nine go in; the tenth
    // then adds only itself.
    for (const Entry& added : std::span(entries_).subspan(columns_->size()))
        columns_->insert(added.column);
}

int ROW_AddRow(NamedList<ROW>* rows, std::uint32_t columnCount, const char* name)
{
    require(rows && name);
    // If the new row cannot be made, no row is left current.
    ROW_Fini();
    Owned<ROW> created = createRow(columnCount, name);
    if (!created)
        return 0;

    // Each pin has about as many neighbours as the one before it.
    if (const ROW* before = rows->tail())
        created->values->sparse.reserve(before->values->sparse.all().size());
    ROW& row = rows->append(std::move(created));
    // Taken after the append, so rows count from 1 like the positions of the pins.
    row.position = rows->size();
    gpRow = &row;
    const std::uint32_t expected = positionOfPin(row.name);
    // One message for each earlier row of that name, so a third A gives two.
    for (int earlier = countNamesakes(*rows, expected == row.position); earlier > 0; --earlier)
        lineError(msg::row::Repeated, row.name);
    // An expected position of 0 means an unknown pin, which positionOfPin has already reported.
    if (expected != 0 && expected != row.position)
        lineError(msg::row::OutOfOrder, row.name, expected, row.position);
    return 1;
}

void ROW_AddBandedRowData(List<ROW>* rows, const char* line)
{
    require(line);
    readInColumnOrder(lastOf(rows), line, circleBack);
}

void ROW_AddFullRowData(List<ROW>* rows, const char* line)
{
    require(line);
    readInColumnOrder(lastOf(rows), line, [](const ROW&) {
        lineError(msg::row::FullRowOverfilled);
        return false;
    });
}

void ROW_AddSparseRowData(List<ROW>* rows, const char* line)
{
    require(line);
    ROW& row = lastOf(rows);
    const Words items(line);
    if (!items)
        return lineError(msg::row::CannotAddValue);
    if (items.empty())
        return lineError(msg::row::ColumnMissing);

    // Set before the entry is checked, so that a diagonal entry with a bad value is not reported
    // again as missing by ROW_CheckColumns.
    if (items.is(0, row.name))
        row.selfCoupled = true;
    const std::uint32_t column = freeColumn(row, items[0]);
    if (column == 0)
        return;
    if (!items[1])
        return lineError(msg::row::ValueMissing);
    double value = 0;
    // A third item is reported only after the value is stored, and the value stays.
    if (readValue(items[1], value) && stored([&] { row.values->sparse.add({column, value}); }) &&
        items[2])
        lineError(msg::row::SurplusItem, items[2]);
}

// Rows can only be widened. When 0 is returned, the rows before the one that was too wide already
// have the new count.
int ROW_ResizeColumns(ROW* rows, std::uint32_t columnCount)
{
    require(rows && columnCount != 0);
    for (ROW& row : each(rows)) {
        if (row.uiColumnCount > columnCount) {
            lineBug(msg::row::CannotNarrow, here());
            return 0;
        }
        row.uiColumnCount = columnCount;
    }
    return 1;
}

void ROW_CheckColumns(const ROW* rows, int bandedOrFull)
{
    require(rows);
    bool filledSoFar = true;
    for (const ROW& row : each(rows)) {
        // `&=` does not short-circuit, so every row is checked for its values. After the first
        // unfilled row the diagonal is no longer asked for, in that row or in later ones.
        filledSoFar &= checkFilled(row, bandedOrFull != 0);
        if (filledSoFar && !row.selfCoupled)
            lineError(msg::row::NotSelfCoupled, row.name);
    }
}

void ROW_Fini()
{
    gpRow = nullptr;
}

int ROW_FreeList(ROW* rows)
{
    require(rows);
    destroyChain(rows);
    return 1;
}
