/*
 * Reads the lines of a component into the CMPNT that gpCmpnt points to. CMPNT_Init comes first: it
 * adds a new component to the record and resets the state kept per component. CMPNT_ReceiveLine
 * hands a keyword line to readKeywordLine, which remembers the keyword, and a data line to
 * readDataLine, which picks the reader by that keyword. CMPNT_Fini is told the coming keyword; if
 * it does not belong to a component, the closing checks run and gpCmpnt becomes null, so that
 * later lines are reported as orphans until CMPNT_Init succeeds again.
 */
#include "IbisParser/component/cmpnt.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt_columns.h"
#include "IbisParser/component/cmpnt_packages.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

// Borrowed: ownership went to IBIS_AddCmpnt. Null while no component is open, and after a failed
// CMPNT_Init.
CMPNT* gpCmpnt = nullptr;
bool gbFoundManufacturer = false;
// Filled from the [Pin] header and needed again for the pin rows below it, so it has to outlive
// the keyword line.
PinRlcOrder giPinRlcOrder;
Key eCurrentKeyword = Key::NOT_KEY;
Key eAnnouncedKeyword = Key::NOT_KEY; ///< the last one that CMPNT_Fini was told of
const PerRead perRead{gpCmpnt, gbFoundManufacturer, giPinRlcOrder, eCurrentKeyword,
                      eAnnouncedKeyword};

// The member pointer lets readSubParameter serve both settings with the same code.
struct SubParameter {
    const char* name;
    Location CMPNT::* field;
};

constexpr SubParameter component_subs[] = {
    {"Si_location", &CMPNT::siLocation},
    {"Timing_location", &CMPNT::timingLocation},
};

constexpr Choice<Location> locations[] = {{"Pin", Location::Pin}, {"Die", Location::Die}};

constexpr SettingMessages kLocationLine{
    .missing = msg::cmpnt::SettingMissing,
    .itemCount = msg::cmpnt::WrongItemCount,
    .wrongCase = msg::cmpnt::WrongCase,
    .unknown = msg::cmpnt::InvalidSetting,
};

// ---- Keyword lines

void readComponentName(CMPNT& component, const char* text)
{
    if (!CMN_SetKeywordStr(component.name, text, kMaxName, "Component"))
        return;
    // A blank inside the name gives a warning and the name is kept.
    if (std::ranges::any_of(std::string_view(component.name), isWhitespace))
        lineWarning(msg::cmpnt::BlankInName, component.name);
    CMN_ReservedWordErr(component.name);
}

void openPackage(CMPNT& component, const char* text)
{
    // The first package stays, and data lines under the second keyword still go to it.
    if (component.package)
        return lineError(msg::cmpnt::DuplicatePackage);
    if (*text)
        lineError(msg::cmpnt::TextAfterPackage);
    if (!PKG_New(&component.package))
        lineError(msg::cmpnt::CannotAddData, "Package");
}

void openSwitchGroups(const CMPNT& component, const char* text)
{
    // There is no return: the groups that follow join those already in the list.
    if (!component.switchGroups.empty())
        lineError(msg::cmpnt::DuplicateSwitchGroups);
    const Words rest(text);
    // A false `rest` means that the split failed, not that there were no words. The count in the
    // last message includes the keyword itself: two stray words are reported as 3 items where 1 is
    // expected.
    if (!rest)
        bug(msg::cmpnt::CannotSplit, "Series_Switch_Groups", here());
    else if (!rest.empty())
        lineError(msg::cmpnt::WrongItemCount, rest.size() + 1, "Series_Switch_Groups", 1);
}

/// No other keyword may stand between [Alternate Package Models] and its end.
void checkAlternatesEnd(Key keyword)
{
    // Only a mismatch is an error. With the list open, [Pin] gives true against false: the end is
    // missing. With no list open, the end keyword gives false against true: it is unexpected.
    const bool open = eCurrentKeyword == Key::ALTERNATE_PACKAGE_MODELS;
    if (open != (keyword == Key::END_ALTERNATE_PACKAGE_MODELS))
        lineError(open ? msg::cmpnt::EndOfAlternatesMissing
                       : msg::cmpnt::UnexpectedEndOfAlternates);
}

