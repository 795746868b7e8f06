/*
 * Reads the EMI block of a component and later checks its pin tables. While no block is open,
 * CMPNTEMI_ReceiveLine accepts nothing but the opening keyword, which leads to CMPNTEMI_New. After
 * that, readKeywordLine remembers the keyword and readDataLine uses it to choose between
 * sub-parameters, pin rows and domain rows. CMPNTEMI_Fini closes the block by clearing gpCmpntEmi;
 * the data stays with its owner for CMPNTEMI_Test.
 */
#include "IbisParser/component/cmpntemi.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

// Borrowed from the Owned pointer that the caller passes in. Null means that no block is open.
CMPNTEMI* gpCmpntEmi = nullptr;
Key eCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gpCmpntEmi, eCurrentKeyword};

constexpr const char* kDomainTable = "Pin Domain EMI";
constexpr const char* kPinWords[] = {"domain_name", "clock_div"};
// Counts characters, not percent: "12.345" has six and is reported.
constexpr std::size_t kMaxPercentage = 5;

struct SubParameter {
    const char* name;
    // Null for Domain, which takes a word instead of a number; readSubParameter chooses the reader
    // by this.
    Owned<double> CMPNTEMI::* capacitance = nullptr;
    Owned<double> CMPNTEMI::* excludedBy = nullptr; ///< a heat sink is grounded or it floats
    Message<> excluded;
};

// The two heat sink rows name each other, so the conflict is found whichever comes first.
constexpr SubParameter componentemi_subs[] = {
    {"Domain"},
    {"Cpd", &CMPNTEMI::cpd},
    {"C_Heatsink_gnd", &CMPNTEMI::cHeatsinkGnd, &CMPNTEMI::cHeatsinkFloat,
     msg::cmpntemi::HeatsinkAlreadyFloats},
    {"C_Heatsink_float", &CMPNTEMI::cHeatsinkFloat, &CMPNTEMI::cHeatsinkGnd,
     msg::cmpntemi::HeatsinkAlreadyGrounded},
};

constexpr Choice<EmiComponentDomain> componentemi_domains[] = {
    {"Analog", EmiComponentDomain::Analog},
    {"Digital", EmiComponentDomain::Digital},
    {"Digital_Analog", EmiComponentDomain::DigitalAnalog},
};

constexpr SettingMessages kDomainLine{
    .missing = msg::cmpntemi::SettingMissing,
    .itemCount = msg::cmpntemi::WrongItemCount,
    .wrongCase = msg::cmpntemi::WrongCase,
    .unknown = msg::cmpntemi::InvalidValue,
};

constexpr AssignmentMessages kCapacitanceLine{
    .noMemory = msg::cmpntemi::NoMemory,
    .malformed = msg::cmpntemi::InvalidLine,
    .itemCount = msg::cmpntemi::WrongItemCount,
    .badValue = msg::cmpntemi::InvalidValue,
};

// ---- Keyword lines

void refuseText(const char* text)
{
    // Null is allowed because openPinTable passes its third word, which is absent from a correct
    // header.
    if (text && *text)
        lineError(msg::cmpntemi::TextAfterKeyword, text);
}

void openPinTable(const CMPNTEMI& block, const char* text)
{
    // Rows under the second keyword are still added to the first table.
    if (!block.pins.empty())
        return lineError(msg::cmpntemi::SecondPinTable);
    const Words words(text);
    if (words.empty())
        return lineError(msg::cmpntemi::HeadersMissing);
    checkColumnWords(words, kPinWords, 2, msg::cmpntemi::HeaderMisplaced);
    refuseText(words[2]);
}

void openDomainTable(CMPNTEMI& block, const char* text)
{
    if (block.pinDomains)
        lineError(msg::cmpntemi::SecondDomainTable);
    // Created before the header is checked, so rows are kept even under a faulty header. A second
    // table replaces the first together with its rows.
    block.pinDomains = create<NamedList<PINDOMAIN>>();
    if (!block.pinDomains)
        return bug(msg::cmpntemi::NoMemory, here());

    // The expected 2 includes the domain name column, which the header leaves out: "percentage"
    // alone is right, while two words are reported as 3 items.
    const Words words(text);
    if (!words)
        bug(msg::cmpntemi::CannotSplit, kDomainTable, here());
    else if (words.empty())
        lineError(msg::cmpntemi::PercentageHeaderMissing);
    else if (words.size() > 1)
        lineError(msg::cmpntemi::WrongItemCount, words.size() + 1, kDomainTable, 2);
    else if (!words.is(0, "percentage"))
        lineError(msg::cmpntemi::UnknownHeader, words[0]);
}

