// The keywords of a model: what each opens, where its data lines go, and how it is closed.

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/buffer_table.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/mdl_parameters.h"
#include "IbisParser/model/mdl_ranges.h"
#include "IbisParser/model/mdl_series.h"
#include "IbisParser/syntax/ibis_record.h"

// The model that keyword and data lines go to. It is only borrowed: MDL_Init hands ownership over
// through IBIS_AddMdl. While it is null, MDL_ReceiveLine reports every keyword or data line as an
// orphan and MDL_Fini does nothing.
MDL* gCurrentModel = nullptr;
// The waveform that an open [Composite Current] belongs to. openCompositeCurrent sets it,
// readDataLine needs it to accept data, and closeKeyword sets it back to null.
WVFRM* gLastRiseFallParsed = nullptr;

namespace {

// The keyword whose section is open now. MDL_Fini closes by this value, not by an argument, so it
// must be up to date before a keyword is closed.
Key gCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gCurrentModel, gLastRiseFallParsed, gCurrentKeyword};

constexpr SectionNameRule kModelName{
    .bracketLabel = "Model",
    .countLabel = "Model",
    .noBracket = msg::mdl::BracketMissing,
    .cannotSplit = msg::mdl::CannotSaveName,
    .missing = msg::mdl::NameMissing,
    .itemCount = msg::mdl::WrongKeywordItemCount,
    .tooLong = msg::mdl::NameTooLong,
    .reserved = msg::mdl::NameReserved,
    .taken = msg::mdl::NameTaken,
};

// ---- The two keywords that refine the sub-parameters, and so come right after them

bool hasAnalogData(const MDL& model)
{
    // Sub-parameters such as C_comp or Vinl are not counted here, since they belong to [Model]
    // itself and rightly stand before the two refining keywords.
    const bool hasRange = model.temperatureRange || model.voltageRange || model.pullupReference ||
                          model.pulldownReference || model.powerClampReference ||
                          model.gndClampReference || model.ttGnd || model.ttPower;
    const bool hasTermination = model.rGnd || model.rPower || model.rac || model.cac;
    const bool hasTable = model.pulldown || model.pullup || model.gndClamp || model.powerClamp ||
                          model.ramp || !model.risingWaveforms.empty() ||
                          !model.fallingWaveforms.empty();
    return hasRange || hasTermination || hasTable || model.driverSchedule ||
           !model.addedSubmodels.empty();
}

void openModelSpec(MDL& model, const char* line)
{
    // Receiver thresholds and the ISSO tables count as too late here but not in
    // openReceiverThresholds. So [Model Spec] may come before [Receiver Thresholds], while the
    // reverse order gives an error. The section is opened either way, so that its data lines still
    // have a record to go to.
    if (hasAnalogData(model) || model.receiverThresholds || model.issoPulldown || model.issoPullup)
        lineError(msg::mdl::ModelSpecTooLate);
    MSPEC_New(line, &model.spec);
}

void openReceiverThresholds(MDL& model, const char* line)
{
    if (hasAnalogData(model))
        lineError(msg::mdl::ThresholdsTooLate);
    if (!isInput(model.type))
        lineWarning(msg::mdl::ThresholdsNotForType, nameOf(model.type));
    RCVTH_New(line, &model.receiverThresholds);
}

// ---- Tables

BufferTable modelTable(MDL& model, Key keyword)
{
    // The two ISSO tables belong to a model alone and are matched before the lookup in tableOf. A
    // keyword that is no table gives a result that tests false, which lets each of the three steps
    // go on to its own switch.
    if (keyword == Key::ISSO_PD)
        return {keyword, "ISSO_PD", "ISSO PD", &model.issoPulldown};
    if (keyword == Key::ISSO_PU)
        return {keyword, "ISSO_PU", "ISSO PU", &model.issoPullup};
    return tableOf(model, keyword);
}

void openCompositeCurrent(MDL& model, Key previous, const char* line)
{
    // The current belongs to the waveform read just before it, so the keyword before this one
    // decides which list to look in. After a rising waveform, for example, the tail of that list
    // is the one just read. If the previous keyword has no waveform list, the pointer ends up null
    // and the keyword is refused.
    const List<WVFRM>* edges = tableOf(model, previous).waveforms;
    gLastRiseFallParsed = edges ? edges->tail() : nullptr;
    if (!gLastRiseFallParsed)
        return lineError(msg::mdl::CompositeWithoutWaveform);

    // A waveform keeps one composite current at most, so whatever the list holds is dropped before
    // the new one is added.
    List<WVFRM>& current = gLastRiseFallParsed->compositeCurrent;
    if (!current.empty())
        lineBug(msg::mdl::SecondComposite);
    current.clear();
    WVFRM_New(line, &current, "Composite Current");
}

