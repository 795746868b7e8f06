/*
 * Reads one I-V table at a time, judges its shape and interpolates currents from it. CRV_New
 * resets gTable, CRV_ReceiveLine adds a row to the curve and updates gTable, and CRV_Fini draws
 * its warnings from both. The three must run in that order for one table before the next begins,
 * because gTable has room for just one. Copying and interpolation need only the CRV and leave
 * gTable alone.
 */
#include "IbisParser/model/crv.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

/// The row at one end of the voltage axis.
struct Extreme {
    double voltage;
    Value current; ///< typical
};

/// What is known of the table being read.
struct OpenTable {
    std::uint64_t beginLine = 0;
    MonotonicState voltage;
    std::array<MonotonicState, 3> currents;
    std::optional<Extreme> lowest;
    std::optional<Extreme> highest;
};

OpenTable gTable;
const PerRead perRead{gTable};

// A setting and not part of a table: unlike gTable it is not handed to perRead, and CRV_New leaves
// it as it is.
int gbAllowLargeTables = 0;

constexpr int kMaxRows = 100;
constexpr double kZeroCurrent = 1e-6;
constexpr double kSameVoltage = 1e-6; ///< relative

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::crv::NoMemory,
    .noBracket = msg::crv::ShouldNotBeHere,
    .cannotSplit = msg::crv::CannotSplit,
    .itemCount = msg::crv::WrongItemCount,
};

constexpr Message<"%s %s %s"> kNeverZero[] = {
    msg::crv::TypicalNeverZero, msg::crv::MinimumNeverZero, msg::crv::MaximumNeverZero};

// The states remember earlier rows, so each row must pass through here once and in file order.
// Voltage and the three currents are judged apart, so one row can give up to four notes.
void noteTurns(const RNGP& row, const char* table)
{
    if (gTable.voltage.turnsBackAt(row.x))
        lineNote(msg::crv::NotMonotonic, table, "Voltage");
    for (const Corner corner : kCorners)
        if (gTable.currents[corner].turnsBackAt(row.y[corner]))
            lineNote(msg::crv::NotMonotonic, table, kCornerWords[corner]);
}

// The first row with a numeric voltage becomes both ends; a later one replaces an end only when it
// lies further out or improves on it. Rows may therefore come in rising or falling voltage.
void trackExtremes(const Extreme& row)
{
    // Of two rows at one voltage, the one that has a typical current says more.
    const auto improvesOn = [&row](const Extreme& extreme) {
        return row.voltage == extreme.voltage && !extreme.current.isNumber();
    };
    if (!gTable.lowest || !gTable.highest)
        gTable.lowest = gTable.highest = row;
    else if (row.voltage < gTable.lowest->voltage || improvesOn(*gTable.lowest))
        gTable.lowest = row;
    else if (row.voltage > gTable.highest->voltage || improvesOn(*gTable.highest))
        gTable.highest = row;
}

enum class Slope { Any, Increasing, Decreasing };

/// Tables whose voltage is measured down from the supply fall, and an ECL pulldown is one of them.
Slope expectedSlope(IO_TYPE type, Key keyword)
{
    // These tables have no direction to hold them to, and judgeSlope has no warning for Any.
    if (type <= IO_TYPE::Invalid || keyword == Key::ISSO_PD || keyword == Key::ISSO_PU ||
        (isSeries(type) && keyword == Key::SERIES_CURRENT))
        return Slope::Any;
    const bool rises = keyword == Key::GND_CLAMP || (keyword == Key::PULLDOWN && !isEcl(type)) ||
                       (keyword == Key::SERIES_MOSFET && isSeries(type));
    return rises ? Slope::Increasing : Slope::Decreasing;
}

