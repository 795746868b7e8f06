/*
 * Reads one submodel at a time, driven by the keyword and data lines passed in. SUBMDL_Init
 * creates it and hands it to the current record, SUBMDL_ReceiveLine opens a keyword or passes a
 * data line to the reader for that keyword, and SUBMDL_Fini closes the open keyword and, when the
 * submodel ends, runs its checks. The submodel and its open keyword are file-wide state, so
 * SUBMDL_Fini must run before the next keyword line arrives, which overwrites the remembered
 * keyword.
 */
#include "IbisParser/model/submdl.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/buffer_table.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

SUBMDL* gCurrentSmodel = nullptr;
Key gCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gCurrentSmodel, gCurrentKeyword};

constexpr SectionNameRule kSubmodelName{
    .bracketLabel = "SubModel",
    .countLabel = "Sub Model",
    .noBracket = msg::submdl::BracketMissing,
    .cannotSplit = msg::submdl::CannotSaveName,
    .missing = msg::submdl::NameMissing,
    .itemCount = msg::submdl::WrongKeywordItemCount,
    .tooLong = msg::submdl::NameTooLong,
    .reserved = msg::submdl::NameReserved,
    .taken = msg::submdl::NameTaken,
};

// ---- Submodel_type

constexpr const char* kTypeName = "Submodel_type";

// Fall_back must stay last: files before version 4 are matched against the first two rows alone,
// so there it is an unknown setting.
constexpr Choice<SubmodelType> subtypes_ver4[] = {
    {"Dynamic_clamp", SubmodelType::DynamicClamp},
    {"Bus_hold", SubmodelType::BusHold},
    {"Fall_back", SubmodelType::FallBack},
};

/// Before version 4.
constexpr auto subtypes = std::span(subtypes_ver4).first(2);

constexpr SettingMessages kTypeLine{
    .missing = msg::submdl::SettingMissing,
    .equalsSign = msg::submdl::InvalidLine,
    .itemCount = msg::submdl::WrongItemCount,
    .wrongCase = msg::submdl::InvalidSettingTry,
    .unknown = msg::submdl::InvalidSetting,
};

void readType(SUBMDL& submodel, const char* line)
{
    const Words items(line, '=');
    if (!items)
        return lineBug(msg::submdl::CannotSplit, "Sub Model Sub-Parameter", here());
    if (!items.is(0, kTypeName))
        return lineError(msg::submdl::UnknownLine);
    if (submodel.type != SubmodelType::NotGiven)
        return lineError(msg::submdl::Repeated, kTypeName, submodel.name);
    // Set before the setting is looked up, so a line with a bad setting still counts as given. A
    // second Submodel_type line is then a repeat, the type is not reported as missing as well, and
    // checkSubmodel skips the needs of a type it does not know.
    submodel.type = SubmodelType::Invalid;
    readChoice(items, kTypeName, geFileVersion < 4 ? subtypes : subtypes_ver4, kTypeLine,
               submodel.type);
}

// ---- Keywords that only a submodel has

struct PulseKeyword {
    Key key;
    const char* nameAtStart;
    const char* name;
    List<WVFRM> SUBMDL::* field;
    Message<> repeated;
};

// Opening, reading and closing all find a pulse table through these rows, so a new row serves all
// three. hasTables and the checks at the end of a submodel name the fields directly and need their
// own change.
constexpr PulseKeyword kPulses[] = {
    {Key::GND_PULSE_TABLE, "GND Pulse", "GND Pulse Table", &SUBMDL::gndPulseTable,
     msg::submdl::DuplicateGndPulse},
    {Key::POWER_PULSE_TABLE, "POWER Pulse", "POWER Pulse Table", &SUBMDL::powerPulseTable,
     msg::submdl::DuplicatePowerPulse},
};

bool hasTables(const SUBMDL& submodel)
{
    return submodel.pullup || submodel.pulldown || submodel.powerClamp || submodel.gndClamp ||
           submodel.ramp || !submodel.gndPulseTable.empty() || !submodel.powerPulseTable.empty() ||
           !submodel.risingWaveforms.empty() || !submodel.fallingWaveforms.empty();
}

void openSpec(SUBMDL& submodel, const char* line)
{
    // A spec that comes after a table is reported but still opened, so its lines are read and
    // checked as usual.
    if (hasTables(submodel))
        lineError(msg::submdl::SpecTooLate);
    SMSPEC_New(line, &submodel.spec);
}

// ---- The three steps of a keyword

