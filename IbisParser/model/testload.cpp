#include "IbisParser/model/testload.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"

namespace {

TESTLOAD* gCurrentTestLoad = nullptr;
Key gCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gCurrentTestLoad, gCurrentKeyword};

constexpr SectionNameRule kLoadName{
    .bracketLabel = "TestLoad",
    .countLabel = "Test Load",
    .noBracket = msg::testload::BracketMissing,
    .cannotSplit = msg::testload::CannotSaveName,
    .missing = msg::testload::NameMissing,
    .itemCount = msg::testload::WrongKeywordItemCount,
    .tooLong = msg::testload::NameTooLong,
    .reserved = msg::testload::NameReserved,
    .taken = msg::testload::NameTaken,
};

constexpr TestLineMessages kLine{
    .cannotSplit = msg::testload::CannotSplit,
    .repeated = msg::testload::Repeated,
    .setting = {.missing = msg::testload::SettingMissing,
                .equalsSign = msg::testload::InvalidLine,
                .itemCount = msg::testload::WrongItemCount,
                .wrongCase = msg::testload::InvalidSettingTry,
                .unknown = msg::testload::InvalidSetting},
    .tooLong = msg::testload::ReferenceTooLong,
    .reserved = msg::testload::ReferenceReserved,
};

constexpr AssignmentMessages kElementLine{
    .noMemory = msg::testload::NoMemory,
    .malformed = msg::testload::InvalidLine,
    .itemCount = msg::testload::WrongItemCount,
    .badValue = msg::testload::InvalidValue,
};

/// Series elements and single-ended pure drivers. A terminator is a load, though no receiver.
constexpr bool isNoLoad(IO_TYPE type)
{
    return isSeries(type) || (isDriver(type) && !has(type, kReceives | kDifferential));
}

constexpr TestModelRule kReceiver{
    .isUnfit = isNoLoad,
    .noIbis = msg::testload::NoIbis,
    .noModels = msg::testload::NoModels,
    .unknown = msg::testload::UnknownReceiver,
    .unknownInverting = msg::testload::UnknownInvertingReceiver,
    .unfit = msg::testload::NotAReceiver,
    .notOnDifferentialPin = msg::testload::NotOnDifferentialPin,
};

struct Element {
    const char* name;
    Owned<double> TESTLOAD::* field;
};

/// From the driver to the receiver, then those across a pair.
constexpr Element kElements[] = {
    {"C1_near", &TESTLOAD::c1Near},
    {"Rs_near", &TESTLOAD::rsNear},
    {"Ls_near", &TESTLOAD::lsNear},
    {"C2_near", &TESTLOAD::c2Near},
    {"Rp1_near", &TESTLOAD::rp1Near},
    {"Rp2_near", &TESTLOAD::rp2Near},
    {"Td", &TESTLOAD::td},
    {"Zo", &TESTLOAD::zo},
    {"Rp1_far", &TESTLOAD::rp1Far},
    {"Rp2_far", &TESTLOAD::rp2Far},
    {"C2_far", &TESTLOAD::c2Far},
    {"Ls_far", &TESTLOAD::lsFar},
    {"Rs_far", &TESTLOAD::rsFar},
    {"C1_far", &TESTLOAD::c1Far},
    {"R_diff_near", &TESTLOAD::rDiffNear},
    {"R_diff_far", &TESTLOAD::rDiffFar},
};

void readElement(const Words& items, Owned<double>& field)
{
    if (field)
        lineError(msg::testload::ElementRepeated, items[0]);
    else
        readAssignment(items, items[0], kElementLine, field);
}

void readTerminationVoltage(const char* line, const char* name, const char* owner,
                            Owned<RNG>& field)
{
    if (field)
        lineError(msg::testload::Repeated, name, owner);
    else
        readRange(afterFirstWord(line), name, msg::testload::TypicalIsNA, field);
}

