/*
 * Turns the bracketed keyword at the start of a line into its KEYWORD_ID, and a number back into
 * its text. One master list marks each keyword with a version, and the compiler cuts four tables
 * from it, for versions 2 to 5. keywordsOf picks a table and recognizeKeyword searches the one it
 * is given, so a keyword newer than that table is reported as unknown. The tables are constant,
 * and no state is kept between calls.
 */
#include "IbisParser/syntax/keyword.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct Keyword {
    unsigned since; ///< the first major version that knows it
    KeywordRow row;
};

// The order matters where a text stands more than once, because recognizeKeyword returns the first
// row that matches. MANUFACTURER has rows for the component, the package model and the board, yet
// a search yields Key::MANUFACTURER in any section; whoever needs another number has to translate
// the result. A `since` above 5 would put a row in no table.
constexpr Keyword kAllKeywords[] = {
    {2, {"IBIS_VER", Key::IBIS_VER}},
    {2, {"FILE_NAME", Key::FILE_NAME}},
    {2, {"FILE_REV", Key::FILE_REV}},
    {2, {"DATE", Key::DATE}},
    {2, {"SOURCE", Key::SOURCE}},
    {2, {"NOTES", Key::NOTES}},
    {2, {"DISCLAIMER", Key::DISCLAIMER}},
    {2, {"COPYRIGHT", Key::COPYRIGHT}},
    {2, {"COMPONENT", Key::COMPONENT}},
    {2, {"MANUFACTURER", Key::MANUFACTURER}},
    {2, {"PACKAGE", Key::PACKAGE}},
    {2, {"PIN", Key::PIN}},
    {2, {"PACKAGE_MODEL", Key::PACKAGE_MODEL}},
    {2, {"PIN_MAPPING", Key::PIN_MAPPING}},
    {2, {"DIFF_PIN", Key::DIFF_PIN}},
    {3, {"SERIES_SWITCH_GROUPS", Key::SERIES_SWITCH_GROUPS}},
    {3, {"SERIES_PIN_MAPPING", Key::SERIES_PIN_MAPPING}},
    {4, {"ALTERNATE_PACKAGE_MODELS", Key::ALTERNATE_PACKAGE_MODELS}},
    {4, {"END_ALTERNATE_PACKAGE_MODELS", Key::END_ALTERNATE_PACKAGE_MODELS}},
    {4, {"NODE_DECLARATIONS", Key::NODE_DECLARATIONS}},
    {4, {"END_NODE_DECLARATIONS", Key::END_NODE_DECLARATIONS}},
    {4, {"CIRCUIT_CALL", Key::CIRCUIT_CALL}},
    {4, {"END_CIRCUIT_CALL", Key::END_CIRCUIT_CALL}},
    {5, {"BEGIN_EMI_COMPONENT", Key::BEGIN_EMI_COMPONENT}},
    {5, {"END_EMI_COMPONENT", Key::END_EMI_COMPONENT}},
    {5, {"PIN_EMI", Key::PIN_EMI}},
    {5, {"PIN_DOMAIN_EMI", Key::PIN_DOMAIN_EMI}},
    {4, {"EXTERNAL_MODEL", Key::EXTERNAL_MODEL}},
    {4, {"END_EXTERNAL_MODEL", Key::END_EXTERNAL_MODEL}},
    {2, {"MODEL", Key::MODEL}},
    {2, {"TEMPERATURE_RANGE", Key::TEMPERATURE_RANGE}},
    {2, {"VOLTAGE_RANGE", Key::VOLTAGE_RANGE}},
    {2, {"PULLUP_REFERENCE", Key::PULLUP_REFERENCE}},
    {2, {"PULLDOWN_REFERENCE", Key::PULLDOWN_REFERENCE}},
    {2, {"POWER_CLAMP_REFERENCE", Key::POWER_CLAMP_REFERENCE}},
    {2, {"GND_CLAMP_REFERENCE", Key::GND_CLAMP_REFERENCE}},
    {3, {"EXTERNAL_REFERENCE", Key::EXTERNAL_REFERENCE}},
    {2, {"PULLDOWN", Key::PULLDOWN}},
    {2, {"PULLUP", Key::PULLUP}},
    {2, {"GND_CLAMP", Key::GND_CLAMP}},
    {2, {"POWER_CLAMP", Key::POWER_CLAMP}},
    {2, {"RGND", Key::RGND}},
    {2, {"RPOWER", Key::RPOWER}},
    {2, {"RAC", Key::RAC}},
    {2, {"CAC", Key::CAC}},
    {2, {"RAMP", Key::RAMP}},
    {2, {"RISING_WAVEFORM", Key::RISING_WAVEFORM}},
    {2, {"FALLING_WAVEFORM", Key::FALLING_WAVEFORM}},
    {3, {"TTGND", Key::TTGND}},
    {3, {"TTPOWER", Key::TTPOWER}},
    {3, {"MODEL_SPEC", Key::MODEL_SPEC}},
    {4, {"RECEIVER_THRESHOLDS", Key::RECEIVER_THRESHOLDS}},
    {3, {"DRIVER_SCHEDULE", Key::DRIVER_SCHEDULE}},
    {3, {"ON", Key::ON}},
    {3, {"OFF", Key::OFF}},
    {3, {"R_SERIES", Key::R_SERIES}},
    {3, {"L_SERIES", Key::L_SERIES}},
    {3, {"RL_SERIES", Key::RL_SERIES}},
    {3, {"C_SERIES", Key::C_SERIES}},
    {3, {"LC_SERIES", Key::LC_SERIES}},
    {3, {"RC_SERIES", Key::RC_SERIES}},
    {3, {"SERIES_CURRENT", Key::SERIES_CURRENT}},
    {3, {"SERIES_MOSFET", Key::SERIES_MOSFET}},
    {3, {"ADD_SUBMODEL", Key::ADD_SUBMODEL}},
    {5, {"ALGORITHMIC_MODEL", Key::ALGORITHMIC_MODEL}},
    {5, {"END_ALGORITHMIC_MODEL", Key::END_ALGORITHMIC_MODEL}},
    {5, {"ISSO_PD", Key::ISSO_PD}},
    {5, {"ISSO_PU", Key::ISSO_PU}},
    {5, {"COMPOSITE_CURRENT", Key::COMPOSITE_CURRENT}},
    {5, {"BEGIN_EMI_MODEL", Key::BEGIN_EMI_MODEL}},
    {5, {"END_EMI_MODEL", Key::END_EMI_MODEL}},
    {2, {"DEFINE_PACKAGE_MODEL", Key::DEFINE_PACKAGE_MODEL}},
    {2, {"MANUFACTURER", Key::PKGMDL_MANUFACTURER}},
    {2, {"OEM", Key::OEM}},
    {2, {"DESCRIPTION", Key::DESCRIPTION}},
    {2, {"NUMBER_OF_PINS", Key::NUMBER_OF_PINS}},
    {2, {"PIN_NUMBERS", Key::PIN_NUMBERS}},
    {2, {"MODEL_DATA", Key::MODEL_DATA}},
    {2, {"RESISTANCE_MATRIX", Key::RESISTANCE_MATRIX}},
    {2, {"INDUCTANCE_MATRIX", Key::INDUCTANCE_MATRIX}},
    {2, {"CAPACITANCE_MATRIX", Key::CAPACITANCE_MATRIX}},
    {2, {"BANDWIDTH", Key::BANDWIDTH}},
    {2, {"ROW", Key::ROW}},
    {2, {"END_MODEL_DATA", Key::END_MODEL_DATA}},
    {2, {"END_PACKAGE_MODEL", Key::END_PACKAGE_MODEL}},
    {3, {"NUMBER_OF_SECTIONS", Key::NUMBER_OF_SECTIONS}},
    {3, {"BEGIN_BOARD_DESCRIPTION", Key::BEGIN_BOARD_DESCRIPTION}},
    {3, {"MANUFACTURER", Key::EBDMDL_MANUFACTURER}},
    {3, {"NUMBER_OF_PINS", Key::EBDMDL_NUMBER_OF_PINS}},
    {3, {"PIN_LIST", Key::PIN_LIST}},
    {3, {"PATH_DESCRIPTION", Key::PATH_DESCRIPTION}},
    {3, {"REFERENCE_DESIGNATOR_MAP", Key::REFERENCE_DESIGNATOR_MAP}},
    {3, {"END_BOARD_DESCRIPTION", Key::END_BOARD_DESCRIPTION}},
    {3, {"MODEL_SELECTOR", Key::MODEL_SELECTOR}},
    {3, {"SUBMODEL", Key::SUBMODEL}},
    {3, {"SUBMODEL_SPEC", Key::SUBMODEL_SPEC}},
    {3, {"GND_PULSE_TABLE", Key::GND_PULSE_TABLE}},
    {3, {"POWER_PULSE_TABLE", Key::POWER_PULSE_TABLE}},
    {3, {"PULLDOWN", Key::SUBMDL_PULLDOWN}},
    {3, {"PULLUP", Key::SUBMDL_PULLUP}},
    {3, {"GND_CLAMP", Key::SUBMDL_GND_CLAMP}},
    {3, {"POWER_CLAMP", Key::SUBMDL_POWER_CLAMP}},
    {3, {"RAMP", Key::SUBMDL_RAMP}},
    {3, {"RISING_WAVEFORM", Key::SUBMDL_RISING_WAVEFORM}},
    {3, {"FALLING_WAVEFORM", Key::SUBMDL_FALLING_WAVEFORM}},
    {4, {"TEST_DATA", Key::TEST_DATA}},
    {4, {"RISING_WAVEFORM_NEAR", Key::RISING_WAVEFORM_NEAR}},
    {4, {"RISING_WAVEFORM_FAR", Key::RISING_WAVEFORM_FAR}},
    {4, {"FALLING_WAVEFORM_NEAR", Key::FALLING_WAVEFORM_NEAR}},
    {4, {"FALLING_WAVEFORM_FAR", Key::FALLING_WAVEFORM_FAR}},
    {4, {"DIFF_RISING_WAVEFORM_NEAR", Key::DIFF_RISING_WAVEFORM_NEAR}},
    {4, {"DIFF_RISING_WAVEFORM_FAR", Key::DIFF_RISING_WAVEFORM_FAR}},
    {4, {"DIFF_FALLING_WAVEFORM_NEAR", Key::DIFF_FALLING_WAVEFORM_NEAR}},
    {4, {"DIFF_FALLING_WAVEFORM_FAR", Key::DIFF_FALLING_WAVEFORM_FAR}},
    {4, {"TEST_LOAD", Key::TEST_LOAD}},
    {4, {"EXTERNAL_CIRCUIT", Key::EXTERNAL_CIRCUIT}},
    {4, {"END_EXTERNAL_CIRCUIT", Key::END_EXTERNAL_CIRCUIT}},
    {2, {"COMMENT_CHAR", Key::COMMENT_CHAR}},
    {2, {"END", Key::END}},
    {2, {"NOT_KEY", Key::NOT_KEY}},
};

