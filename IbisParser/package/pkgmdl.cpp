/*
 * Reads a package model line by line into the record that PKGMDL_Init creates, and checks the
 * whole of it once a keyword arrives that does not belong to it. PKGMDL_ReceiveLine passes keyword
 * lines to readKeywordLine and data lines to readDataLine, and the two share the current keyword
 * and the current matrix, which decide who gets the text. PKGMDL_Fini is told the next keyword and
 * either leaves the model open or runs endPackageModel. The found-flags describe the open model
 * alone, so PKGMDL_Init has to clear them. The functions at the end work on any chain of models,
 * except PKGMDL_GetPinIndex, which asks the open one.
 */
#include "IbisParser/package/pkgmdl.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

// The model that takes the lines, or null when none is open or its creation failed. It does not
// own the record, which PKGMDL_Init hands over to IBIS_AddPkgMdl.
PKGMDL* gpPkgMdl = nullptr;
bool gbPin_NumbersFound = false;
bool gbModel_DataFound = false;
bool gbEnd_Model_DataFound = false;
bool gbEnd_Package_ModelFound = false;
bool gbPin_SectionsFound = false; ///< [Number Of Sections]: the pins have paths, not matrices
Key eCurrentKeyword = Key::NOT_KEY;
Key ePrevKeyword = Key::NOT_KEY;
// Kept apart from eCurrentKeyword because [Bandwidth] and [Row] replace that one while their
// matrix is still being read.
Key eCurrentMatrix = Key::NOT_KEY;
const PerRead perRead{gpPkgMdl,
                      gbPin_NumbersFound,
                      gbModel_DataFound,
                      gbEnd_Model_DataFound,
                      gbEnd_Package_ModelFound,
                      gbPin_SectionsFound,
                      eCurrentKeyword,
                      ePrevKeyword,
                      eCurrentMatrix};

/// What is said of a keyword that belongs to the matrix form alone.
struct MatrixFormMessages {
    Message<"%s"> withSections;
    // Left empty for the resistance. checkForm passes it to error all the same, so an empty
    // message has to stay silent there.
    Message<"%s"> missing;
};

// A row of the table that lets one piece of code open, look up and check each matrix: `field` is a
// pointer to member, so `model.*kind.field` is the slot of that matrix in a given model.
struct MatrixKind {
    Key key;
    const char* name;
    Owned<MTX> PKGMDL::* field;
    Message<> duplicate;
    MatrixFormMessages form;
};

/// The resistance matrix is optional.
constexpr MatrixKind kMatrices[] = {
    {Key::RESISTANCE_MATRIX,
     "Resistance",
     &PKGMDL::resistance,
     msg::pkgmdl::DuplicateResistance,
     {msg::pkgmdl::ResistanceWithSections}},
    {Key::INDUCTANCE_MATRIX,
     "Inductance",
     &PKGMDL::inductance,
     msg::pkgmdl::DuplicateInductance,
     {msg::pkgmdl::InductanceWithSections, msg::pkgmdl::InductanceMissing}},
    {Key::CAPACITANCE_MATRIX,
     "Capacitance",
     &PKGMDL::capacitance,
     msg::pkgmdl::DuplicateCapacitance,
     {msg::pkgmdl::CapacitanceWithSections, msg::pkgmdl::CapacitanceMissing}},
};

constexpr SingleKeywordMessages kSingleKeyword{
    .duplicate = msg::pkgmdl::DuplicateKeyword,
    .extraText = msg::pkgmdl::TextAfterKeyword,
};

constexpr CountMessages kPinCount{
    .blank = msg::pkgmdl::BlankPinCount,
    .duplicate = msg::pkgmdl::DuplicatePinCount,
    .suspicious = msg::pkgmdl::SuspiciousPinCount,
    .unreadable = msg::pkgmdl::BadPinCount,
    .zero = msg::pkgmdl::ZeroPinCount,
};

constexpr CountMessages kSectionCount{
    .blank = msg::pkgmdl::BlankSectionCount,
    .duplicate = msg::pkgmdl::DuplicateSectionCount,
    .suspicious = msg::pkgmdl::SuspiciousSectionCount,
    .unreadable = msg::pkgmdl::BadSectionCount,
    .zero = msg::pkgmdl::ZeroSectionCount,
};