void openNodeDeclarations(CMPNT& component)
{
    // The first NODE_LIST is created here because readDataLine passes declarations on only when
    // the list is not empty. After a second keyword the declarations go to the existing list.
    if (!component.nodes.empty())
        lineError(msg::cmpnt::DuplicateNodeDeclarations);
    else if (Owned<NODE_LIST> first = create<NODE_LIST>())
        component.nodes.prepend(std::move(first));
    else
        lineError(msg::cmpnt::CannotCreateNodes);
}

void readKeywordLine(CMPNT& component, Key keyword, const char* text)
{
    // Compares with the previous keyword, so it must run before eCurrentKeyword is overwritten
    // below.
    checkAlternatesEnd(keyword);
    // Inside an open EMI block its two pin tables pass without a message. The end keyword goes
    // straight to the EMI reader and leaves eCurrentKeyword as it was.
    if (CMPNTEMI_InProgress() && keyword != Key::PIN_EMI && keyword != Key::PIN_DOMAIN_EMI) {
        if (keyword == Key::END_EMI_COMPONENT)
            return CMPNTEMI_ReceiveLine(LINE_TYPE::Keyword, keyword, text, &component.emi);
        // The keyword is still carried out below, and the EMI block stays open.
        lineError(msg::cmpnt::KeywordInEmiBlock);
    }

    // Set before the keyword is handled, so that data lines follow this keyword even if its own
    // line is faulty.
    eCurrentKeyword = keyword;
    switch (keyword) {
    case Key::COMPONENT:
        return readComponentName(component, text);
    case Key::MANUFACTURER:
        CMN_SetKeywordStr(component.manufacturer, text, kMaxName, "Manufacturer");
        // Set whatever the text was: endComponent reports a missing keyword, not a bad name.
        gbFoundManufacturer = true;
        return;
    case Key::PACKAGE:
        return openPackage(component, text);
    case Key::PIN:
        return readPinHeader(component, text, giPinRlcOrder);
    case Key::PACKAGE_MODEL:
        CMN_SetKeywordStr(component.packageModel, text, kMaxName, "Package_Model");
        return CMN_ReservedWordErr(component.packageModel);
    case Key::PIN_MAPPING:
        return readPinMappingHeader(component, text);
    case Key::DIFF_PIN:
        return readDiffPinHeader(component, text);
    case Key::SERIES_SWITCH_GROUPS:
        return openSwitchGroups(component, text);
    case Key::SERIES_PIN_MAPPING:
        return readSeriesPinHeader(component, text);
    case Key::ALTERNATE_PACKAGE_MODELS:
        return openAlternates(component, text);
    case Key::END_ALTERNATE_PACKAGE_MODELS:
        return closeAlternates(component, text);
    case Key::NODE_DECLARATIONS:
        return openNodeDeclarations(component);
    case Key::END_NODE_DECLARATIONS:
        return TestNodeErrors(&component, text);
    case Key::CIRCUIT_CALL:
        return openCircuitCall(component.circuitCalls, text);
    // Nothing to close: the call entered the list at [Circuit Call], and its ports are checked
    // after the whole file.
    case Key::END_CIRCUIT_CALL:
        return;
    case Key::BEGIN_EMI_COMPONENT:
    case Key::END_EMI_COMPONENT:
    case Key::PIN_EMI:
    case Key::PIN_DOMAIN_EMI:
        return CMPNTEMI_ReceiveLine(LINE_TYPE::Keyword, keyword, text, &component.emi);
    default:
        return lineBug(msg::cmpnt::IllegalKeyword, here());
    }
}

// ---- Data lines