// ---- Sections that have an end keyword

struct Bracket {
    // A begin keyword and the end keyword that must be the very next one, with the messages for a
    // pair that is broken on either side.
    Key begin;
    Key end;
    Message<> endMissing;
    Message<> orphanEnd;
};

constexpr Bracket kBrackets[] = {
    {Key::ALGORITHMIC_MODEL, Key::END_ALGORITHMIC_MODEL, msg::mdl::EndOfAlgorithmicMissing,
     msg::mdl::OrphanEndOfAlgorithmic},
    {Key::BEGIN_EMI_MODEL, Key::END_EMI_MODEL, msg::mdl::EndOfEmiMissing, msg::mdl::OrphanEndOfEmi},
};

void checkEndFollows(Key keyword, Key next)
{
    // With BEGIN_EMI_MODEL open, only END_EMI_MODEL may follow. Any other keyword, even one that
    // is valid in a model, gives EndOfEmiMissing.
    for (const Bracket& bracket : kBrackets)
        if (keyword == bracket.begin && next != bracket.end)
            lineError(bracket.endMissing);
}

void checkBeginPrecedes(Key keyword, Key next)
{
    // The mirror of checkEndFollows: END_EMI_MODEL after anything but BEGIN_EMI_MODEL is an
    // orphan.
    for (const Bracket& bracket : kBrackets)
        if (next == bracket.end && keyword != bracket.begin)
            lineError(bracket.orphanEnd);
}

// ---- The three steps of a keyword. A record is missing where memory ran out at its keyword; its
// lines are then dropped.

void openKeyword(MDL& model, Key keyword, const char* line)
{
    // The new keyword is stored before any of the early returns below, so that MDL_Fini closes the
    // right section whichever path is taken. The old value is kept because [Composite Current] has
    // to know what it follows.
    const Key previous = std::exchange(gCurrentKeyword, keyword);
    if (const BufferTable table = modelTable(model, keyword))
        return table.open(line);
    if (isRangeKeyword(keyword))
        return readRangeKeyword(model, keyword, line);
    // This goes by the order of the Key enumerators. A key placed between these two needs a row in
    // kElements too, or the require in readSeriesElement fails.
    if (isBetween(keyword, Key::R_SERIES, Key::RC_SERIES))
        return readSeriesElement(model, keyword, line);

    switch (keyword) {
    case Key::EXTERNAL_MODEL:
        openExternalModel(model);
        break;
    case Key::MODEL:
        readSectionName(line, kModelName, modelNameLimit(), model, gpIbis->models);
        break;
    case Key::MODEL_SPEC:
        openModelSpec(model, line);
        break;
    case Key::RECEIVER_THRESHOLDS:
        openReceiverThresholds(model, line);
        break;
    case Key::DRIVER_SCHEDULE:
        DRVSH_New(line, &model.driverSchedule);
        break;
    case Key::ON:
    case Key::OFF:
        openSwitchState(model, keyword, line);
        break;
    case Key::SERIES_CURRENT:
    case Key::SERIES_MOSFET:
        openSeriesTable(model, keyword, line);
        break;
    case Key::ADD_SUBMODEL:
        openAddSubmodel(model, line);
        break;
    case Key::ALGORITHMIC_MODEL:
        ALGMOD_New(line, &model.algorithmicModel);
        break;
    case Key::COMPOSITE_CURRENT:
        openCompositeCurrent(model, previous, line);
        break;
    case Key::BEGIN_EMI_MODEL:
        MDLEMI_New(line, &model.emi);
        break;
    // Keywords without a record of their own, such as the end keywords, only become the current
    // keyword.
    default:
        break;
    }
}