// Goes over the list twice at compile time: once to count the rows that fit, since the size of the
// array must be a constant, and once to copy them in list order, so that first matches stay first.
template <unsigned version>
consteval auto tableOf()
{
    // The test is cumulative: version 3 takes the rows marked 2 and those marked 3.
    constexpr auto isKnown = [](const Keyword& keyword) { return keyword.since <= version; };
    std::array<KeywordRow, std::ranges::count_if(kAllKeywords, isKnown)> table{};
    auto row = table.begin();
    for (const Keyword& keyword : kAllKeywords)
        if (isKnown(keyword))
            *row++ = keyword.row;
    return table;
}

constexpr auto keywords = tableOf<2>();
constexpr auto keywords_Ver3 = tableOf<3>();
constexpr auto keywords_Ver4 = tableOf<4>();
constexpr auto keywords_Ver5 = tableOf<5>();

// A row that is lost, doubled or moved to another version changes a count and stops the build.
// Version 2 has 50 rows, and the later ones add 38, 21 and 11. A new keyword raises the count of
// its own version and of each later one.
static_assert(keywords.size() == 50 && keywords_Ver3.size() == 88 && keywords_Ver4.size() == 109 &&
              keywords_Ver5.size() == 120);

} // namespace

// Versions outside 2 to 5 get the nearest table: 0 and 1 that of version 2, 6 and above that of
// version 5. The spans point at constants that live as long as the program, so a caller may keep
// them.
std::span<const KeywordRow> ibis::keywordsOf(unsigned version)
{
    if (version <= 2)
        return keywords;
    if (version == 3)
        return keywords_Ver3;
    if (version == 4)
        return keywords_Ver4;
    return keywords_Ver5;
}