/// Null for a keyword that names no matrix, and for a matrix that the package model lacks.
MTX* matrixOf(const PKGMDL& model, Key keyword)
{
    const MatrixKind* kind = findRow(kMatrices, keyword);
    return kind ? (model.*kind->field).get() : nullptr;
}

// ---- Keyword lines

void readModelName(PKGMDL& model, const char* text)
{
    if (!CMN_SetKeywordStr(model.name, text, kMaxName, "Define Package Model"))
        return;
    CMN_ReservedWordErr(model.name);
    // PKGMDL_Init added the record while its name was still empty, so it can be enrolled by name
    // only here.
    gpIbis->packageModels.enroll(model);
}

void readSectionCount(PKGMDL& model, const char* text)
{
    // The count has to come before the pins, since readDataLine chooses the reader of each pin
    // line by gbPin_SectionsFound: pins read earlier were taken as plain names and have no paths.
    // An empty message means that the place is right.
    const Message<> misplaced = model.pins ? msg::pkgmdl::SectionCountAfterPins : Message<>{};
    if (readCount(text, kSectionCount, model.Number_of_Sections, misplaced))
        gbPin_SectionsFound = true;
}

// A second matrix of one kind is reported and the first one stays, current again for the rows that
// follow. Number_of_Pins is taken as it stands, so it is 0 when the matrix comes before [Number Of
// Pins].
void openMatrix(PKGMDL& model, const MatrixKind& kind, const char* text)
{
    eCurrentMatrix = kind.key;
    if (model.*kind.field)
        lineError(kind.duplicate);
    else
        MTX_New(&(model.*kind.field), text, model.Number_of_Pins);
}

/// [Bandwidth] stands directly after the keyword of its matrix.
void readBandwidth(const PKGMDL& model, const char* text)
{
    // With [Inductance Matrix] and then [Bandwidth], ePrevKeyword is INDUCTANCE_MATRIX and the
    // value goes to that matrix; a second [Bandwidth] finds BANDWIDTH there and is a duplicate. A
    // matrix keyword whose matrix could not be made passes all three branches without a further
    // message.
    if (MTX* matrix = matrixOf(model, ePrevKeyword))
        MTX_SetBandwidth(matrix, text);
    else if (ePrevKeyword == Key::BANDWIDTH)
        lineError(msg::pkgmdl::DuplicateBandwidth);
    else if (!findRow(kMatrices, ePrevKeyword))
        lineError(msg::pkgmdl::BandwidthMisplaced);
}

void readKeywordLine(PKGMDL& model, Key keyword, const char* text)
{
    // Shifts both keywords in one step, and before any dispatch, because readBandwidth looks at
    // the previous one.
    ePrevKeyword = std::exchange(eCurrentKeyword, keyword);
    if (const MatrixKind* kind = findRow(kMatrices, keyword))
        return openMatrix(model, *kind, text);

    switch (keyword) {
    case Key::DEFINE_PACKAGE_MODEL:
        return readModelName(model, text);
    case Key::PKGMDL_MANUFACTURER:
        CMN_SetKeywordStr(model.manufacturer, text, kMaxName, "Manufacturer");
        return;
    case Key::OEM:
        CMN_SetKeywordStr(model.oem, text, kMaxName, "OEM");
        return;
    case Key::DESCRIPTION:
        CMN_SetKeywordStr(model.description, text, kMaxDescription, "Description");
        return;
    case Key::NUMBER_OF_PINS:
        readCount(text, kPinCount, model.Number_of_Pins);
        return;
    case Key::NUMBER_OF_SECTIONS:
        return readSectionCount(model, text);
    case Key::PIN_NUMBERS:
        return readSingleKeyword(text, "Pin_Numbers", kSingleKeyword, gbPin_NumbersFound);
    case Key::MODEL_DATA:
        return readSingleKeyword(text, "Model_Data", kSingleKeyword, gbModel_DataFound);
    case Key::BANDWIDTH:
        return readBandwidth(model, text);
    case Key::ROW:
        // No matrix is current before the first matrix keyword or after either end keyword, so a
        // [Row] there is misplaced.
        if (MTX* matrix = matrixOf(model, eCurrentMatrix))
            return MTX_AddRow(matrix, text);
        return lineError(msg::pkgmdl::RowMisplaced);
    case Key::END_MODEL_DATA:
        eCurrentMatrix = Key::NOT_KEY;
        return readSingleKeyword(text, "End_Model_Data", kSingleKeyword, gbEnd_Model_DataFound);
    case Key::END_PACKAGE_MODEL:
        // Its matrix has been checked: a [Row] after it would go unchecked into that matrix.
        eCurrentMatrix = Key::NOT_KEY;
        return readSingleKeyword(text, "End_Package_Model", kSingleKeyword,
                                 gbEnd_Package_ModelFound);
    default:
        return lineBug(msg::pkgmdl::IllegalKeyword, here());
    }
}

