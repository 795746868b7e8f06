#include "IbisParser/model/wvfrm.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

#include <cmath>

namespace {

WVFRM* gCurrentWvfrm = nullptr;
std::uint64_t gCurrentWvfrmBeginLine = 0;
const PerRead perRead{gCurrentWvfrm, gCurrentWvfrmBeginLine};

constexpr std::size_t kMaxWaveforms = 100;
constexpr int kMaxOldRows = 100; ///< before version 4, and in every pulse table
constexpr int kMaxRows = 1000;
constexpr double kSameTime = 1e-6; ///< relative

struct SubParameter {
    const char* name;
    Owned<double> WVFRM::* field;
};

constexpr SubParameter wvfrm_subs[] = {
    {"R_fixture", &WVFRM::rFixture},
    {"V_fixture", &WVFRM::vFixture},
    {"V_fixture_min", &WVFRM::vFixtureMin},
    {"V_fixture_max", &WVFRM::vFixtureMax},
    {"C_fixture", &WVFRM::cFixture},
    {"L_fixture", &WVFRM::lFixture},
    {"R_dut", &WVFRM::rDut},
    {"L_dut", &WVFRM::lDut},
    {"C_dut", &WVFRM::cDut},
};

constexpr std::string_view kGoldenNames[] = {
    "Rising Waveform Near",       "Rising Waveform Far",       "Falling Waveform Near",
    "Falling Waveform Far",       "Diff Rising Waveform Near", "Diff Rising Waveform Far",
    "Diff Falling Waveform Near", "Diff Falling Waveform Far",
};
constexpr std::string_view kGroundPulse = "GND Pulse Table";
constexpr std::string_view kPowerPulse = "POWER Pulse Table";

constexpr BareKeywordMessages kKeywordLine{
    .noBracket = msg::wvfrm::ShouldNotBeHere,
    .cannotSplit = msg::wvfrm::CannotSplit,
    .itemCount = msg::wvfrm::WrongItemCount,
};

constexpr AssignmentMessages kFixtureLine{
    .noMemory = msg::wvfrm::NoMemory,
    .malformed = msg::wvfrm::InvalidLine,
    .itemCount = msg::wvfrm::WrongItemCount,
    .badValue = msg::wvfrm::InvalidValue,
};

void readFixtureValue(WVFRM& waveform, const char* line, const char* name)
{
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::wvfrm::CannotSplit, name, here());
    const SubParameter* sub = findRow(wvfrm_subs, items[0]);
    if (!sub)
        return lineError(msg::wvfrm::UnknownLine, name);
    if (std::ranges::count(kGoldenNames, name))
        return lineError(msg::wvfrm::FixtureInGolden);

    if (!waveform.rows.empty())
        lineError(msg::wvfrm::FixtureAfterRows, sub->name);
    if (waveform.*sub->field)
        lineError(msg::wvfrm::Repeated, name, sub->name);
    else if (readAssignment(items, name, kFixtureLine, waveform.*sub->field) == NUMBER_SUSPICIOUS)
        lineWarning(msg::wvfrm::SuspiciousValue, name, sub->name, items[2]);
}

bool isRow(const char* line)
{
    const std::string_view first = nextWord(line, '=');
    double time = 0;
    return isNA(first) || readScaled(first, time) != NUMBER_UNREADABLE;
}

void readRow(WVFRM& waveform, const char* line, const char* name)
{
    Owned<RNGP> parsed;
    if (!RNGP_ParseLine(line, name, "Time", &parsed))
        return;
    int count = 0;
    RNGP_LinkLine(&waveform.rows, std::move(parsed), &count, 1);

    const bool isPulse = name == kGroundPulse || name == kPowerPulse;
    if (const int limit = geFileVersion < 4 || isPulse ? kMaxOldRows : kMaxRows; count > limit)
        lineError(msg::wvfrm::TooManyRows, limit, name);
    const RNGP& row = *waveform.rows.tail();
    if (row.x.isNA())
        lineError(msg::wvfrm::TimeIsNA, "Time");
    else if (row.x.isNumber() && row.previous && row.previous->x.isNumber() &&
             !(row.previous->x.value < row.x.value))
        lineError(msg::wvfrm::TimeDoesNotIncrease);
}