void readDataLine(MDL& model, Key keyword, const char* line)
{
    if (const BufferTable table = modelTable(model, keyword))
        return table.readLine(line, model.name);

    switch (keyword) {
    case Key::EXTERNAL_MODEL:
        if (model.externalModel)
            s_SetExtMdlSubParms(line, model.externalModel.get(), 0);
        break;
    case Key::MODEL:
        readModelParameter(model, line);
        break;
    case Key::MODEL_SPEC:
        if (model.spec)
            MSPEC_ReceiveLine(line, model.spec.get(), model.name);
        break;
    case Key::RECEIVER_THRESHOLDS:
        if (model.receiverThresholds)
            RCVTH_ReceiveLine(line, model.receiverThresholds.get(), model.name);
        break;
    case Key::DRIVER_SCHEDULE:
        if (model.driverSchedule)
            DRVSH_ReceiveLine(line, model.driverSchedule.get(), model.name);
        break;
    case Key::SERIES_CURRENT:
    case Key::SERIES_MOSFET:
        readSeriesTable(model, keyword, line);
        break;
    case Key::ADD_SUBMODEL:
        readAddSubmodel(model, line);
        break;
    case Key::ALGORITHMIC_MODEL:
        if (model.algorithmicModel)
            ALGMOD_ReceiveLine(line, model.algorithmicModel.get());
        break;
    case Key::COMPOSITE_CURRENT:
        // The pointer is null when the keyword line found no waveform to belong to. The data lines
        // are then dropped, as the error was already given at the keyword.
        if (gLastRiseFallParsed && isWaveformOpen())
            WVFRM_ReceiveLine(line, "Composite Current");
        break;
    case Key::BEGIN_EMI_MODEL:
        if (model.emi)
            MDLEMI_ReceiveLine(line, model.emi.get());
        break;
    case Key::END_EMI_MODEL:
        lineError(msg::mdl::UnknownLine);
        break;
    // Data after one of these two is reported as an internal bug, whereas data after [End EMI
    // Model] counts as an error in the file.
    case Key::END_EXTERNAL_MODEL:
    case Key::END_ALGORITHMIC_MODEL:
        lineBug(msg::mdl::ShouldNotBeHere, here());
        break;
    // Range keywords, series elements and [On] or [Off] end up here, because they take all they
    // need from their own line. A data line below [Voltage Range] is therefore an error.
    default:
        lineError(msg::mdl::KeywordExpected);
    }
}

void closeKeyword(MDL& model, Key keyword)
{
    if (const BufferTable table = modelTable(model, keyword))
        return table.close(model.name, model.type, "Model");

    switch (keyword) {
    case Key::MODEL:
        // The comparison waits until the section closes because the sub-parameters may come in any
        // order.
        checkModelParameters(model);
        break;
    case Key::MODEL_SPEC:
        if (model.spec)
            MSPEC_Fini(&model);
        break;
    case Key::RECEIVER_THRESHOLDS:
        RCVTH_Fini(&model);
        break;
    case Key::DRIVER_SCHEDULE:
        if (model.driverSchedule)
            DRVSH_Fini(model.driverSchedule.get(), model.name);
        break;
    case Key::SERIES_CURRENT:
    case Key::SERIES_MOSFET:
        closeSeriesTable(model, keyword);
        break;
    case Key::ALGORITHMIC_MODEL:
        if (model.algorithmicModel)
            ALGMOD_Fini(model.algorithmicModel.get());
        break;
    case Key::COMPOSITE_CURRENT:
        // The test and the reset are one step: WVFRM_Fini runs only if the keyword had found its
        // waveform, and no later line can reach that waveform through the pointer.
        if (std::exchange(gLastRiseFallParsed, nullptr))
            WVFRM_Fini("Composite Current", WaveformMode::CompositeCurrent);
        break;
    case Key::BEGIN_EMI_MODEL:
        if (model.emi)
            MDLEMI_Fini(&model);
        break;
    default:
        break;
    }
}

} // namespace

void MDL_Init()
{
    if (!gpIbis)
        return bug(msg::mdl::NoIbis);
    // Without this reset, the series keywords of the new model would go on filling a record of the
    // model before it.
    gCurrentSeries = nullptr;
    Owned<MDL> model;
    // If MDL_New fails, the current model becomes null and the lines that follow are treated as
    // orphans.
    gCurrentModel = MDL_New(&model) ? IBIS_AddMdl(gpIbis, std::move(model)) : nullptr;
}

void MDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentModel)
        reportOrphan(type, {msg::mdl::OrphanKeyword, msg::mdl::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        openKeyword(*gCurrentModel, keyword, text);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gCurrentModel, keyword, text);
}

void ibis::setModelKeyword(Key keyword)
{
    // Changes what the next MDL_Fini will close, without opening anything.
    gCurrentKeyword = keyword;
}

void MDL_Fini(KEYWORD_ID next)
{
    // This runs at the end of each keyword section, not just at the end of the model, and gets the
    // keyword that comes next.
    if (!gCurrentModel)
        return;
    // An external model has its own way to close. The pairing checks and the end of the model
    // below are skipped for it.
    if (gCurrentKeyword == Key::EXTERNAL_MODEL)
        return closeExternalModel(*gCurrentModel, next);
    checkEndFollows(gCurrentKeyword, next);
    closeKeyword(*gCurrentModel, gCurrentKeyword);
    checkBeginPrecedes(gCurrentKeyword, next);
    // The model ends at another [Model] or at a keyword outside this run of Key enumerators;
    // otherwise it stays open for the next keyword. The global is already null when s_Fini
    // receives the model.
    if (next == Key::MODEL || !isBetween(next, Key::EXTERNAL_MODEL, Key::END_EMI_MODEL))
        s_Fini(std::exchange(gCurrentModel, nullptr));
}
