// The rows of a table: a voltage or a time, then a typical, a minimum and a maximum value.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/rng.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

struct RNGP {
    RNGP* next = nullptr;
    RNGP* previous = nullptr;
    Value x; ///< the first column
    RNG y;
};

inline namespace ibis {

/// The rows of one table, in file order and linked both ways.
class RowList : private List<RNGP> {
public:
    using List::begin, List::end, List::empty, List::head, List::release, List::size, List::tail;

    RNGP& append(Owned<RNGP> row);

    /// How many rows have exactly `x` in their first column, as they were appended.
    int countRowsAt(double x);

private:
    // A table that runs one way, as nearly all do, never needs the counts.
    double lowest_ = std::numeric_limits<double>::infinity();
    double highest_ = -std::numeric_limits<double>::infinity();
    std::unique_ptr<std::unordered_map<double, int>> counts_;
    const RNGP* lastCounted_ = nullptr;
};

/// Watches one column of a table for a change of direction.
struct MonotonicState {
    enum class State { Empty, Running, Reported };
    enum class Direction { Unknown, Rising, Falling };

    double last = 0;
    State state = State::Empty;
    Direction direction = Direction::Unknown;

    /// True for the first number that turns back, and for no later one.
    bool turnsBackAt(const Value& next)
    {
        if (!next.isNumber() || state == State::Reported)
            return false;
        const double previous = std::exchange(last, next.value);
        if (std::exchange(state, State::Running) == State::Empty)
            return false;

        const Direction step = last > previous   ? Direction::Rising
                               : last < previous ? Direction::Falling
                                                 : Direction::Unknown;
        if (direction == Direction::Unknown)
            direction = step;
        else if (step != Direction::Unknown && step != direction)
            state = State::Reported;
        return state == State::Reported;
    }
};

struct TableEndMessages {
    Message<"%s %d"> tooFewRows;
    Message<"%s %s %s %d"> endIsNA;
};

/// A table needs two rows, and a column that has numbers needs them at both ends.
void checkTableEnds(const RowList& rows, const char* table, std::uint64_t beginLine,
                    const TableEndMessages& messages);

} // namespace ibis

/// An empty row. 1, or 0 after a program bug.
int RNGP_New(Owned<RNGP>* row);

/// Reads a line into a new row, which is made even when its columns are wrong. 0 when memory ran
/// out, else 1.
int RNGP_ParseLine(const char* text, const char* table, const char* firstColumn, Owned<RNGP>* row);

/// Appends the row; `*count` and the result are the rows there are then. With `check`, each earlier
/// row with the same first column gives a warning.
int RNGP_LinkLine(RowList* rows, Owned<RNGP> row, int* count, int check);

/// 1 and the row before, or 0 at the first row.
int RNGP_Prev(const RNGP* row, RNGP** previous);

void RNGP_FreeList(RNGP* head);
