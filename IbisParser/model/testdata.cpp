/*
 * Reads test data sections with their golden waveforms, and checks them in two stages.
 * TESTDATA_Init adds a section to the current record, TESTDATA_ReceiveLine fills it, and
 * TESTDATA_Fini closes the open keyword and checks what the section itself can show.
 * TESTDATA_TestList later follows the names of models and loads to other sections. The current
 * section and keyword are file-wide state, so TESTDATA_Fini must run before TESTDATA_Init starts
 * the next section, or the earlier one would miss its closing checks.
 */
#include "IbisParser/model/testdata.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/testload.h"
#include "IbisParser/syntax/ibis_record.h"

namespace {

TESTDATA* gCurrentTestData = nullptr;
Key gCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gCurrentTestData, gCurrentKeyword};

constexpr SectionNameRule kDataName{
    .bracketLabel = "TestData",
    .countLabel = "Test Data",
    .noBracket = msg::testdata::BracketMissing,
    .cannotSplit = msg::testdata::CannotSaveName,
    .missing = msg::testdata::NameMissing,
    .itemCount = msg::testdata::WrongKeywordItemCount,
    .tooLong = msg::testdata::NameTooLong,
    .reserved = msg::testdata::NameReserved,
    .taken = msg::testdata::NameTaken,
};

constexpr TestLineMessages kLine{
    .cannotSplit = msg::testdata::CannotSplit,
    .repeated = msg::testdata::Repeated,
    .setting = {.missing = msg::testdata::SettingMissing,
                .equalsSign = msg::testdata::InvalidLine,
                .itemCount = msg::testdata::WrongItemCount,
                .wrongCase = msg::testdata::InvalidSettingTry,
                .unknown = msg::testdata::InvalidSetting},
    .tooLong = msg::testdata::ReferenceTooLong,
    .reserved = msg::testdata::ReferenceReserved,
};

// The rule names the types to refuse: a model for which isSingleEndedLoad returns true is reported
// as not a driver.
constexpr TestModelRule kDriver{
    .isUnfit = isSingleEndedLoad,
    .noIbis = msg::testdata::NoIbis,
    .noModels = msg::testdata::NoModels,
    .unknown = msg::testdata::UnknownDriver,
    .unknownInverting = msg::testdata::UnknownInvertingDriver,
    .unfit = msg::testdata::NotADriver,
    .notOnDifferentialPin = msg::testdata::NotOnDifferentialPin,
};

struct GoldenKeyword {
    Key key;
    const char* name;
    List<WVFRM> TESTDATA::* field;
    Message<> repeated;
};

// Opening, reading, closing and the check for a missing waveform all work from these rows. A
// keyword without a row here also ends the section in TESTDATA_Fini.
constexpr GoldenKeyword kGoldenWaveforms[] = {
    {Key::RISING_WAVEFORM_NEAR, "Rising Waveform Near", &TESTDATA::risingNear,
     msg::testdata::DuplicateRisingNear},
    {Key::RISING_WAVEFORM_FAR, "Rising Waveform Far", &TESTDATA::risingFar,
     msg::testdata::DuplicateRisingFar},
    {Key::FALLING_WAVEFORM_NEAR, "Falling Waveform Near", &TESTDATA::fallingNear,
     msg::testdata::DuplicateFallingNear},
    {Key::FALLING_WAVEFORM_FAR, "Falling Waveform Far", &TESTDATA::fallingFar,
     msg::testdata::DuplicateFallingFar},
    {Key::DIFF_RISING_WAVEFORM_NEAR, "Diff Rising Waveform Near", &TESTDATA::diffRisingNear,
     msg::testdata::DuplicateDiffRisingNear},
    {Key::DIFF_RISING_WAVEFORM_FAR, "Diff Rising Waveform Far", &TESTDATA::diffRisingFar,
     msg::testdata::DuplicateDiffRisingFar},
    {Key::DIFF_FALLING_WAVEFORM_NEAR, "Diff Falling Waveform Near", &TESTDATA::diffFallingNear,
     msg::testdata::DuplicateDiffFallingNear},
    {Key::DIFF_FALLING_WAVEFORM_FAR, "Diff Falling Waveform Far", &TESTDATA::diffFallingFar,
     msg::testdata::DuplicateDiffFallingFar},
};

// Takes the last four rows, so the Diff rows must stay together at the end. A row added after them
// would be treated as differential and push the first Diff row out of the span.
constexpr auto kDifferentialWaveforms = std::span(kGoldenWaveforms).last(4);

// ---- Lines

void openKeyword(TESTDATA& data, Key keyword, const char* line)
{
    // Remembered for TESTDATA_Fini, which is given only the keyword that follows.
    gCurrentKeyword = keyword;
    if (keyword == Key::TEST_DATA)
        readSectionName(line, kDataName, kMaxTestName, data, gpIbis->testData);
    else if (const GoldenKeyword* golden = findRow(kGoldenWaveforms, keyword))
        openSoleWaveform(line, golden->name, golden->repeated, data.*golden->field);
    else
        lineBug(msg::testdata::IllegalKeyword, here());
}

void readSubParameter(TESTDATA& data, const char* line)
{
    // This split finds the name and serves the three references. The type is read from the whole
    // line again, because readTestType splits at blanks alone. The size of testLoad less one
    // leaves room for the terminator, and holds only while that field is an array.
    const Words items(line, '=');
    if (!items)
        lineBug(msg::testdata::CannotSplit, "Test Data Sub-Parameter", here());
    else if (items.is(0, "Test_data_type"))
        readTestType(line, items[0], data.name, kLine, data.type);
    else if (items.is(0, "Driver_model"))
        readTestReference(items, data.name, kLine, modelNameLimit(), data.driverModel);
    else if (items.is(0, "Driver_model_inv"))
        readTestReference(items, data.name, kLine, modelNameLimit(), data.driverModelInv);
    else if (items.is(0, "Test_load"))
        readTestReference(items, data.name, kLine, sizeof data.testLoad - 1, data.testLoad);
    else
        lineError(msg::testdata::UnknownLine);
}

