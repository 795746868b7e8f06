/*
 * Walks the linked rows of a curve in either direction, skipping rows without the numbers asked
 * for, and builds table values, sums and checks on those walks. The X and Y searches all end in
 * qry_ThisXPoint or qry_ThisYPoint, which decide whether a row counts. qry_YRngp finds the segment
 * for a voltage and leaves its cursor ready for the next voltage in the same direction; qry_Y runs
 * it from the head of a curve, and the adding functions combine two such results. The editing
 * functions change the caller's rows in place.
 */
#include "IbisParser/checks/query.h"

#include "IbisParser/model/mdl.h"

#include <initializer_list>

namespace {

using Link = RNGP* RNGP::*;

// Passes null through, so a walk can be continued from a search that found nothing, as
// qry_RngpIsBad does.
const RNGP* follow(const RNGP* row, Link link)
{
    return row ? row->*link : nullptr;
}

const RNGP* lastRowFrom(const RNGP* row)
{
    moveToLast(&row);
    return row;
}

const RNGP* seekXPoint(const RNGP* row, Link link, double* x)
{
    while (row && !qry_ThisXPoint(row, x))
        row = row->*link;
    return row;
}

const RNGP* seekYPoint(const RNGP* row, Link link, Process process, double* x, double* y)
{
    while (row && !qry_ThisYPoint(row, process, x, y))
        row = row->*link;
    return row;
}

void setColumn(RNGP& row, Process process, double y)
{
    // A value that is none of the three processes, such as an or-ed mask, matches no corner and
    // leaves the row as it was.
    for (const Corner corner : kCorners)
        if (kProcesses[corner] == process)
            row.y[corner] = {y, VALUE_STATUS::Number};
}

/// A later keyword overrides an earlier one.
double referenceFrom(std::initializer_list<const RNG*> keywords, Process process)
{
    double voltage = 0;
    for (const RNG* keyword : keywords) {
        // The typical value goes in first, and a corner without a number leaves it there. With a
        // supply of 3.3 typ and 3.0 min and a later keyword of 5 typ without a min, the minimum
        // runs 3.3, 3.0, 5 and ends at 5.
        qry_GetRngVal(keyword, PROCESS_TYP, &voltage);
        qry_GetRngVal(keyword, process, &voltage);
    }
    return voltage;
}

/// Two rows without current, which take no memory from the heap.
class ZeroCurve {
public:
    ZeroCurve()
    {
        constexpr Value zero{0, VALUE_STATUS::Number};
        for (RNGP& row : rows_) {
            row = {.x = zero, .y = {zero, zero, zero}};
            curve_.rows.append(Owned<RNGP>(&row));
        }
    }

    // The rows are members of this object, so the list has to let go of them before it is
    // destroyed, or it would free memory that it does not own.
    ~ZeroCurve() { curve_.rows.release(); }

    const CRV* between(double x1, double x2)
    {
        rows_[0].x.value = x1;
        rows_[1].x.value = x2;
        return &curve_;
    }

private:
    RNGP rows_[2];
    CRV curve_;
};

} // namespace

const RNGP* qry_ThisXPoint(const RNGP* row, double* x)
{
    if (!row || !row->x.isNumber())
        return nullptr;
    *x = row->x.value;
    return row;
}

const RNGP* qry_NextXPoint(const RNGP* row, double* x)
{
    return seekXPoint(follow(row, &RNGP::next), &RNGP::next, x);
}

const RNGP* qry_PrevXPoint(const RNGP* row, double* x)
{
    return seekXPoint(follow(row, &RNGP::previous), &RNGP::previous, x);
}

const RNGP* qry_FirstXPoint(const RNGP* row, double* x)
{
    return seekXPoint(row, &RNGP::next, x);
}

const RNGP* qry_LastXPoint(const RNGP* row, double* x)
{
    return seekXPoint(lastRowFrom(row), &RNGP::previous, x);
}

const RNGP* qry_ThisYPoint(const RNGP* row, Process process, double* x, double* y)
{
    // The first column is tested before y is written, and x is written last, so a row that fails
    // either test leaves both outputs untouched.
    return row && row->x.isNumber() && qry_GetRngVal(&row->y, process, y) ? qry_ThisXPoint(row, x)
                                                                          : nullptr;
}

const RNGP* qry_NextYPoint(const RNGP* row, Process process, double* x, double* y)
{
    return seekYPoint(follow(row, &RNGP::next), &RNGP::next, process, x, y);
}

const RNGP* qry_PrevYPoint(const RNGP* row, Process process, double* x, double* y)
{
    return seekYPoint(follow(row, &RNGP::previous), &RNGP::previous, process, x, y);
}

const RNGP* qry_FirstYPoint(const RNGP* row, Process process, double* x, double* y)
{
    return seekYPoint(row, &RNGP::next, process, x, y);
}

const RNGP* qry_LastYPoint(const RNGP* row, Process process, double* x, double* y)
{
    return seekYPoint(lastRowFrom(row), &RNGP::previous, process, x, y);
}

int qry_PointsInRngp(const RNGP* row, Process process)
{
    int count = 0;
    // The condition moves the row on to the next Y point or to null, and the step then leaves that
    // point, so none is counted twice.
    for (Point point; (row = qry_FirstYPoint(row, process, &point.x, &point.y)); row = row->next)
        ++count;
    return count;
}