void openKeyword(SUBMDL& submodel, Key keyword, const char* line)
{
    // SUBMDL_Fini is told only the keyword that comes next, so the one to close has to be
    // remembered here.
    gCurrentKeyword = keyword;
    if (keyword == Key::SUBMODEL)
        readSectionName(line, kSubmodelName, kMaxShortName, submodel, gpIbis->submodels);
    else if (keyword == Key::SUBMODEL_SPEC)
        openSpec(submodel, line);
    else if (const PulseKeyword* pulse = findRow(kPulses, keyword))
        openSoleWaveform(line, pulse->nameAtStart, pulse->repeated, submodel.*pulse->field);
    else if (isBetween(keyword, Key::SUBMDL_PULLDOWN, Key::SUBMDL_FALLING_WAVEFORM))
        tableOf(submodel, keyword).open(line);
}

/// A record is missing where memory ran out at its keyword; its lines are then dropped.
void readDataLine(SUBMDL& submodel, Key keyword, const char* line)
{
    if (keyword == Key::SUBMODEL) {
        readType(submodel, line);
    } else if (keyword == Key::SUBMODEL_SPEC) {
        if (submodel.spec)
            SMSPEC_ReceiveLine(line, submodel.spec.get(), submodel.name);
    } else if (const PulseKeyword* pulse = findRow(kPulses, keyword)) {
        // The open waveform is held by the waveform reader and not passed in. Without this test,
        // rows would be sent on when no waveform was opened for them.
        if (isWaveformOpen())
            WVFRM_ReceiveLine(line, pulse->name);
    } else if (isBetween(keyword, Key::SUBMDL_PULLDOWN, Key::SUBMDL_FALLING_WAVEFORM)) {
        tableOf(submodel, keyword).readLine(line, submodel.name);
    } else {
        lineBug(msg::submdl::ShouldNotBeHere, here());
    }
}

void closeKeyword(SUBMDL& submodel, Key keyword)
{
    if (keyword == Key::SUBMODEL && submodel.type == SubmodelType::NotGiven)
        error(msg::submdl::NotDefined, submodel.name, kTypeName);
    else if (keyword == Key::SUBMODEL_SPEC)
        SMSPEC_Fini(&submodel);
    else if (const PulseKeyword* pulse = findRow(kPulses, keyword))
        WVFRM_Fini(pulse->name, WaveformMode::Pulse);
    else // Its currents run as those of an output do, whatever model adds it.
        tableOf(submodel, keyword).close(submodel.name, IO_TYPE::Output, "Submodel");
}

} // namespace

int SUBMDL_New(Owned<SUBMDL>* submodel)
{
    require(submodel);
    *submodel = create<SUBMDL>();
    if (!*submodel)
        bug(msg::submdl::NoMemory, here());
    return *submodel != nullptr;
}

void SUBMDL_Init()
{
    if (!gpIbis)
        return bug(msg::submdl::NoIbis);
    Owned<SUBMDL> submodel;
    // The record takes ownership and gCurrentSmodel only points to the submodel inside it. If
    // creation fails the pointer is null, and the lines that follow are reported as orphans until
    // another submodel is opened.
    gCurrentSmodel = SUBMDL_New(&submodel) ? IBIS_AddSubMdl(gpIbis, std::move(submodel)) : nullptr;
}

void SUBMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentSmodel)
        reportOrphan(type, {msg::submdl::OrphanKeyword, msg::submdl::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        openKeyword(*gCurrentSmodel, keyword, text);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gCurrentSmodel, keyword, text);
}

void SUBMDL_Fini(KEYWORD_ID next)
{
    if (!gCurrentSmodel)
        return;
    // The keyword is closed before the submodel is checked, so the checks see its last table or
    // spec complete.
    closeKeyword(*gCurrentSmodel, gCurrentKeyword);
    // The range rests on the order of the Key enumerators: a new submodel keyword placed outside
    // it would end the submodel early, and its lines would become orphans. The pointer is cleared
    // as the checks start, so a further call does nothing.
    if (!isBetween(next, Key::SUBMODEL_SPEC, Key::SUBMDL_FALLING_WAVEFORM))
        checkSubmodel(*std::exchange(gCurrentSmodel, nullptr));
}

void SUBMDL_AddLink(SUBMDL* submodel, SUBMDL* next)
{
    require(submodel);
    submodel->next = next;
}

void SUBMDL_Free(SUBMDL* submodel)
{
    destroy(submodel);
}

void SUBMDL_FreeList(SUBMDL* list)
{
    destroyChain(list);
}

SUBMDL* SUBMDL_NameExists(const char* name, SUBMDL* list)
{
    require(name && list);
    return findByName(list, name);
}