// Brings the text between the brackets into the form of the table, then compares row by row: `[Pin
// Mapping]` becomes Pin_Mapping and matches PIN_MAPPING. Each blank gives one underscore, so a
// doubled blank makes the keyword unknown.
Key ibis::recognizeKeyword(const char* line, std::span<const KeywordRow> table)
{
    require(line && *line == '[');
    const char* bracket = std::strchr(line, ']');
    if (!bracket) {
        lineError(msg::parse::BracketMissing);
        return Key::NOT_KEY;
    }
    const std::string_view written(line + 1, bracket);
    // Has to come before the copy: at most 117 characters and the terminator fit the 118 of
    // `copy`. An empty `[]` ends here too.
    if (written.empty() || written.size() > kMaxKeyword) {
        lineError(msg::parse::BadKeywordLength);
        return Key::NOT_KEY;
    }

    char copy[kMaxKeyword + 1];
    *std::ranges::replace_copy(written, copy, ' ', '_').out = '\0';
    const std::string_view text(copy, written.size());
    // The table has a row for NOT_KEY itself. It is passed over, so that `[Not Key]` ends in the
    // message below instead of returning without one.
    for (const KeywordRow& row : table)
        if (sameIgnoringCase(row.text, text) && row.id != Key::NOT_KEY)
            return row.id;
    lineError(msg::parse::UnknownKeyword, copy);
    return Key::NOT_KEY;
}

char* PARSE_GetKeywordStr(KEYWORD_ID id, char* buffer)
{
    require(buffer);
    // The search goes by number, so reused keywords are told apart here: PKGMDL_MANUFACTURER finds
    // its own row, whose text is MANUFACTURER.
    const auto* row = std::ranges::find(keywords, id, &KeywordRow::id);
    // data() can serve as a C string because each view covers a whole literal, with the terminator
    // behind it.
    if (row != keywords.end() && id != Key::NOT_KEY)
        return CMN_strncpy(buffer, row->text.data(), kMaxKeyword);
    lineBug(msg::parse::UnknownKeywordCode);
    return CMN_strncpy(buffer, "Unknown enumerated keyword code", kMaxKeyword);
}