// ---- Data lines

void readDataLine(PKGMDL& model, const char* text)
{
    // After a misplaced [Row] there is no matrix, and its data lines are reported as unexpected.
    // Under [Pin Numbers] the sections form needs both a section count and a file version above 2;
    // otherwise the whole line is taken as a pin name.
    MTX* const matrix = eCurrentKeyword == Key::ROW ? matrixOf(model, eCurrentMatrix) : nullptr;
    if (matrix)
        MTX_AddRowData(matrix, text);
    else if (eCurrentKeyword != Key::PIN_NUMBERS)
        lineError(msg::pkgmdl::UnexpectedData);
    else if (gbPin_SectionsFound && geFileVersion > 2)
        s_addPin_Number_Ver3(&model, text);
    else
        readPlainPin(model, text);
}

// ---- The end

void checkDescription(const PKGMDL& model)
{
    if (!*model.name)
        error(msg::pkgmdl::NameMissing);
    if (!*model.manufacturer)
        error(msg::pkgmdl::KeywordMissing, "Manufacturer", model.name);
    if (!*model.oem)
        error(msg::pkgmdl::OemMissing, model.name);
    if (!*model.description)
        error(msg::pkgmdl::DescriptionMissing, model.name);
}

// While the count is 0 providePins refuses every pin, so a missing count is reported without a
// second message about missing pins. With a count of 4 and 3 stored pins the message gives 4 and
// 3. A surplus needs no test here, as storePin reports it line by line.
void checkPinCount(const PKGMDL& model)
{
    if (model.Number_of_Pins == 0)
        error(msg::pkgmdl::PinCountMissing, model.name);
    if (!gbPin_NumbersFound)
        error(msg::pkgmdl::PinNumbersMissing, model.name);
    else if (model.Number_of_Pins != 0 && !model.pins)
        error(msg::pkgmdl::NoPins, model.name);
    else if (model.pins && model.pins->names.size() < model.Number_of_Pins)
        error(msg::pkgmdl::TooFewPins, model.Number_of_Pins, model.pins->names.size(), model.name);
}

/// A package model has either the matrices, with the keywords around them, or sections.
void checkForm(const PKGMDL& model, bool given, const MatrixFormMessages& messages)
{
    // The two flags must differ. Both true means a matrix keyword beside sections, both false
    // means that neither form supplied it.
    if (given == gbPin_SectionsFound)
        error(given ? messages.withSections : messages.missing, model.name);
}

void endPackageModel(const PKGMDL& model)
{
    // PKGMDL_Fini does this at the two end keywords, but a model may have neither, and its last
    // matrix must be finished before it is tested. It may therefore run more than once for a
    // model.
    MTX_Fini();
    checkDescription(model);
    checkPinCount(model);
    if (gbPin_SectionsFound)
        checkPinPaths(model);

    checkForm(model, gbModel_DataFound,
              {msg::pkgmdl::ModelDataWithSections, msg::pkgmdl::ModelDataMissing});
    for (const MatrixKind& kind : kMatrices) {
        const MTX* matrix = (model.*kind.field).get();
        checkForm(model, matrix != nullptr, kind.form);
        // Beside sections the presence of the matrix is itself the error, which checkForm has just
        // reported, so its contents are not tested.
        if (matrix && !gbPin_SectionsFound)
            MTX_Test(kind.name, matrix);
    }
    checkForm(model, gbEnd_Model_DataFound,
              {msg::pkgmdl::EndModelDataWithSections, msg::pkgmdl::EndModelDataMissing});
    if (!gbEnd_Package_ModelFound)
        error(msg::pkgmdl::EndMissing);
}

} // namespace