void readSubParameter(CMPNT& component, const char* text)
{
    // Below version 3 any data line under [Component] is an error; from 3 on it must be a known
    // sub-parameter.
    if (geFileVersion < 3)
        return lineError(msg::cmpnt::DataUnderComponent);
    const Words items(text);
    if (!items)
        return lineBug(msg::cmpnt::CannotSplit, "Component Sub-Parameter", here());
    const SubParameter* sub = findRow(component_subs, items[0]);
    if (!sub)
        return lineError(msg::cmpnt::UnknownLine);

    Location& location = component.*sub->field;
    // Marks the setting as given before its value is read, so a later line for it counts as a
    // repeat even when this one is unusable. A repeat is reported, and its value is read as well.
    if (std::exchange(location, Location::Invalid) != Location::NotGiven)
        lineError(msg::cmpnt::Repeated, sub->name, component.name);
    readChoice(items, sub->name, locations, kLocationLine, location);
}

void readPin(CMPNT& component, const char* text)
{
    // The column count and the R, L, C order come from the [Pin] header. A row that fails is
    // dropped after the message.
    if (Owned<PIN> pin; PIN_ParseLine(text, component.pinColumns, &pin, &giPinRlcOrder))
        PIN_LinkPin(&component.pins, std::move(pin));
    else
        lineError(msg::cmpnt::CannotAddData, "Pin");
}

void readPinMapping(CMPNT& component, const char* text)
{
    if (Owned<PINMPG> row; PINMPG_ParseLine(text, component.pinMappingColumns, &row))
        PINMPG_LinkPinMpg(&component.pinMappings, std::move(row));
    else
        lineError(msg::cmpnt::CannotAddData, "Pin_Mapping");
}

void readDiffPin(CMPNT& component, const char* text)
{
    if (Owned<DIFPIN> row; DIFPIN_ParseLine(text, component.diffPinColumns, &row))
        DIFPIN_LinkDIFPIN(&component.diffPins, std::move(row));
    else
        lineError(msg::cmpnt::CannotAddData, "Diff_Pin");
}

void readSwitchGroup(CMPNT& component, const char* text)
{
    // Unlike the other row readers, this one has a third outcome: the parse can succeed without
    // yielding a group, and then there is nothing to link or report.
    if (Owned<SSWCH> group; !SSWCH_ParseLine(text, &group))
        lineError(msg::cmpnt::CannotAddData, "Series_Switch_Group");
    else if (group)
        SSWCH_LinkSswch(&component.switchGroups, std::move(group));
}

void readSeriesPins(CMPNT& component, const char* text)
{
    if (Owned<SPINMPG> row; SPINMPG_ParseLine(text, component.seriesPinColumns, &row))
        SPINMPG_LinkSpinMpg(&component.seriesPins, std::move(row));
    else
        lineError(msg::cmpnt::CannotAddData, "Series_Pin_Mapping");
}

void readDataLine(CMPNT& component, const char* text)
{
    switch (eCurrentKeyword) {
    case Key::COMPONENT:
        return readSubParameter(component, text);
    case Key::MANUFACTURER:
        return lineError(msg::cmpnt::DataUnderManufacturer);
    case Key::PACKAGE:
        // Null if PKG_New failed at the keyword. That was reported there, so the data is passed
        // over silently.
        if (component.package)
            PKG_ReceiveLine(component.package.get(), text);
        return;
    case Key::PIN:
        return readPin(component, text);
    case Key::PACKAGE_MODEL:
        return lineError(msg::cmpnt::DataUnderPackageModel);
    case Key::PIN_MAPPING:
        return readPinMapping(component, text);
    case Key::DIFF_PIN:
        return readDiffPin(component, text);
    case Key::SERIES_SWITCH_GROUPS:
        return readSwitchGroup(component, text);
    case Key::SERIES_PIN_MAPPING:
        return readSeriesPins(component, text);
    case Key::ALTERNATE_PACKAGE_MODELS:
        APKG_ReceiveLine(&component.alternatePackages, text);
        return;
    case Key::NODE_DECLARATIONS:
        // Empty if the first NODE_LIST could not be created, which was reported at the keyword.
        if (!component.nodes.empty())
            NODE_ParseLine(text, &component.nodes);
        return;
    case Key::CIRCUIT_CALL:
        return readCircuitCallLine(component.circuitCalls, text);
    case Key::BEGIN_EMI_COMPONENT:
    case Key::END_EMI_COMPONENT:
    case Key::PIN_EMI:
    case Key::PIN_DOMAIN_EMI:
        // For data the EMI reader goes by its own remembered keyword, not by the one passed here.
        return CMPNTEMI_ReceiveLine(LINE_TYPE::Data, eCurrentKeyword, text, &component.emi);
    default:
        return lineBug(msg::cmpnt::DataOfUnknownKeyword, here());
    }
}

