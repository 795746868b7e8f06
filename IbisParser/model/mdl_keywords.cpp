// The keywords of a model: what each opens, where its data lines go, and how it is closed.

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/buffer_table.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/mdl_parameters.h"
#include "IbisParser/syntax/ibis_record.h"

#include <array>

MDL* gCurrentModel = nullptr;
WVFRM* gLastRiseFallParsed = nullptr;

namespace {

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

// ---- Keywords that carry a range

struct RangeKeyword {
    Key key;
    const char* name;
    Owned<RNG> MDL::* field;
    std::array<Message<>, 3> negative; ///< by Corner
};

constexpr RangeKeyword kRanges[] = {
    {Key::TEMPERATURE_RANGE, "Temperature Range", &MDL::temperatureRange},
    {Key::VOLTAGE_RANGE, "Voltage Range", &MDL::voltageRange},
    {Key::PULLUP_REFERENCE, "Pullup Reference", &MDL::pullupReference},
    {Key::PULLDOWN_REFERENCE, "Pulldown Reference", &MDL::pulldownReference},
    {Key::POWER_CLAMP_REFERENCE, "POWER Clamp Reference", &MDL::powerClampReference},
    {Key::GND_CLAMP_REFERENCE, "GND Clamp Reference", &MDL::gndClampReference},
    {Key::EXTERNAL_REFERENCE, "External Reference", &MDL::externalReference},
    {Key::RGND, "Rgnd", &MDL::rGnd},
    {Key::RPOWER, "Rpower", &MDL::rPower},
    {Key::RAC, "Rac", &MDL::rac},
    {Key::CAC, "Cac", &MDL::cac},
    {Key::TTGND,
     "TTgnd",
     &MDL::ttGnd,
     {msg::mdl::TTgndTypicalNegative, msg::mdl::TTgndMinimumNegative,
      msg::mdl::TTgndMaximumNegative}},
    {Key::TTPOWER,
     "TTpower",
     &MDL::ttPower,
     {msg::mdl::TTpowerTypicalNegative, msg::mdl::TTpowerMinimumNegative,
      msg::mdl::TTpowerMaximumNegative}},
};

void s_SetKeywordRange(const char* line, const char* name, const MDL& model, Owned<RNG>& field)
{
    if (field)
        lineError(msg::mdl::Repeated, name, model.name);
    else if (!CMN_EatKeyword(&line))
        lineBug(msg::mdl::BracketMissing, name, here());
    else
        readRange(line, name, msg::mdl::TypicalIsNA, field);
}

void readRangeKeyword(MDL& model, const RangeKeyword& keyword, const char* line)
{
    Owned<RNG>& range = model.*keyword.field;
    s_SetKeywordRange(line, keyword.name, model, range);
    for (const Corner corner : kCorners)
        if (range && (*range)[corner].isNumber() && (*range)[corner].value < 0)
            lineError(keyword.negative[corner]);
}

// ---- Tables

BufferTable modelTable(MDL& model, Key keyword)
{
    if (keyword == Key::ISSO_PD)
        return {keyword, "ISSO_PD", "ISSO PD", &model.issoPulldown};
    if (keyword == Key::ISSO_PU)
        return {keyword, "ISSO_PU", "ISSO PU", &model.issoPullup};
    return tableOf(model, keyword);
}

void openCompositeCurrent(MDL& model, Key previous, const char* line)
{
    const List<WVFRM>* edges = tableOf(model, previous).waveforms;
    gLastRiseFallParsed = edges ? edges->tail() : nullptr;
    if (!gLastRiseFallParsed)
        return lineError(msg::mdl::CompositeWithoutWaveform);

    List<WVFRM>& current = gLastRiseFallParsed->compositeCurrent;
    if (!current.empty())
        lineBug(msg::mdl::SecondComposite);
    current.clear();
    WVFRM_New(line, &current, "Composite Current");
}

// ---- The three steps of a keyword. A record is missing where memory ran out at its keyword; its
// lines are then dropped.

void openKeyword(MDL& model, Key keyword, const char* line)
{
    const Key previous = std::exchange(gCurrentKeyword, keyword);
    if (const RangeKeyword* range = findRow(kRanges, keyword))
        readRangeKeyword(model, *range, line);
    else if (const BufferTable table = modelTable(model, keyword))
        table.open(line);

    switch (keyword) {
    case Key::EXTERNAL_MODEL:
        openExternalModel(model);
        break;
    case Key::MODEL:
        readSectionName(line, kModelName, modelNameLimit(), model, gpIbis->models);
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
    case Key::ADD_SUBMODEL:
        readAddSubmodel(model, line);
        break;
    case Key::ALGORITHMIC_MODEL:
        if (model.algorithmicModel)
            ALGMOD_ReceiveLine(line, model.algorithmicModel.get());
        break;
    case Key::END_EXTERNAL_MODEL:
    case Key::END_ALGORITHMIC_MODEL:
        lineBug(msg::mdl::ShouldNotBeHere, here());
        break;
    case Key::COMPOSITE_CURRENT:
        if (gLastRiseFallParsed && isWaveformOpen())
            WVFRM_ReceiveLine(line, "Composite Current");
        break;
    default:
        lineError(msg::mdl::KeywordExpected);
    }
}

void closeKeyword(MDL& model, Key keyword, Key next)
{
    if (const BufferTable table = modelTable(model, keyword))
        table.close(model.name, model.type, "Model");

    switch (keyword) {
    case Key::MODEL:
        checkModelParameters(model);
        break;
    case Key::ALGORITHMIC_MODEL:
        if (next != Key::END_ALGORITHMIC_MODEL)
            lineError(msg::mdl::EndOfAlgorithmicMissing);
        if (model.algorithmicModel)
            ALGMOD_Fini(model.algorithmicModel.get());
        break;
    case Key::COMPOSITE_CURRENT:
        if (std::exchange(gLastRiseFallParsed, nullptr))
            WVFRM_Fini("Composite Current", WaveformMode::CompositeCurrent);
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
    Owned<MDL> model;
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
    gCurrentKeyword = keyword;
}

void MDL_Fini(KEYWORD_ID next)
{
    if (!gCurrentModel)
        return;
    if (gCurrentKeyword == Key::EXTERNAL_MODEL)
        return closeExternalModel(*gCurrentModel, next);
    closeKeyword(*gCurrentModel, gCurrentKeyword, next);
    if (next == Key::END_ALGORITHMIC_MODEL && gCurrentKeyword != Key::ALGORITHMIC_MODEL)
        lineError(msg::mdl::OrphanEndOfAlgorithmic);
    if (next == Key::MODEL || !isBetween(next, Key::EXTERNAL_MODEL, Key::END_EMI_MODEL))
        s_Fini(std::exchange(gCurrentModel, nullptr));
}