int qry_RngpIsBad(const RNGP* row, Process process)
{
    Point point;
    const RNGP* first = qry_FirstYPoint(row, process, &point.x, &point.y);
    return !qry_NextYPoint(first, process, &point.x, &point.y);
}

int qry_ValueDirection(const RNGP* row)
{
    double first = 0;
    row = qry_FirstXPoint(row, &first);
    // Rows that repeat the first voltage are passed over, and the first different one decides: 0,
    // 0, -1 gives -1, and 0, 1, -5 gives 1.
    for (double x = 0; (row = qry_NextXPoint(row, &x));)
        if (x != first)
            return first > x ? -1 : 1;
    return 0;
}

int qry_IsSingleEndedType(IO_TYPE type)
{
    return isOpenDrain(type) || isOpenSource(type);
}

const char* qry_ProcessString(Process process)
{
    return wordOf(process, kCornerCapitals);
}

void qry_ShiftX(RNGP* row, double offset)
{
    for (RNGP& moved : each(row))
        if (!moved.x.isAbsent())
            moved.x.value += offset;
}

void qry_NegateX(RNGP* row)
{
    for (RNGP& mirrored : each(row))
        if (!mirrored.x.isAbsent())
            mirrored.x.value = -mirrored.x.value;
}

RNGP* qry_ReverseRngpLinks(RNGP* row)
{
    RNGP* last = nullptr;
    for (; row; row = row->previous) {
        // After the swap the old next row is found under previous, which is why the loop advances
        // that way.
        std::swap(row->next, row->previous);
        last = row;
    }
    return last;
}

void qry_UnsetPoint(RNGP* row)
{
    if (row)
        for (Value* column : {&row->x, &row->y.typ, &row->y.min, &row->y.max})
            column->status = VALUE_STATUS::Absent;
}

// Marks the first column and the one chosen column as numbers; the other two columns keep what
// they had.
void qry_SetPoint(RNGP* row, Process process, double x, double y)
{
    if (!row)
        return;
    row->x = {x, VALUE_STATUS::Number};
    setColumn(*row, process, y);
}

int qry_GetRngVal(const RNG* range, Process process, double* value)
{
    const Value column = range ? columnOf(*range, process) : Value{};
    if (column.isNumber())
        *value = column.value;
    return column.isNumber();
}

void qry_GetRefs4Process(const MDL* model, Process process, double* powerClamp, double* pullup,
                         double* gndClamp, double* pulldown)
{
    // The model must not be null, while its ranges may be. Without any number, a reference stays
    // at 0 V.
    const RNG* supply = model->voltageRange.get();
    *powerClamp = referenceFrom({supply, model->powerClampReference.get()}, process);
    *pullup = referenceFrom({supply, model->pullupReference.get()}, process);
    *gndClamp = referenceFrom({model->gndClampReference.get()}, process);
    // An ECL output follows the upper supply in both of its states.
    *pulldown = referenceFrom(
        {isEcl(model->type) ? supply : nullptr, model->pulldownReference.get()}, process);
}

int qry_YRngp(const RNGP** cursor, int direction, Process process, double* y, double x)
{
    if (!cursor || direction == 0)
        return 0;
    Point at;
    // The cursor moves to the first usable point at once, or becomes null when there is none, so
    // later calls with it also return 0.
    const RNGP* row = *cursor = qry_FirstYPoint(*cursor, process, &at.x, &at.y);
    if (!row)
        return 0;

    Point before = at;
    Point next;
    const RNGP* nextRow = nullptr;
    while ((nextRow = qry_NextYPoint(row, process, &next.x, &next.y)) &&
           (direction > 0 ? next.x < x : next.x > x)) {
        *cursor = std::exchange(row, nextRow);
        before = std::exchange(at, next);
    }
    *y = valueOnLine(before, at, nextRow ? &next : nullptr, direction, x);
    return 1;
}

int qry_Y(const CRV* curve, Process process, double* y, double x)
{
    // The direction comes from the first column alone, whatever the process. A curve with a single
    // voltage has none, and so yields no value here.
    const RNGP* cursor = firstRowOf(curve);
    return qry_YRngp(&cursor, qry_ValueDirection(cursor), process, y, x);
}

int qry_AddYRngpAtX(const RNGP** first, const RNGP** second, int direction, Process process,
                    RNGP* row, double x)
{
    double y1 = 0;
    double y2 = 0;
    // The single bar makes both queries run, so both cursors advance and both values are read. A
    // curve without a value adds 0.
    const int found = qry_YRngp(first, direction, process, &y1, x) |
                      qry_YRngp(second, direction, process, &y2, x);
    if (found && row)
        setColumn(*row, process, y1 + y2);
    return found;
}

int qry_AddYAtX(const CRV* first, const CRV* second, RNGP* row, double x)
{
    int foundAny = 0;
    for (const Process process : kProcesses) {
        double y1 = 0;
        double y2 = 0;
        const int found = qry_Y(first, process, &y1, x) | qry_Y(second, process, &y2, x);
        if (found && row)
            setColumn(*row, process, y1 + y2);
        foundAny |= found;
    }
    return foundAny;
}

const CRV* qry_NullYFriendlyCrv()
{
    // This object is separate from the one in qry_NullYFriendlyCrvSpecV, so calls there do not
    // move these voltages.
    static ZeroCurve zero;
    return zero.between(0, 1);
}

const CRV* qry_NullYFriendlyCrvSpecV(double x1, double x2)
{
    static ZeroCurve zero;
    return zero.between(x1, x2);
}