// ---- The end

bool staysInComponent(Key next)
{
    // Relies on the order of the Key enumerators: a component keyword placed outside these two
    // ranges would end the component.
    return isBetween(next, Key::MANUFACTURER, Key::END_CIRCUIT_CALL) ||
           isBetween(next, Key::BEGIN_EMI_COMPONENT, Key::PIN_DOMAIN_EMI);
}

void endComponent(const CMPNT& component, Key next)
{
    // The keyword that ends the component does not pass through checkAlternatesEnd for this
    // component, so a list still open is caught here.
    if (eAnnouncedKeyword == Key::ALTERNATE_PACKAGE_MODELS)
        lineError(msg::cmpnt::EndOfAlternatesMissing);
    // Also clears the EMI reader's block pointer, so the next component does not start inside this
    // one's block.
    if (CMPNTEMI_InProgress())
        CMPNTEMI_Fini(next);
    if (!gbFoundManufacturer)
        error(msg::cmpnt::ManufacturerMissing, component.name);
    if (component.package)
        PKG_Test(component.package.get(), component.name);
    else
        error(msg::cmpnt::PackageMissing, component.name);
}

} // namespace

void CMPNT_Init()
{
    if (!gpIbis)
        return lineBug(msg::cmpnt::NoIbis, here());
    Owned<CMPNT> component = create<CMPNT>();
    // A failure at either step leaves gpCmpnt null, and the lines that follow count as orphans.
    gpCmpnt = component ? IBIS_AddCmpnt(gpIbis, std::move(component)) : nullptr;
    if (!gpCmpnt)
        lineError(msg::cmpnt::CannotCreate);
    gbFoundManufacturer = false;
    giPinRlcOrder = {};
    // An [Alternate Package Models] that the last component left open was reported at its end.
    eCurrentKeyword = Key::COMPONENT;
}

void CMPNT_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    // Keyword readers get what follows the brackets, data readers the whole line.
    if (!gpCmpnt)
        reportOrphan(type, {msg::cmpnt::OrphanKeyword, msg::cmpnt::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gpCmpnt, keyword, afterKeyword(text));
    else if (type == LINE_TYPE::Data)
        readDataLine(*gpCmpnt, text);
    else
        lineBug(msg::cmpnt::IllegalLineType, here());
}

void CMPNT_Fini(KEYWORD_ID next)
{
    // The pointer is cleared as the checks begin, so a repeated call does not check the component
    // twice. The component itself stays in the record for the whole-file checks.
    if (gpCmpnt && !staysInComponent(next))
        endComponent(*std::exchange(gpCmpnt, nullptr), next);
    // Stored last, because endComponent needs the keyword announced before `next`.
    eAnnouncedKeyword = next;
}

void CMPNT_AddLink(CMPNT* component, CMPNT* next)
{
    require(component);
    // Overwrites the former link without freeing what it pointed to.
    component->next = next;
}

int CMPNT_FreeList(CMPNT* list)
{
    destroyChain(list);
    return 1;
}