/// The warning for a table that runs the wrong way; empty for none.
Message<"%s %s %s"> judgeSlope(Slope expected)
{
    const auto& [beginLine, voltage, currents, lowest, highest] = gTable;
    // Without a typical current at both ends there is nothing to compare.
    if (!lowest || !highest || !lowest->current.isNumber() || !highest->current.isNumber())
        return {};
    // Only the two end rows count, not the path between them. With 50 mA at -5 V and -80 mA at 10
    // V the current falls, which draws a warning for a GND clamp but none for a pullup.
    if (expected == Slope::Increasing && lowest->current.value > highest->current.value)
        return msg::crv::CurrentDecreases;
    if (expected == Slope::Decreasing && lowest->current.value < highest->current.value)
        return msg::crv::CurrentIncreases;
    return {};
}

/// A clamp that is never off leaks at every voltage.
bool neverReachesZero(const RowList& rows, Corner corner)
{
    // The numbers required at both ends also make sure that the test below has at least two values
    // or one lone row to judge, and does not succeed on a column of NA.
    if (rows.empty() || !rows.head()->y[corner].isNumber() || !rows.tail()->y[corner].isNumber())
        return false;
    // The sign folds both polarities into one test. Currents of 2, 5 and 3 uA all exceed the 1 uA
    // limit and count as never zero; a single row of 0.5 uA, or a change of sign, is enough to
    // clear the table. Rows without a number are passed over.
    const auto staysOnSide = [&](double sign) {
        return std::ranges::all_of(rows, [&](const RNGP& row) {
            return !row.y[corner].isNumber() || sign * row.y[corner].value > kZeroCurrent;
        });
    };
    return staysOnSide(1) || staysOnSide(-1);
}

/// An NA corner has the typical current; a row without a typical current has none at all.
std::optional<double> currentOf(const RNGP& row, Corner corner)
{
    if (!row.y.typ.isNumber() || row.y[corner].isAbsent())
        return std::nullopt;
    return row.y[corner].isNA() ? row.y.typ.value : row.y[corner].value;
}

// The tolerance scales with `reference`: at 5 V it is 5 uV, so 5.000004 V is the same voltage. At
// a reference of 0 it is 0 and the comparison is strict, so not even 0 equals 0 here.
bool isSameVoltage(double reference, double other)
{
    return std::abs(reference) * kSameVoltage > std::abs(other - reference);
}

// Takes segments of rising and falling voltage alike. The last test lets a lookup at 5 V succeed
// in a table that ends at 4.999998 V, where an exact comparison would find no segment.
bool spans(const RNGP& from, const RNGP& to, double voltage)
{
    return (from.x.value <= voltage && voltage <= to.x.value) ||
           (to.x.value <= voltage && voltage <= from.x.value) || isSameVoltage(voltage, to.x.value);
}

// The two voltages must differ, or the division has no width; CRV_GetRefValCurrent sees to that by
// skipping repeated voltages. From 10 mA at 1 V to 30 mA at 3 V, a lookup at 2 V gives 10 + 20 / 2
// * 1 = 20 mA. Null means that one of the rows has no current for the corner, or that memory ran
// out.
Owned<double> interpolate(const RNGP& from, const RNGP& to, Corner corner, double voltage)
{
    const auto y0 = currentOf(from, corner);
    const auto y1 = currentOf(to, corner);
    if (!y0 || !y1)
        return nullptr;
    Owned<double> current = create<double>();
    if (current)
        *current = *y0 + (*y1 - *y0) / (to.x.value - from.x.value) * (voltage - from.x.value);
    else
        bug(msg::crv::NoMemory, here());
    return current;
}

} // namespace

int CRV_New(const char* line, const char* table, Owned<CRV>* curve)
{
    require(line && table && curve);
    if (*curve)
        lineError(msg::crv::AlreadyDefined, table);
    // Naming only the line gives all other members their defaults, so no extreme or direction of
    // the previous table carries over.
    gTable = {.beginLine = PARSE_GetLineNum()};
    return openRecord(line, table, kKeywordLine, *curve);
}

