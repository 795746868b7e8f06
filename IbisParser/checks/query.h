// Queries over the rows of a table: its usable points, its value at any voltage, and sums.
//
// An X point is a row whose first column is a number. A Y point of a process is an X point that
// also has a number in that column. Every query passes over all other rows.
#pragma once

#include "IbisParser/model/crv.h"

struct MDL;

/// Selects a column; any other value selects none. A sum takes them or-ed together.
enum Process : int { PROCESS_TYP = 1, PROCESS_MIN = 2, PROCESS_MAX = 4 };

inline namespace ibis {

/// By Corner.
inline constexpr Process kProcesses[] = {PROCESS_TYP, PROCESS_MIN, PROCESS_MAX};

/// The column of a process; absent when it selects none.
constexpr Value columnOf(const RNG& range, Process process)
{
    return process == PROCESS_TYP   ? range.typ
           : process == PROCESS_MIN ? range.min
           : process == PROCESS_MAX ? range.max
                                    : Value{};
}

/// The word for a process, out of three that run typ, min, max.
constexpr const char* wordOf(Process process, const char* const (&words)[3])
{
    for (const Corner corner : kCorners)
        if (kProcesses[corner] == process)
            return words[corner];
    return "UNK";
}

/// Null for a table that is missing or empty.
inline const RNGP* firstRowOf(const CRV* curve)
{
    return curve ? curve->rows.head() : nullptr;
}

struct Point {
    double x = 0;
    double y = 0;
};

/// Voltages that lie closer than this are one voltage.
inline constexpr double kVoltageResolution = 1e-5;

/// The point that the line through `at` is drawn from: `next`, or where a table ends or repeats a
/// voltage, `before`, so that a single point has its value everywhere.
template <class AnyPoint>
constexpr AnyPoint otherEndOf(AnyPoint before, const AnyPoint& at, const AnyPoint* next,
                              int direction)
{
    AnyPoint other = next && next->x != at.x ? *next : before;
    if (other.x == at.x)
        other.x += direction < 0 ? -kVoltageResolution : kVoltageResolution;
    return other;
}

/// The value at `x` on the line through `other` and `at`.
constexpr double valueThrough(Point other, Point at, double x)
{
    return other.y + (at.y - other.y) / (at.x - other.x) * (x - other.x);
}

/// The value at `x` on the line from `at` to `next`, or else from `before`.
constexpr double valueOnLine(Point before, Point at, const Point* next, int direction, double x)
{
    return valueThrough(otherEndOf(before, at, next, direction), at, x);
}

} // namespace ibis

// ---- Walks. Each returns the row and writes its values, or returns null and writes nothing.

const RNGP* qry_ThisXPoint(const RNGP* row, double* x);
const RNGP* qry_NextXPoint(const RNGP* row, double* x);
const RNGP* qry_PrevXPoint(const RNGP* row, double* x);
const RNGP* qry_FirstXPoint(const RNGP* row, double* x);
const RNGP* qry_LastXPoint(const RNGP* row, double* x);

const RNGP* qry_ThisYPoint(const RNGP* row, Process process, double* x, double* y);
const RNGP* qry_NextYPoint(const RNGP* row, Process process, double* x, double* y);
const RNGP* qry_PrevYPoint(const RNGP* row, Process process, double* x, double* y);
const RNGP* qry_FirstYPoint(const RNGP* row, Process process, double* x, double* y);
const RNGP* qry_LastYPoint(const RNGP* row, Process process, double* x, double* y);

// ---- Counts and tests, from a row on

/// The number of Y points.
int qry_PointsInRngp(const RNGP* row, Process process);

/// 1 when there are fewer than two Y points.
int qry_RngpIsBad(const RNGP* row, Process process);

/// 1 when the first two different X values rise, -1 when they fall, 0 when there are no two.
int qry_ValueDirection(const RNGP* row);

/// 1 for the types that pull one way only: open drain, open sink and open source.
int qry_IsSingleEndedType(IO_TYPE type);

/// "TYP", "MIN", "MAX", or else "UNK".
const char* qry_ProcessString(Process process);

// ---- Editing in place

// Move or mirror every first column that is not absent, from a row on.
void qry_ShiftX(RNGP* row, double offset);
void qry_NegateX(RNGP* row);

/// Swaps the links of every row from this one on, and returns the row that was last. The rows of a
/// table must be reversed back before the table is used again.
RNGP* qry_ReverseRngpLinks(RNGP* row);

/// Makes all four columns absent.
void qry_UnsetPoint(RNGP* row);

void qry_SetPoint(RNGP* row, Process process, double x, double y);

// ---- Values

/// 1 and the column when the range exists and has a number there; else 0, and no change.
int qry_GetRngVal(const RNG* range, Process process, double* value);

/// The voltages that the four I-V tables of a model are measured from. A corner that has no number
/// has the typical value.
void qry_GetRefs4Process(const MDL* model, Process process, double* powerClamp, double* pullup,
                         double* gndClamp, double* pulldown);

/// 1 and the value at `x`, interpolated or extrapolated linearly; 0 when there is no Y point or no
/// direction. The cursor is left where a query further along `direction` can start.
int qry_YRngp(const RNGP** cursor, int direction, Process process, double* y, double x);

/// As qry_YRngp, from the start of a curve and in its own direction.
int qry_Y(const CRV* curve, Process process, double* y, double x);

/// Stores the sum of two curves at `x` in a column of `row`. 0, and no change, when neither of
/// them has a value.
int qry_AddYRngpAtX(const RNGP** first, const RNGP** second, int direction, Process process,
                    RNGP* row, double x);

/// As qry_AddYRngpAtX, for all three columns. 1 when any was stored.
int qry_AddYAtX(const CRV* first, const CRV* second, RNGP* row, double x);

/// The sum of two curves, which may be null, in the columns of `mask`. It has the voltages of both,
/// rising. Null after a program bug when memory ran out.
Owned<CRV> qry_AddCrvsProcess(const CRV* first, const CRV* second, int mask);

/// No current at 0 V and at 1 V: adding a table to it makes a copy.
const CRV* qry_NullYFriendlyCrv();

/// No current at two given voltages, in one curve that the next call overwrites.
const CRV* qry_NullYFriendlyCrvSpecV(double x1, double x2);
