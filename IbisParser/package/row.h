// One [Row] of a package matrix: how a pin couples to itself and to the pins after it.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/limits.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

inline namespace ibis {

/// The entries of a sparse row, in file order.
class SparseEntries {
public:
    struct Entry {
        std::uint32_t column; ///< the position of its pin in [Pin Numbers], from 1
        double value;
    };

    const std::vector<Entry>& all() const { return entries_; }
    bool has(std::uint32_t column) const;

    void reserve(std::size_t count) { entries_.reserve(count); }

    /// For a column that the row does not have yet.
    void add(Entry entry);

private:
    std::vector<Entry> entries_;
    /// Made when a long row turns out not to run from left to right.
    std::unique_ptr<std::unordered_set<std::uint32_t>> columns_;
    bool ascending_ = true;
};

/// The values that a row was given. Room is never taken for those that it should be given, since
/// a file may declare any number of pins.
struct RowValues {
    /// Banded and full rows: from the diagonal on, and in the circle-back form past the last
    /// column into the first.
    std::vector<double> fromDiagonal;

    SparseEntries sparse;
};

} // namespace ibis

struct ROW {
    ROW* next = nullptr;
    char name[kMaxPinName + 1]{};
    bool selfCoupled = false;
    std::uint32_t uiColumnCount = 0; ///< the values that the row takes
    Owned<RowValues> values;         ///< never null in a list
    std::uint64_t position = 0;      ///< in its matrix, from 1
};

/// The row that takes data lines; null after a [Row] that added none, and once its matrix ended.
extern ROW* gpRow;

/// Appends a row and checks its place against [Pin Numbers]. 1 when it was added.
int ROW_AddRow(NamedList<ROW>* rows, std::uint32_t columnCount, const char* name);

// Each reads a data line into the last row of a list that may not be empty.

/// Values in column order. One too many at the lower edge makes the current matrix circle back.
void ROW_AddBandedRowData(List<ROW>* rows, const char* line);

/// Values in column order.
void ROW_AddFullRowData(List<ROW>* rows, const char* line);

/// The pin of one column, and its value.
void ROW_AddSparseRowData(List<ROW>* rows, const char* line);

/// Widens every row to `columnCount`. 1, or 0 after a program bug at a row that is wider.
int ROW_ResizeColumns(ROW* rows, std::uint32_t columnCount);

/// Reports the rows that lack values when their matrix ends.
void ROW_CheckColumns(const ROW* rows, int bandedOrFull);

/// Ends the row that was added last.
void ROW_Fini();

int ROW_FreeList(ROW* rows);