void readDataLine(TESTDATA& data, Key keyword, const char* line)
{
    // Null for the section's own keyword as well, so that keyword is tested first. Rows are
    // dropped without a message when no waveform is open.
    const GoldenKeyword* golden = findRow(kGoldenWaveforms, keyword);
    if (keyword == Key::TEST_DATA)
        readSubParameter(data, line);
    else if (!golden)
        lineError(msg::testdata::DataOfOtherKeyword);
    else if (isWaveformOpen())
        WVFRM_ReceiveLine(line, golden->name);
}

// ---- Checks

void checkSubParameters(const TESTDATA& data)
{
    // A type that was given but not recognised is Invalid, so it is not reported as missing too.
    if (data.type == TestType::NotGiven)
        error(msg::testdata::NotDefined, data.name, "Test_data_type");
    if (!*data.driverModel)
        error(msg::testdata::NotDefined, data.name, "Driver_model");
    // A missing or unrecognised type also counts as not differential here, so an inverting driver
    // is then reported as well.
    if (*data.driverModelInv && data.type != TestType::Differential)
        error(msg::testdata::InvertingNotDifferential, data.name);
    if (!*data.testLoad)
        error(msg::testdata::NotDefined, data.name, "Test_load");
}

void checkWaveforms(const TESTDATA& data)
{
    // An entry counts as given once its list holds a waveform, whether or not that waveform has
    // rows.
    const auto isGiven = [&data](const GoldenKeyword& golden) {
        return !(data.*golden.field).empty();
    };
    if (std::ranges::none_of(kGoldenWaveforms, isGiven))
        error(msg::testdata::WaveformMissing, data.name);
    // The rule runs one way: differential waveforms need the Differential type, but a Differential
    // section may also have the single-ended ones.
    if (std::ranges::any_of(kDifferentialWaveforms, isGiven) && data.type != TestType::Differential)
        error(msg::testdata::WaveformNotDifferential, data.name);
}

void checkLoad(const TESTDATA& data)
{
    if (!gpIbis)
        return bug(msg::testdata::NoIbis, here());
    if (gpIbis->testLoads.empty())
        return error(msg::testdata::NoLoads, data.name);
    // checkSubParameters reports the missing name, so there is nothing left to look up.
    if (!*data.testLoad)
        return;

    // The types must be equal, so a Single_ended load under Differential test data is reported.
    // Two sections whose types are both Invalid match and add no message here.
    const TESTLOAD* load = gpIbis->testLoads.find(data.testLoad);
    if (!load)
        error(msg::testdata::UnknownLoad, data.testLoad, data.name);
    else if (load->type != data.type)
        error(msg::testdata::LoadOfOtherType, data.name, load->name);
}

} // namespace

int TESTDATA_New(Owned<TESTDATA>* data)
{
    require(data);
    *data = create<TESTDATA>();
    if (!*data)
        bug(msg::testdata::NoMemory, here());
    return *data != nullptr;
}

void TESTDATA_Init()
{
    if (!gpIbis)
        return bug(msg::testdata::NoIbisAtKeyword);
    Owned<TESTDATA> data;
    // The record takes ownership and gCurrentTestData only points to the section. After a failed
    // creation it is null, and the section's lines are reported as orphans.
    gCurrentTestData = TESTDATA_New(&data) ? IBIS_AddTestData(gpIbis, std::move(data)) : nullptr;
}

void TESTDATA_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentTestData)
        reportOrphan(type, {msg::testdata::OrphanKeyword, msg::testdata::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        openKeyword(*gCurrentTestData, keyword, text);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gCurrentTestData, keyword, text);
}

void TESTDATA_Fini(KEYWORD_ID next)
{
    if (!gCurrentTestData)
        return;
    // The sub-parameters are checked as soon as their keyword ends, before any waveform is opened.
    if (gCurrentKeyword == Key::TEST_DATA)
        checkSubParameters(*gCurrentTestData);
    else if (const GoldenKeyword* golden = findRow(kGoldenWaveforms, gCurrentKeyword))
        WVFRM_Fini(golden->name, WaveformMode::Golden);

    // Only a golden waveform keyword continues the section. The waveform checks wait until the
    // section ends, because a waveform missing so far may still follow. Clearing the pointer makes
    // a further call do nothing.
    if (!findRow(kGoldenWaveforms, next))
        checkWaveforms(*std::exchange(gCurrentTestData, nullptr));
}

void TESTDATA_AddLink(TESTDATA* data, TESTDATA* next)
{
    require(data);
    data->next = next;
}

void TESTDATA_FreeList(TESTDATA* list)
{
    destroyChain(list);
}

int TESTDATA_NameExists(const char* name, const TESTDATA* list)
{
    require(name && list);
    return findByName(list, name) != nullptr;
}

void TESTDATA_TestList(const TESTDATA* list)
{
    // The names are looked up in the current record, so its models and test loads must all have
    // been read by now. One that is added later would be reported as unknown.
    for (const TESTDATA& data : each(list)) {
        checkTestModels(data.driverModel, data.driverModelInv, data.name, kDriver);
        checkLoad(data);
    }
}