int CRV_ReceiveLine(const char* line, CRV* curve, const char* table)
{
    require(line && curve && table);
    Owned<RNGP> parsed;
    if (!RNGP_ParseLine(line, table, "Voltage", &parsed))
        return 0;
    int count = 0;
    RNGP_LinkLine(&curve->rows, std::move(parsed), &count, 1);

    // The row now belongs to the list and `parsed` is empty, so it is read back from the tail.
    const RNGP& row = *curve->rows.tail();
    noteTurns(row, table);
    if (row.x.isNA())
        lineError(msg::crv::VoltageIsNA);
    else if (row.x.isNumber())
        trackExtremes({row.x.value, row.y.typ});
    // Testing for exactly row 101 gives one error however long the table grows. The extra rows are
    // still kept.
    if (count == kMaxRows + 1 && !gbAllowLargeTables)
        lineError(msg::crv::TooManyRows, kMaxRows, table);
    return 1;
}

// Relies on what gTable gathered, so it must run before CRV_New starts another table. The slope is
// judged on the typical current alone, the clamp leakage for each corner by itself.
void CRV_Fini(const char* owner, IO_TYPE type, KEYWORD_ID keyword, const CRV* curve,
              const char* table, const char* ownerKind)
{
    require(owner && table && curve && keyword != Key::IBIS_VER);
    checkTableEnds(curve->rows, table, gTable.beginLine, {msg::crv::TooFewRows, msg::crv::EndIsNA});
    warning(judgeSlope(expectedSlope(type, keyword)), ownerKind, owner, table);
    if (keyword == Key::GND_CLAMP || keyword == Key::POWER_CLAMP)
        for (const Corner corner : kCorners)
            if (neverReachesZero(curve->rows, corner))
                warning(kNeverZero[corner], ownerKind, owner, table);
}

void CRV_Free(CRV* curve)
{
    destroy(curve);
}

// A null curve gives an empty copy and counts as success.
int CRV_CopyCrv(const CRV* curve, Owned<CRV>* copy)
{
    require(copy);
    *copy = create<CRV>();
    if (!*copy) {
        bug(msg::crv::NoMemoryForCopy);
        return 0;
    }
    for (const RNGP& source : each(curve ? curve->rows.head() : nullptr)) {
        if (!source.x.isNumber())
            continue;
        Owned<RNGP> row;
        if (!RNGP_New(&row)) {
            // Dropping the rows copied so far keeps the caller from taking half a table for a
            // whole one.
            copy->reset();
            return 0;
        }
        *row = {.x = source.x, .y = source.y};
        int count = 0;
        RNGP_LinkLine(&(*copy)->rows, std::move(row), &count, 1);
    }
    return 1;
}

// Walks the rows in file order and answers from the first segment that holds the voltage. The
// results are cleared first, so a voltage outside the table leaves all three null.
void CRV_GetRefValCurrent(const CRV* curve, Owned<double>* typical, Owned<double>* minimum,
                          Owned<double>* maximum, double voltage)
{
    require(curve && typical && minimum && maximum);
    Owned<double>* const currents[] = {typical, minimum, maximum};
    for (Owned<double>* current : currents)
        current->reset();

    const RNGP* previous = nullptr;
    for (const RNGP& row : curve->rows) {
        // A repeated 0 V has no relative distance, and would be a segment without a width.
        if (!row.x.isNumber() || (previous && (isSameVoltage(previous->x.value, row.x.value) ||
                                               previous->x.value == row.x.value)))
            continue;
        if (previous && row.y.typ.isNumber() && spans(*previous, row, voltage)) {
            for (const Corner corner : kCorners)
                *currents[corner] = interpolate(*previous, row, corner, voltage);
            return;
        }
        // Rows skipped above do not get here, so a segment can reach across an NA voltage to the
        // next usable row.
        previous = &row;
    }
}

// Returns the new setting as 0 or 1, not the one before it.
int CRV_AllowLargeTables(int flag)
{
    return gbAllowLargeTables = flag != 0;
}
