#include "IbisParser/reader/dispatch.h"

#include "IbisParser/board/ebdmdl.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/component/sswch.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/model/testdata.h"
#include "IbisParser/model/testload.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/hdr.h"
#include "IbisParser/syntax/shapes.h"

FILE_TYPE geCurrFileType = FILE_TYPE_IBS;
KEYWORD_ID geCurrentKeyword = Key::NOT_KEY;
int gbEndFound = 0;

namespace {

bool gbIBIS_VerFound = false;
bool gbInSubModel = false;
const PerRead perRead{geCurrentKeyword, gbEndFound, gbIBIS_VerFound, gbInSubModel};

/// A set of file types.
enum Files : unsigned {
    kIbs = 1U << FILE_TYPE_IBS,
    kPkg = 1U << FILE_TYPE_PKG,
    kEbd = 1U << FILE_TYPE_EBD,
};

/// A top-level section and the module that reads it.
struct Section {
    Key opening;
    Key first;
    Key last;
    unsigned files;
    void (*init)();
    void (*receiveLine)(LINE_TYPE, Key, const char*);
    void (*fini)(Key next);
};

/// The first row whose range holds a keyword owns it.
constexpr Section kSections[] = {
    {Key::IBIS_VER, Key::IBIS_VER, Key::COPYRIGHT, kIbs | kPkg | kEbd, HDR_Init, HDR_ReceiveLine,
     HDR_Fini},
    {Key::EXTERNAL_CIRCUIT, Key::EXTERNAL_CIRCUIT, Key::END_EXTERNAL_CIRCUIT, kIbs, EXT_CIR_Init,
     EXT_ReceiveLine, nullptr},
    {Key::COMPONENT, Key::COMPONENT, Key::PIN_DOMAIN_EMI, kIbs, CMPNT_Init, CMPNT_ReceiveLine,
     CMPNT_Fini},
    {Key::MODEL, Key::EXTERNAL_MODEL, Key::END_EMI_MODEL, kIbs, MDL_Init, MDL_ReceiveLine,
     MDL_Fini},
    {Key::DEFINE_PACKAGE_MODEL, Key::DEFINE_PACKAGE_MODEL, Key::NUMBER_OF_SECTIONS, kIbs | kPkg,
     PKGMDL_Init, PKGMDL_ReceiveLine, PKGMDL_Fini},
    {Key::BEGIN_BOARD_DESCRIPTION, Key::BEGIN_BOARD_DESCRIPTION, Key::END_BOARD_DESCRIPTION, kEbd,
     EBDMDL_Init,
     [](LINE_TYPE type, Key key, const char* text) { EBDMDL_ReceiveLine(type, key, text); },
     EBDMDL_Fini},
    {Key::MODEL_SELECTOR, Key::MODEL_SELECTOR, Key::MODEL_SELECTOR, kIbs, MSEL_Init,
     MSEL_ReceiveLine, [](Key) { MSEL_Fini(); }},
    {Key::SUBMODEL, Key::SUBMODEL, Key::SUBMDL_FALLING_WAVEFORM, kIbs, SUBMDL_Init,
     SUBMDL_ReceiveLine, SUBMDL_Fini},
    {Key::TEST_DATA, Key::TEST_DATA, Key::DIFF_FALLING_WAVEFORM_FAR, kIbs, TESTDATA_Init,
     TESTDATA_ReceiveLine, TESTDATA_Fini},
    {Key::TEST_LOAD, Key::TEST_LOAD, Key::TEST_LOAD, kIbs, TESTLOAD_Init, TESTLOAD_ReceiveLine,
     TESTLOAD_Fini},
};

const Section* ownerOf(Key keyword)
{
    // Version 2 has no boards, though its [Number Of Pins] is renumbered in a board file too.
    if (keyword == Key::COMMENT_CHAR ||
        (keyword == Key::EBDMDL_NUMBER_OF_PINS && geFileVersion < 3))
        return nullptr;
    for (const Section& section : kSections)
        if (isBetween(keyword, section.first, section.last))
            return &section;
    return nullptr;
}

bool belongsIn(const Section& section)
{
    return (section.files & 1U << geCurrFileType) != 0 ||
           (section.opening == Key::DEFINE_PACKAGE_MODEL && geFileVersion < 3);
}

/// The number that a reused keyword has where it stands.
Key inContext(Key keyword, Key previous)
{
    struct Renumbering {
        Key key;
        Key inSubmodel;
    };
    static constexpr Renumbering kSubmodelKeywords[] = {
        {Key::PULLDOWN, Key::SUBMDL_PULLDOWN},
        {Key::PULLUP, Key::SUBMDL_PULLUP},
        {Key::GND_CLAMP, Key::SUBMDL_GND_CLAMP},
        {Key::POWER_CLAMP, Key::SUBMDL_POWER_CLAMP},
        {Key::RAMP, Key::SUBMDL_RAMP},
        {Key::RISING_WAVEFORM, Key::SUBMDL_RISING_WAVEFORM},
        {Key::FALLING_WAVEFORM, Key::SUBMDL_FALLING_WAVEFORM},
    };

    if (keyword == Key::MANUFACTURER) {
        if (isBetween(previous, Key::DEFINE_PACKAGE_MODEL, Key::DESCRIPTION))
            return Key::PKGMDL_MANUFACTURER;
        if (isBetween(previous, Key::BEGIN_BOARD_DESCRIPTION, Key::EBDMDL_MANUFACTURER))
            return Key::EBDMDL_MANUFACTURER;
    }
    if (keyword == Key::NUMBER_OF_PINS && geCurrFileType == FILE_TYPE_EBD)
        return Key::EBDMDL_NUMBER_OF_PINS;
    const Renumbering* renumbering = gbInSubModel ? findRow(kSubmodelKeywords, keyword) : nullptr;
    return renumbering ? renumbering->inSubmodel : keyword;
}

void openSection(const Section& section)
{
    if (section.opening == Key::IBIS_VER && std::exchange(gbIBIS_VerFound, true))
        lineError(msg::parse::SecondVersion);

    if (belongsIn(section))
        section.init();
    else
        lineError(geCurrFileType == FILE_TYPE_PKG   ? msg::parse::NotInPackageFile
                  : geCurrFileType == FILE_TYPE_EBD ? msg::parse::NotInBoardFile
                                                    : msg::parse::NotInComponentFile);
}

/// False for a keyword that is not known: it neither ends nor opens anything.
bool changeKeyword(const char* line)
{
    if (std::exchange(gbContinue, 0))
        lineError(msg::parse::SlashMissing);

    const Key previous = geCurrentKeyword;
    if (!s_getKeyword(line, previous, keywordsOf(geFileVersion)))
        return false;

    if (const Section* left = ownerOf(previous); left && left->fini)
        left->fini(geCurrentKeyword);
    if (const Section* entered = ownerOf(geCurrentKeyword);
        entered && entered->opening == geCurrentKeyword)
        openSection(*entered);

    if (geCurrentKeyword == Key::SUBMODEL || (geCurrentKeyword == Key::MODEL && geFileVersion >= 3))
        gbInSubModel = geCurrentKeyword == Key::SUBMODEL;
    return true;
}

} // namespace

int s_getKeyword(const char* line, KEYWORD_ID previous, std::span<const KeywordRow> table)
{
    geCurrentKeyword = inContext(recognizeKeyword(line, table), previous);
    return geCurrentKeyword != Key::NOT_KEY;
}

void ibis::dispatchLine(LINE_TYPE type, const char* text)
{
    require(text && (type == LINE_TYPE::Keyword || type == LINE_TYPE::Data));
    if (type == LINE_TYPE::Keyword && !changeKeyword(text))
        return;

    if (const Section* section = ownerOf(geCurrentKeyword)) {
        if (belongsIn(*section))
            section->receiveLine(type, geCurrentKeyword, text);
    } else if (geCurrentKeyword == Key::END) {
        if (*afterKeyword(text))
            lineError(msg::parse::TextAfterEnd);
        gbEndFound = 1;
    } else if (geCurrentKeyword == Key::NOT_KEY) {
        lineError(msg::parse::DataOfUnknownKeyword, text);
    } else {
        lineBug(msg::parse::UnknownCurrentKeyword, here());
    }
}