void readKeywordLine(Key keyword, const char* text, Owned<CMPNTEMI>* emi)
{
    eCurrentKeyword = keyword;
    switch (keyword) {
    case Key::BEGIN_EMI_COMPONENT:
        return CMPNTEMI_New(text, emi);
    case Key::END_EMI_COMPONENT:
        refuseText(text);
        return CMPNTEMI_Fini(keyword);
    case Key::PIN_EMI:
        // The pointer is not null here: without an open block, CMPNTEMI_ReceiveLine lets only the
        // opening keyword through.
        return openPinTable(*gpCmpntEmi, text);
    case Key::PIN_DOMAIN_EMI:
        return openDomainTable(*gpCmpntEmi, text);
    default:
        return lineBug(msg::cmpntemi::IllegalKeyword, here());
    }
}

// ---- Data lines

void readDomain(CMPNTEMI& block, const SubParameter& sub, const char* text)
{
    // Split a second time because the caller's split also breaks at '=', which would hide it.
    const Words items(text);
    if (!items)
        return bug(msg::cmpntemi::CannotSplit, sub.name, here());
    // Only a number is assigned with '=': "Domain=Digital" is one unknown word.
    if (!items.is(0, sub.name))
        return lineError(msg::cmpntemi::UnknownLine);
    // On a repeat the earlier domain is dropped before the new value is read.
    if (std::exchange(block.domain, EmiComponentDomain::NotGiven) != EmiComponentDomain::NotGiven)
        lineError(msg::cmpntemi::Repeated, sub.name);
    readChoice(items, sub.name, componentemi_domains, kDomainLine, block.domain);
}

void readCapacitance(CMPNTEMI& block, const SubParameter& sub, const Words& items)
{
    // The conflict is reported, but the value is still read, so both heat sink capacitances can
    // end up set.
    if (sub.excludedBy && block.*sub.excludedBy)
        lineError(sub.excluded);
    // A repeated capacitance keeps its first value, whereas a repeated Domain gives its up.
    if (block.*sub.capacitance)
        lineError(msg::cmpntemi::Repeated, sub.name);
    else
        readAssignment(items, sub.name, kCapacitanceLine, block.*sub.capacitance);
}

void readSubParameter(CMPNTEMI& block, const char* text)
{
    const Words items(text, '=');
    if (!items)
        return lineBug(msg::cmpntemi::CannotSplit, "Emi Component Sub-Parameter", here());
    const SubParameter* sub = findRow(componentemi_subs, items[0]);
    if (!sub)
        lineError(msg::cmpntemi::UnknownLine);
    else if (sub->capacitance)
        readCapacitance(block, *sub, items);
    else
        readDomain(block, *sub, text);
}

void readPin(CMPNTEMI& block, const char* text)
{
    if (Owned<PINEMI> row; PINEMI_ParseLine(text, &row))
        PINEMI_LinkPinEmi(&block.pins, std::move(row));
    else
        lineError(msg::cmpntemi::CannotAddPin);
}

/// Null after a message. A number out of range is reported and kept.
Owned<double> readPercentage(const char* item)
{
    // Reading goes on after this message, so a number that is merely too long still yields its
    // value.
    if (std::strlen(item) > kMaxPercentage)
        lineError(msg::cmpntemi::InvalidPercentage, item,
                  "Should be specified using at most 5 characters");
    double value = 0;
    if (CMN_Get_Value(item, &value) == NUMBER_UNREADABLE) {
        lineError(msg::cmpntemi::InvalidPercentage, item, "Invalid Number");
        return nullptr;
    }
    Owned<double> percentage = create<double>();
    if (!percentage) {
        bug(msg::cmpntemi::NoMemory, here());
        return nullptr;
    }
    // Written as a negation so that a NaN is reported as well. 100 passes; 0 and 100.5 do not.
    if (!(value > 0) || value > 100)
        lineError(msg::cmpntemi::InvalidPercentage, item,
                  "Should be greater than 0 and less than equal to 100");
    *percentage = value;
    return percentage;
}

