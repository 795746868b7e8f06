/*
 * Reads the rows of a table, each a first column and a range, and links them in file order.
 * RNGP_ParseLine makes a row, RNGP_LinkLine warns of a repeated first column and appends it, and
 * checkTableEnds judges the finished table.
 */
#include "IbisParser/syntax/rngp.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

#include <algorithm>
#include <cmath>

// A first column that is NaN leaves both bounds alone, since min and max return their first
// argument when the comparison fails. `previous` must be set before the append, which moves the
// tail.
RNGP& RowList::append(Owned<RNGP> row)
{
    lowest_ = std::min(lowest_, row->x.value);
    highest_ = std::max(highest_, row->x.value);
    row->previous = tail();
    return List::append(std::move(row));
}

int RowList::countRowsAt(double x)
{
    // In a table with rising values each new one lies above the highest, so the map below is never
    // built. NaN fails the test as well.
    if (!(x >= lowest_ && x <= highest_))
        return 0;
    if (!counts_)
        counts_ = std::make_unique<std::unordered_map<double, int>>();
    // Goes on behind the last row counted, so no row is counted twice. NaN is left out because it
    // equals no key and would add a new entry each time.
    for (const RNGP& row : each(lastCounted_ ? lastCounted_->next : head())) {
        if (!std::isnan(row.x.value))
            ++(*counts_)[row.x.value];
        lastCounted_ = &row;
    }
    const auto count = counts_->find(x);
    return count == counts_->end() ? 0 : count->second;
}

void ibis::checkTableEnds(const RowList& rows, const char* table, std::uint64_t beginLine,
                          const TableEndMessages& messages)
{
    if (rows.size() < 2)
        return error(messages.tooFewRows, table, beginLine);

    // A minimum or maximum column may be NA throughout; a single number in it makes both its ends
    // required.
    const auto isNeeded = [&rows](Corner corner) {
        return corner == kTyp || std::ranges::any_of(rows, [corner](const RNGP& row) {
                   return row.y[corner].isNumber();
               });
    };
    for (const auto& [end, row] : {std::pair{"First", rows.head()}, {"Last", rows.tail()}})
        for (const Corner corner : kCorners)
            if (row->y[corner].isNA() && isNeeded(corner))
                error(messages.endIsNA, end, kCornerWords[corner], table, beginLine);
}

int RNGP_New(Owned<RNGP>* row)
{
    require(row);
    *row = create<RNGP>();
    if (!*row)
        bug(msg::rngp::NoMemory, here());
    return *row != nullptr;
}

int RNGP_ParseLine(const char* text, const char* table, const char* firstColumn, Owned<RNGP>* row)
{
    const Words items(text);
    if (!items) {
        lineBug(msg::rngp::CannotSplit, table);
        return 0;
    }
    checkCornerItems(items, 4, table, {msg::rngp::ColumnMissing, msg::rngp::WrongItemCount});
    if (!RNGP_New(row))
        return 0;

    // An unreadable column does not fail the line: the row is kept and the result is still 1.
    readColumn(items[0], table, firstColumn, (*row)->x);
    for (int item = 1; const Corner corner : kCorners)
        readColumn(items[item++], table, kCornerWords[corner], (*row)->y[corner]);
    return 1;
}

int RNGP_LinkLine(RowList* rows, Owned<RNGP> row, int* count, int check)
{
    require(rows && row && count);
    // Counts before the append, so the row does not find itself. The third row at 2.0 draws two
    // warnings, one for each earlier row.
    for (int repeats = check ? rows->countRowsAt(row->x.value) : 0; repeats > 0; --repeats)
        lineWarning(msg::rngp::RepeatedFirstColumn, row->x.value);
    rows->append(std::move(row));
    return *count = static_cast<int>(rows->size());
}

int RNGP_Prev(const RNGP* row, RNGP** previous)
{
    require(row && previous);
    if (row->previous)
        *previous = row->previous;
    return row->previous != nullptr;
}

void RNGP_FreeList(RNGP* head)
{
    destroyChain(head);
}
