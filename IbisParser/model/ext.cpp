// Opening and closing an external circuit and an external model.

#include "IbisParser/model/ext.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/ext_checks.h"
#include "IbisParser/model/ext_ports.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/mdl_series.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

EXT_CIR* gCurrentExt = nullptr;

namespace {

const PerRead perRead{gCurrentExt};

constexpr SectionNameRule kCircuitName{
    .bracketLabel = "External Circuit",
    .countLabel = "Externa Circuit",
    .noBracket = msg::mdl::BracketMissing,
    .cannotSplit = msg::mdl::CannotSaveCircuitName,
    .missing = msg::mdl::CircuitNameMissing,
    .itemCount = msg::mdl::WrongKeywordItemCount,
    .tooLong = msg::mdl::CircuitNameTooLong,
    .reserved = msg::mdl::CircuitNameReserved,
    .taken = msg::mdl::CircuitNameTaken,
};

// A failure leaves `ext` null and is not passed on, so users of the pointer have to test it.
void createExt(Owned<EXT>& ext)
{
    ext = create<EXT>();
    if (!ext)
        bug(msg::mdl::NoMemory, here());
}

// Keywords other than the two named here change nothing but the current model keyword.
void readKeywordLine(EXT_CIR& circuit, Key keyword, const char* line)
{
    setModelKeyword(keyword);
    if (keyword == Key::EXTERNAL_CIRCUIT) {
        readSectionName(line, kCircuitName, modelNameLimit(), circuit, gpIbis->externalCircuits);
    } else if (keyword == Key::END_EXTERNAL_CIRCUIT) {
        // Closing comes before the checks and happens even without an EXT. `circuit` stays valid,
        // because the IBIS record owns it and gCurrentExt only points to it.
        gCurrentExt = nullptr;
        if (circuit.ext)
            checkExternalCircuit(*circuit.ext, circuit.name);
    }
}

void readDataLine(EXT_CIR& circuit, Key keyword, const char* line)
{
    // Data belongs directly under the opening keyword; under another one it is reported as a
    // program bug. Where the EXT could not be made, the line is dropped without a further message.
    if (keyword != Key::EXTERNAL_CIRCUIT)
        lineBug(msg::mdl::ShouldNotBeHere, here());
    else if (circuit.ext)
        s_SetExtMdlSubParms(line, circuit.ext.get(), 1);
}

} // namespace

int EXT_CIR_New(Owned<EXT_CIR>* circuit)
{
    require(circuit);
    *circuit = create<EXT_CIR>();
    if (!*circuit) {
        bug(msg::mdl::NoMemory, here());
        return 0;
    }
    // The result is still 1 if this fails: the circuit then stays in the list with its name and
    // line, but without an EXT.
    createExt((*circuit)->ext);
    (*circuit)->line = PARSE_GetLineNum();
    return 1;
}

void EXT_CIR_Init()
{
    if (!gpIbis)
        return bug(msg::mdl::NoIbis);
    // No series stays current once a circuit opens, even if making the circuit then fails.
    gCurrentSeries = nullptr;
    Owned<EXT_CIR> circuit;
    gCurrentExt = EXT_CIR_New(&circuit) ? IBIS_AddExt(gpIbis, std::move(circuit)) : nullptr;
}

// gCurrentExt decides whether a line has an owner. It is null after the end keyword and after a
// failed EXT_CIR_Init, so lines that arrive then are reported as orphans.
void EXT_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentExt)
        reportOrphan(type, {msg::mdl::OrphanCircuitKeyword, msg::mdl::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gCurrentExt, keyword, text);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gCurrentExt, keyword, text);
}

// Overwrites the link without looking at the old one. `next` may be null, which ends the list.
void EXT_AddLink(EXT_CIR* circuit, EXT_CIR* next)
{
    require(circuit);
    circuit->next = next;
}

void ibis::openExternalModel(MDL& model)
{
    if (model.externalModel)
        lineError(msg::mdl::Repeated, "[External_Model]", model.name);
    else
        createExt(model.externalModel);
}

void ibis::closeExternalModel(const MDL& model, Key next)
{
    if (!model.externalModel)
        lineError(msg::mdl::EndWithoutExternalModel);
    if (!model.externalModel || next != Key::END_EXTERNAL_MODEL)
        return lineError(msg::mdl::EndOfExternalModelMissing);
    // Reached only with an external model and its own end keyword. With any other `next`, nothing
    // is checked and the model keyword is left as it was.
    checkExternalModel(*model.externalModel, model.name, model.type);
    setModelKeyword(Key::MODEL);
}

int MDL_isReservedAnalogPort(const char* name)
{
    return isReservedAnalog(name);
}

int MDL_isReservedDigitalPort(const char* name)
{
    return isReservedDigital(name);
}

int s_DigitalNodeP(const EXT* ext)
{
    if (!ext)
        return 0;
    // The message does not end the function: with no ports the search below finds nothing, and the
    // result is 0.
    if (ext->ports.empty()) {
        // An EXT does not know its owner, so the circuit that it stands for names it.
        const EXT_CORNER* typ = ext->corners[kTyp].get();
        lineError(msg::mdl::NoPorts, typ ? typ->circuit.c_str() : "");
    }
    return std::ranges::any_of(DIGITAL_PORTS,
                               [ext](const char* port) { return ext->ports.find(port); });
}