void readPinDomain(NamedList<PINDOMAIN>& domains, const char* text)
{
    const Words items(text);
    if (!items)
        return lineBug(msg::cmpntemi::CannotSplit, kDomainTable, here());
    // Three items are reported and the first two still used. With one there is no percentage to
    // read, so the row ends below.
    if (items.size() != 2)
        lineError(msg::cmpntemi::WrongItemCount, items.size(), kDomainTable, 2);
    if (items.size() < 2)
        return;
    // The first row for a domain stays, and the later one is dropped.
    if (domains.find(items[0]))
        return lineError(msg::cmpntemi::DuplicateDomain, items[0]);

    Owned<PINDOMAIN> domain = create<PINDOMAIN>();
    if (!domain)
        return bug(msg::cmpntemi::NoMemory, here());
    CMN_SetStr(domain->name, items[0], kMaxShortName, "domain_name");
    // Null was already reported, and the row is then left out of the table.
    domain->percentage = readPercentage(items[1]);
    if (domain->percentage)
        domains.enroll(domains.append(std::move(domain)));
}

void readDataLine(CMPNTEMI& block, const char* text)
{
    switch (eCurrentKeyword) {
    case Key::BEGIN_EMI_COMPONENT:
        return readSubParameter(block, text);
    case Key::PIN_EMI:
        return readPin(block, text);
    case Key::PIN_DOMAIN_EMI:
        // Null if memory ran out at the keyword, which was reported there.
        if (block.pinDomains)
            readPinDomain(*block.pinDomains, text);
        return;
    case Key::END_EMI_COMPONENT:
        return bug(msg::cmpntemi::DataUnderEnd, here());
    default:
        return lineBug(msg::cmpntemi::DataOfUnknownKeyword, here());
    }
}

bool isEmpty(const CMPNTEMI& block)
{
    // A domain table counts as content once it is opened, even without rows; the pin table counts
    // only when it has some.
    return block.domain == EmiComponentDomain::NotGiven && !block.cpd && !block.cHeatsinkGnd &&
           !block.cHeatsinkFloat && block.pins.empty() && !block.pinDomains;
}

} // namespace

void CMPNTEMI_New(const char* text, Owned<CMPNTEMI>* emi)
{
    require(text && emi);
    // The second block is reported and then takes the place of the first, whose data is lost.
    if (*emi)
        lineError(msg::cmpntemi::SecondBlock);
    *emi = create<CMPNTEMI>();
    // Must follow the assignment at once: after a second opening keyword the old pointer would
    // refer to a destroyed block.
    gpCmpntEmi = emi->get();
    if (gpCmpntEmi)
        refuseText(text);
    else
        lineError(msg::cmpntemi::CannotCreate);
}

void CMPNTEMI_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text,
                          Owned<CMPNTEMI>* emi)
{
    require(text && emi);
    const bool opensBlock = type == LINE_TYPE::Keyword && keyword == Key::BEGIN_EMI_COMPONENT;
    // This test comes first because the readers below dereference gpCmpntEmi.
    if (!gpCmpntEmi && !opensBlock)
        reportOrphan(type, {msg::cmpntemi::OrphanKeyword, msg::cmpntemi::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(keyword, text, emi);
    else if (type == LINE_TYPE::Data)
        readDataLine(*gpCmpntEmi, text);
    else
        lineBug(msg::cmpntemi::IllegalLineType, here());
}

void CMPNTEMI_Fini(KEYWORD_ID next)
{
    // The pin tables belong to the block, so it stays open.
    if (next == Key::PIN_EMI || next == Key::PIN_DOMAIN_EMI)
        return;
    // Does not depend on a block being open, so the component reader asks CMPNTEMI_InProgress
    // before it calls at the end of a component.
    if (next != Key::END_EMI_COMPONENT)
        lineError(msg::cmpntemi::EndMissing);
    if (gpCmpntEmi && isEmpty(*gpCmpntEmi))
        lineWarning(msg::cmpntemi::EmptyBlock);
    // Only the borrowed pointer is cleared; the block remains in the component.
    gpCmpntEmi = nullptr;
}

int CMPNTEMI_InProgress()
{
    return gpCmpntEmi != nullptr;
}

int CMPNTEMI_Free(CMPNTEMI* emi)
{
    destroy(emi);
    return 1;
}

void CMPNTEMI_Test(const CMPNT* component, const CMPNTEMI* emi)
{
    require(component && emi);
    // Without a domain table the test gets null in its place.
    PINEMI_TestList(emi->pins.head(), emi->pinDomains ? emi->pinDomains->head() : nullptr,
                    component->pins.head(), component->name);
}