void PKGMDL_Init()
{
    if (!gpIbis)
        return lineBug(msg::pkgmdl::NoIbis, here());
    Owned<PKGMDL> model = create<PKGMDL>();
    // Null after either failure, so that the lines which follow are reported as orphans and do not
    // reach an earlier model.
    gpPkgMdl = model ? IBIS_AddPkgMdl(gpIbis, std::move(model)) : nullptr;
    if (!gpPkgMdl)
        lineError(msg::pkgmdl::CannotCreate);
    // Without this a model in matrix form that follows one with sections would be held to the
    // sections form.
    gbPin_NumbersFound = gbPin_SectionsFound = false;
    gbModel_DataFound = gbEnd_Model_DataFound = gbEnd_Package_ModelFound = false;
    eCurrentMatrix = Key::NOT_KEY;
    forgetPinPath();
}

void PKGMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    // The line type is tested before the open model, so an illegal type is reported as such even
    // when no model is open.
    if (type != LINE_TYPE::Keyword && type != LINE_TYPE::Data)
        lineBug(msg::pkgmdl::IllegalLineType, here());
    else if (!gpPkgMdl)
        reportOrphan(type, {msg::pkgmdl::OrphanKeyword, msg::pkgmdl::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gpPkgMdl, keyword, afterKeyword(text));
    else
        readDataLine(*gpPkgMdl, text);
}

// The end keywords finish the matrix but leave the model open: their own lines are still to come
// and set the flags that endPackageModel tests. The other keywords of the model are recognised by
// their place in Key, so a new one must lie between PKGMDL_MANUFACTURER and NUMBER_OF_SECTIONS or
// the model closes on it. gpPkgMdl is already null while the checks run, so PKGMDL_GetPinIndex
// finds no pin during them.
void PKGMDL_Fini(KEYWORD_ID next)
{
    if (next == Key::END_MODEL_DATA || next == Key::END_PACKAGE_MODEL)
        MTX_Fini();
    else if (gpPkgMdl && !isBetween(next, Key::PKGMDL_MANUFACTURER, Key::NUMBER_OF_SECTIONS))
        endPackageModel(*std::exchange(gpPkgMdl, nullptr));
}

// Overwrites the link without freeing what it led to, so the caller must still hold any former
// rest of the chain.
void PKGMDL_AddLink(PKGMDL* model, PKGMDL* next)
{
    require(model);
    model->next = next;
}

int PKGMDL_GetLastLink(PKGMDL** list)
{
    require(list);
    return moveToLast(list);
}

int PKGMDL_FreeList(PKGMDL* list)
{
    destroyChain(list);
    return 1;
}

void PKGMDL_TestList(const PKGMDL* list)
{
    require(list);
    forEachNamesakePair(list,
                        [](const PKGMDL& model) { error(msg::pkgmdl::Duplicated, model.name); });
}

int PKGMDL_FindPackageModel(const PKGMDL* list, const char* name, const PKGMDL** model)
{
    require(list && name);
    const PKGMDL* found = findByName(list, name);
    // `*model` keeps its old value when nothing is found, so a caller has to test the result or
    // set it beforehand.
    if (found && model)
        *model = found;
    return found != nullptr;
}

// Matrix rows name their pins while the model is open, which is why no list is passed. Positions
// count from 1, leaving 0 free for a name that is not there.
int PKGMDL_GetPinIndex(const char* pin, std::uint32_t* index)
{
    require(pin && index);
    *index = gpPkgMdl && gpPkgMdl->pins ? gpPkgMdl->pins->positions.lookUp(pin) : 0;
    return *index != 0;
}

int PKGMDL_GetPin_Number(const PKGMDL* list, const char* name, int restart, const char** pin)
{
    static std::size_t position = 0;
    require(pin);
    const PKGMDL* model = nullptr;
    if (!PKGMDL_FindPackageModel(list, name, &model))
        return 0;
    // With three pins, a restart gives position 0 and the next calls 1 and 2; the one after
    // reaches 3 and returns 0, as do later calls until a restart. A first call without a restart
    // would begin at the second pin. An unknown model name returns earlier and leaves the position
    // alone.
    position = restart == 1 ? 0 : position + 1;
    if (!model->pins || position >= model->pins->names.size())
        return 0;
    *pin = model->pins->names[position].c_str();
    return 1;
}