void readKeywordLine(TESTLOAD& load, Key keyword, const char* line)
{
    gCurrentKeyword = keyword;
    if (keyword == Key::TEST_LOAD)
        readSectionName(line, kLoadName, kMaxTestName, load, gpIbis->testLoads);
    else
        lineBug(msg::testload::IllegalKeyword, here());
}

void readDataLine(TESTLOAD& load, Key keyword, const char* line)
{
    if (keyword != Key::TEST_LOAD)
        return lineError(msg::testload::DataOfOtherKeyword);
    const Words items(line, '=');
    if (!items)
        lineBug(msg::testload::CannotSplit, "Test Load Sub-Parameter", here());
    else if (items.is(0, "Test_load_type"))
        readTestType(line, items[0], load.name, kLine, load.type);
    else if (const Element* element = findRow(kElements, items[0]))
        readElement(items, load.*element->field);
    else if (items.is(0, "V_term1"))
        readTerminationVoltage(line, items[0], load.name, load.vTerm1);
    else if (items.is(0, "V_term2"))
        readTerminationVoltage(line, items[0], load.name, load.vTerm2);
    else if (items.is(0, "Receiver_model"))
        readTestReference(items, load.name, kLine, modelNameLimit(), load.receiverModel);
    else if (items.is(0, "Receiver_model_inv"))
        readTestReference(items, load.name, kLine, modelNameLimit(), load.receiverModelInv);
    else
        lineError(msg::testload::UnknownLine);
}

void checkLoad(const TESTLOAD& load)
{
    if (load.type == TestType::NotGiven)
        error(msg::testload::NotDefined, load.name, "Test_load_type");
    if (load.td && !load.zo)
        error(msg::testload::ZoMissing, load.name);
    if ((load.rp1Near || load.rp1Far) && !load.vTerm1)
        error(msg::testload::Vterm1Missing, load.name);
    if ((load.rp2Near || load.rp2Far) && !load.vTerm2)
        error(msg::testload::Vterm2Missing, load.name);

    if (load.type == TestType::Differential)
        return;
    if (load.rDiffNear)
        warning(msg::testload::NearNotDifferential, load.name);
    if (load.rDiffFar)
        warning(msg::testload::FarNotDifferential, load.name);
    if (*load.receiverModelInv)
        warning(msg::testload::InvertingNotDifferential, load.name);
}

} // namespace

int TESTLOAD_New(Owned<TESTLOAD>* load)
{
    require(load);
    *load = create<TESTLOAD>();
    if (!*load)
        bug(msg::testload::NoMemory, here());
    return *load != nullptr;
}

void TESTLOAD_Init()
{
    if (!gpIbis)
        return bug(msg::testload::NoIbisAtKeyword);
    Owned<TESTLOAD> load;
    gCurrentTestLoad = TESTLOAD_New(&load) ? IBIS_AddTestLoad(gpIbis, std::move(load)) : nullptr;
}

void TESTLOAD_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentTestLoad)
        reportOrphan(type, {msg::testload::OrphanKeyword, msg::testload::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gCurrentTestLoad, keyword, text);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gCurrentTestLoad, keyword, text);
}

void TESTLOAD_Fini(KEYWORD_ID /*next*/)
{
    const TESTLOAD* load = std::exchange(gCurrentTestLoad, nullptr);
    if (load && gCurrentKeyword == Key::TEST_LOAD)
        checkLoad(*load);
}

void TESTLOAD_AddLink(TESTLOAD* load, TESTLOAD* next)
{
    require(load);
    load->next = next;
}

void TESTLOAD_FreeList(TESTLOAD* list)
{
    destroyChain(list);
}

int TESTLOAD_NameExists(const char* name, const TESTLOAD* list)
{
    require(name && list);
    return findByName(list, name) != nullptr;
}

void TESTLOAD_TestList(const TESTLOAD* list)
{
    for (const TESTLOAD& load : each(list))
        checkTestModels(load.receiverModel, load.receiverModelInv, load.name, kReceiver);
}
