/*
 * Reads the lines of a [Ramp]: two edges, each with a dV/dt ratio per corner, and one load value.
 * RAMP_New opens the record and notes its line, then RAMP_ReceiveLine sends each line to readLoad
 * or readEdge by its first word. Bad values are reported while their line is being read, so
 * RAMP_Fini has only to look for edges that never came.
 */
#include "IbisParser/model/ramp.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

namespace {

std::uint64_t gRampBeginLine = 0;
const PerRead perRead{gRampBeginLine};

struct Edge {
    const char* name;
    Owned<RAMP_RATIO> RAMP::* field;
};

/// The third sub-parameter, R_load, is a single value.
constexpr Edge ramp_subs[] = {{"dV/dt_r", &RAMP::rising}, {"dV/dt_f", &RAMP::falling}};

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::ramp::NoMemory,
    .noBracket = msg::ramp::ShouldNotBeHere,
    .cannotSplit = msg::ramp::CannotSplit,
    .itemCount = msg::ramp::WrongItemCount,
};

constexpr AssignmentMessages kLoadLine{
    .malformed = msg::ramp::InvalidLine,
    .itemCount = msg::ramp::WrongItemCount,
    .badValue = msg::ramp::InvalidValue,
};

void s_GetRatio(const char* item, const char* edge, const char* column, Ratio& ratio)
{
    const Words parts(item, '/');
    if (!parts)
        return lineBug(msg::ramp::CannotSplit, edge, here());

    // A suspicious number is warned about but still used; only an unreadable one fails the ratio.
    const auto readPart = [&](const char* part, double& value) {
        const NUMBER_RESULT result = CMN_Get_Value(part, &value);
        if (result == NUMBER_SUSPICIOUS)
            lineWarning(msg::ramp::SuspiciousValue, column, edge, part);
        return result != NUMBER_UNREADABLE;
    };
    // The slash counts as an item, so "1.2/3.0" splits into three and gives dv 1.2 and dt 3.0. The
    // status is set last, and a ratio that fails stays Absent whatever its numbers hold.
    if (parts.size() == 1 && isNA(parts[0]))
        ratio.status = VALUE_STATUS::NA;
    else if (parts.size() == 3 && parts.is(1, "/") && readPart(parts[0], ratio.dv) &&
             readPart(parts[2], ratio.dt))
        ratio.status = VALUE_STATUS::Number;
    else
        lineError(msg::ramp::InvalidRatio, edge, column, item);
}

void checkRatio(const Ratio& ratio, const char* edge, Corner corner)
{
    // NA is allowed for the minimum and maximum, but not for the typical column.
    if (ratio.status == VALUE_STATUS::NA && corner == kTyp)
        lineError(msg::ramp::TypicalIsNA, edge);
    if (ratio.status != VALUE_STATUS::Number)
        return;
    // Zero is refused as well as negative values, and both parts are checked so that one line can
    // report both.
    if (ratio.dv <= 0)
        lineError(msg::ramp::NotPositive, "dV");
    if (ratio.dt <= 0)
        lineError(msg::ramp::NotPositive, "dT");
}

void readEdge(const char* text, const char* edge, Owned<RAMP_RATIO>& ratios)
{
    // The edge counts as given from here on, even if its values turn out to be bad. A second line
    // for it is then a repeat, and RAMP_Fini does not call it missing.
    ratios = create<RAMP_RATIO>();
    if (!ratios)
        return bug(msg::ramp::NoMemory, here());
    const Words items(text);
    if (!items)
        return lineBug(msg::ramp::CannotSplit, edge, here());
    checkCornerItems(items, 3, edge, {msg::ramp::ColumnMissing, msg::ramp::WrongItemCount});

    // The columns are taken in the order of kCorners. A missing one yields a null item, its ratio
    // stays Absent, and checkRatio passes over it.
    for (int index = 0; const Corner corner : kCorners) {
        if (const char* item = items[index++])
            s_GetRatio(item, edge, kCornerWords[corner], (*ratios)[corner]);
        checkRatio((*ratios)[corner], edge, corner);
    }
}

void readLoad(const Words& items, RAMP& ramp, const char* owner)
{
    if (ramp.rLoadGiven)
        return lineError(msg::ramp::Repeated, "R_load", owner);
    const NUMBER_RESULT result = readAssignment(items, "R_load", kLoadLine, ramp.rLoad);
    if (result == NUMBER_SUSPICIOUS)
        lineWarning(msg::ramp::SuspiciousValue, "Ramp", "R_load", items[2]);
    // After an unreadable value the load still counts as not given, so a later R_load line may
    // supply it.
    ramp.rLoadGiven = result != NUMBER_UNREADABLE;
}

} // namespace

int RAMP_New(const char* line, Owned<RAMP>* ramp)
{
    require(line && ramp);
    if (*ramp)
        lineError(msg::ramp::AlreadyDefined);
    gRampBeginLine = PARSE_GetLineNum();
    return openRecord(line, "Ramp", kKeywordLine, *ramp);
}

void RAMP_ReceiveLine(const char* line, RAMP* ramp, const char* owner)
{
    require(line && ramp && owner);
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::ramp::CannotSplit, "Ramp", here());
    if (items.is(0, "R_load"))
        return readLoad(items, *ramp, owner);

    const Edge* edge = findRow(ramp_subs, items[0]);
    if (!edge)
        lineError(msg::ramp::UnknownLine);
    else if (ramp->*edge->field)
        lineError(msg::ramp::Repeated, edge->name, owner);
    else
        readEdge(afterName(line, edge->name), edge->name, ramp->*edge->field);
}

void RAMP_Fini(const RAMP* ramp)
{
    require(ramp);
    // Only the edges are required; a ramp without R_load passes silently.
    for (const Edge& edge : ramp_subs)
        if (!(ramp->*edge.field))
            error(msg::ramp::EdgeMissing, edge.name, gRampBeginLine);
}

void RAMP_Free(RAMP* ramp)
{
    destroy(ramp);
}
