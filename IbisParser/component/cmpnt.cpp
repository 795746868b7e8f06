#include "IbisParser/component/cmpnt.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt_columns.h"
#include "IbisParser/component/cmpnt_packages.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

CMPNT* gpCmpnt = nullptr;
bool gbFoundManufacturer = false;
PinRlcOrder giPinRlcOrder;
Key eCurrentKeyword = Key::NOT_KEY;
Key eAnnouncedKeyword = Key::NOT_KEY; ///< the last one that CMPNT_Fini was told of
const PerRead perRead{gpCmpnt, gbFoundManufacturer, giPinRlcOrder, eCurrentKeyword,
                      eAnnouncedKeyword};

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
    if (std::ranges::any_of(std::string_view(component.name), isWhitespace))
        lineWarning(msg::cmpnt::BlankInName, component.name);
    CMN_ReservedWordErr(component.name);
}

void openPackage(CMPNT& component, const char* text)
{
    if (component.package)
        return lineError(msg::cmpnt::DuplicatePackage);
    if (*text)
        lineError(msg::cmpnt::TextAfterPackage);
    if (!PKG_New(&component.package))
        lineError(msg::cmpnt::CannotAddData, "Package");
}

/// No other keyword may stand between [Alternate Package Models] and its end.
void checkAlternatesEnd(Key keyword)
{
    const bool open = eCurrentKeyword == Key::ALTERNATE_PACKAGE_MODELS;
    if (open != (keyword == Key::END_ALTERNATE_PACKAGE_MODELS))
        lineError(open ? msg::cmpnt::EndOfAlternatesMissing
                       : msg::cmpnt::UnexpectedEndOfAlternates);
}

void openNodeDeclarations(CMPNT& component)
{
    if (!component.nodes.empty())
        lineError(msg::cmpnt::DuplicateNodeDeclarations);
    else if (Owned<NODE_LIST> first = create<NODE_LIST>())
        component.nodes.prepend(std::move(first));
    else
        lineError(msg::cmpnt::CannotCreateNodes);
}

void readKeywordLine(CMPNT& component, Key keyword, const char* text)
{
    checkAlternatesEnd(keyword);
    eCurrentKeyword = keyword;
    switch (keyword) {
    case Key::COMPONENT:
        return readComponentName(component, text);
    case Key::MANUFACTURER:
        CMN_SetKeywordStr(component.manufacturer, text, kMaxName, "Manufacturer");
        gbFoundManufacturer = true;
        return;
    case Key::PACKAGE:
        return openPackage(component, text);
    case Key::PIN:
        return readPinHeader(component, text, giPinRlcOrder);
    case Key::PACKAGE_MODEL:
        if (CMN_SetKeywordStr(component.packageModel, text, kMaxName, "Package_Model"))
            CMN_ReservedWordErr(component.packageModel);
        return;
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
    case Key::END_CIRCUIT_CALL:
        return;
    default:
        return lineBug(msg::cmpnt::IllegalKeyword, here());
    }
}

// ---- Data lines

void readSubParameter(CMPNT& component, const char* text)
{
    if (geFileVersion < 3)
        return lineError(msg::cmpnt::DataUnderComponent);
    const Words items(text);
    if (!items)
        return lineBug(msg::cmpnt::CannotSplit, "Component Sub-Parameter", here());
    const SubParameter* sub = findRow(component_subs, items[0]);
    if (!sub)
        return lineError(msg::cmpnt::UnknownLine);

    Location& location = component.*sub->field;
    if (std::exchange(location, Location::Invalid) != Location::NotGiven)
        lineError(msg::cmpnt::Repeated, sub->name, component.name);
    readChoice(items, sub->name, locations, kLocationLine, location);
}

void readPin(CMPNT& component, const char* text)
{
    if (Owned<PIN> pin; PIN_ParseLine(text, component.pinColumns, &pin, &giPinRlcOrder))
        PIN_LinkPin(&component.pins, std::move(pin));
    else
        lineError(msg::cmpnt::CannotAddData, "Pin");
}

void readDataLine(CMPNT& component, const char* text)
{
    switch (eCurrentKeyword) {
    case Key::COMPONENT:
        return readSubParameter(component, text);
    case Key::MANUFACTURER:
        return lineError(msg::cmpnt::DataUnderManufacturer);
    case Key::PACKAGE:
        if (component.package)
            PKG_ReceiveLine(component.package.get(), text);
        return;
    case Key::PIN:
        return readPin(component, text);
    case Key::PACKAGE_MODEL:
        return lineError(msg::cmpnt::DataUnderPackageModel);
    case Key::ALTERNATE_PACKAGE_MODELS:
        APKG_ReceiveLine(&component.alternatePackages, text);
        return;
    case Key::NODE_DECLARATIONS:
        if (!component.nodes.empty())
            NODE_ParseLine(text, &component.nodes);
        return;
    case Key::CIRCUIT_CALL:
        return readCircuitCallLine(component.circuitCalls, text);
    default:
        return lineBug(msg::cmpnt::DataOfUnknownKeyword, here());
    }
}

// ---- The end

bool staysInComponent(Key next)
{
    return isBetween(next, Key::MANUFACTURER, Key::END_CIRCUIT_CALL) ||
           isBetween(next, Key::BEGIN_EMI_COMPONENT, Key::PIN_DOMAIN_EMI);
}

void endComponent(const CMPNT& component)
{
    if (eAnnouncedKeyword == Key::ALTERNATE_PACKAGE_MODELS)
        lineError(msg::cmpnt::EndOfAlternatesMissing);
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
    gpCmpnt = component ? IBIS_AddCmpnt(gpIbis, std::move(component)) : nullptr;
    if (!gpCmpnt)
        lineError(msg::cmpnt::CannotCreate);
    gbFoundManufacturer = false;
    giPinRlcOrder = {};
}

void CMPNT_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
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
    if (gpCmpnt && !staysInComponent(next))
        endComponent(*std::exchange(gpCmpnt, nullptr));
    eAnnouncedKeyword = next;
}

void CMPNT_AddLink(CMPNT* component, CMPNT* next)
{
    require(component);
    component->next = next;
}

int CMPNT_FreeList(CMPNT* list)
{
    destroyChain(list);
    return 1;
}