/// A pulse moves a clamp's reference and must bring it back.
void checkPulseEnds(const RowList& rows, const char* name)
{
    if (rows.size() < 2)
        return;
    for (const Corner corner : kCorners) {
        const Value& first = rows.head()->y[corner];
        const Value& last = rows.tail()->y[corner];
        if (!first.isNA() && !last.isNA() && first.value != last.value)
            error(msg::wvfrm::PulseEndsDiffer, kCornerWords[corner], name, gCurrentWvfrmBeginLine);
    }
}

/// It moves the reference toward the signal: ground up, power down.
void checkPulseSigns(const RowList& rows, const char* name)
{
    const bool isGround = name == kGroundPulse;
    bool reported[std::size(kCorners)] = {};
    for (const RNGP& row : rows)
        for (const Corner corner : kCorners) {
            const Value& offset = row.y[corner];
            if (offset.isNumber() && (isGround ? offset.value < 0 : offset.value > 0) &&
                !std::exchange(reported[corner], true))
                warning(isGround ? msg::wvfrm::NegativeOffsets : msg::wvfrm::PositiveOffsets, name,
                        kCornerWords[corner], gCurrentWvfrmBeginLine);
        }
}

bool isSameTime(const RNGP& a, const RNGP& b)
{
    return a.x.status == b.x.status &&
           !(a.x.isNumber() && std::abs(a.x.value - b.x.value) > kSameTime * std::abs(a.x.value));
}

} // namespace

bool ibis::isWaveformOpen()
{
    return gCurrentWvfrm != nullptr;
}

void ibis::openSoleWaveform(const char* line, const char* name, Message<> repeated,
                            List<WVFRM>& table)
{
    if (!table.empty())
        lineError(repeated);
    table.clear();
    WVFRM_New(line, &table, name);
}

int WVFRM_New(const char* line, List<WVFRM>* list, const char* name)
{
    require(line && list && name);
    Owned<WVFRM> waveform = create<WVFRM>();
    gCurrentWvfrm = waveform ? &list->append(std::move(waveform)) : nullptr;
    if (!gCurrentWvfrm) {
        bug(msg::wvfrm::NoMemory, here());
        return 0;
    }
    if (list->size() > kMaxWaveforms)
        lineError(msg::wvfrm::TooManyWaveforms, name);
    readBareKeyword(line, name, kKeywordLine);
    gCurrentWvfrmBeginLine = PARSE_GetLineNum();
    return 1;
}

void WVFRM_ReceiveLine(const char* line, const char* name)
{
    require(line && name && gCurrentWvfrm);
    if (isRow(line))
        readRow(*gCurrentWvfrm, line, name);
    else
        readFixtureValue(*gCurrentWvfrm, line, name);
}

void WVFRM_Fini(const char* name, WaveformMode mode)
{
    const WVFRM* waveform = std::exchange(gCurrentWvfrm, nullptr);
    if (!waveform)
        return;

    if (mode == WaveformMode::Edge) {
        if (!waveform->rFixture)
            error(msg::wvfrm::FixtureMissing, "R_fixture", name, gCurrentWvfrmBeginLine);
        if (!waveform->vFixture)
            error(msg::wvfrm::FixtureMissing, "V_fixture", name, gCurrentWvfrmBeginLine);
    }
    checkTableEnds(waveform->rows, name, gCurrentWvfrmBeginLine,
                   {msg::wvfrm::TooFewRows, msg::wvfrm::EndIsNA});
    if (mode == WaveformMode::Pulse) {
        checkPulseEnds(waveform->rows, name);
        checkPulseSigns(waveform->rows, name);
    }
    gCurrentWvfrmBeginLine = 0;
}

void WVFRM_Free(WVFRM* list)
{
    destroyChain(list);
}

int WVFRM_Compare(const WVFRM* waveform, const WVFRM* compositeCurrent, int position,
                  const char* model, const char* kind)
{
    require(waveform && compositeCurrent);
    if (std::ranges::equal(waveform->rows, compositeCurrent->rows, isSameTime))
        return 1;
    error(msg::wvfrm::TimePointsDiffer, model, kind, position);
    return 0;
}
