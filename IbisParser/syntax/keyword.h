// The keywords of IBIS, and which version knows which.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// One numbering for all versions. A keyword that IBIS reuses in several sections has a number for
/// each of them.
enum class KEYWORD_ID : int {
    // Header
    IBIS_VER = 0,
    COMMENT_CHAR,
    FILE_NAME,
    FILE_REV,
    DATE,
    SOURCE,
    NOTES,
    DISCLAIMER,
    COPYRIGHT,

    // Component; the external circuit is a section of its own
    COMPONENT = 9,
    MANUFACTURER,
    PACKAGE,
    PIN,
    PACKAGE_MODEL,
    PIN_MAPPING,
    DIFF_PIN,
    SERIES_SWITCH_GROUPS,
    SERIES_PIN_MAPPING,
    ALTERNATE_PACKAGE_MODELS,
    END_ALTERNATE_PACKAGE_MODELS,
    NODE_DECLARATIONS,
    END_NODE_DECLARATIONS,
    CIRCUIT_CALL,
    END_CIRCUIT_CALL,
    EXTERNAL_CIRCUIT,
    END_EXTERNAL_CIRCUIT,
    BEGIN_EMI_COMPONENT,
    END_EMI_COMPONENT,
    PIN_EMI,
    PIN_DOMAIN_EMI,

    // Model
    EXTERNAL_MODEL = 30,
    END_EXTERNAL_MODEL,
    MODEL,
    TEMPERATURE_RANGE,
    VOLTAGE_RANGE,
    PULLUP_REFERENCE,
    PULLDOWN_REFERENCE,
    POWER_CLAMP_REFERENCE,
    GND_CLAMP_REFERENCE,
    EXTERNAL_REFERENCE,
    PULLDOWN,
    PULLUP,
    GND_CLAMP,
    POWER_CLAMP,
    RGND,
    RPOWER,
    RAC,
    CAC,
    RAMP,
    RISING_WAVEFORM,
    FALLING_WAVEFORM,
    TTGND,
    TTPOWER,
    MODEL_SPEC,
    RECEIVER_THRESHOLDS,
    DRIVER_SCHEDULE,
    ON,
    OFF,
    R_SERIES,
    L_SERIES,
    RL_SERIES,
    C_SERIES,
    LC_SERIES,
    RC_SERIES,
    SERIES_CURRENT,
    SERIES_MOSFET,
    ADD_SUBMODEL,
    ALGORITHMIC_MODEL,
    END_ALGORITHMIC_MODEL,
    ISSO_PD,
    ISSO_PU,
    COMPOSITE_CURRENT,
    BEGIN_EMI_MODEL,
    END_EMI_MODEL,

    // Package model
    DEFINE_PACKAGE_MODEL = 74,
    PKGMDL_MANUFACTURER,
    OEM,
    DESCRIPTION,
    NUMBER_OF_PINS,
    PIN_NUMBERS,
    MODEL_DATA,
    RESISTANCE_MATRIX,
    INDUCTANCE_MATRIX,
    CAPACITANCE_MATRIX,
    BANDWIDTH,
    ROW,
    END_MODEL_DATA,
    END_PACKAGE_MODEL,
    NUMBER_OF_SECTIONS,

    // Board description
    BEGIN_BOARD_DESCRIPTION = 89,
    EBDMDL_MANUFACTURER,
    EBDMDL_NUMBER_OF_PINS,
    PIN_LIST,
    PATH_DESCRIPTION,
    REFERENCE_DESIGNATOR_MAP,
    END_BOARD_DESCRIPTION,

    // Model selector
    MODEL_SELECTOR = 96,

    // Submodel
    SUBMODEL = 97,
    SUBMODEL_SPEC,
    GND_PULSE_TABLE,
    POWER_PULSE_TABLE,
    SUBMDL_PULLDOWN,
    SUBMDL_PULLUP,
    SUBMDL_GND_CLAMP,
    SUBMDL_POWER_CLAMP,
    SUBMDL_RAMP,
    SUBMDL_RISING_WAVEFORM,
    SUBMDL_FALLING_WAVEFORM,

    // Test data and test load
    TEST_DATA = 108,
    RISING_WAVEFORM_NEAR,
    RISING_WAVEFORM_FAR,
    FALLING_WAVEFORM_NEAR,
    FALLING_WAVEFORM_FAR,
    DIFF_RISING_WAVEFORM_NEAR,
    DIFF_RISING_WAVEFORM_FAR,
    DIFF_FALLING_WAVEFORM_NEAR,
    DIFF_FALLING_WAVEFORM_FAR,
    TEST_LOAD,

    // The end of the file, and no keyword at all
    END = 118,
    NOT_KEY,
};

enum class LINE_TYPE : int { Keyword = 1, Data = 4 };

/// Copies the text of a version 2 keyword into a buffer of kMaxKeyword + 1 characters and returns
/// the buffer. Any other number is a program bug.
char* PARSE_GetKeywordStr(KEYWORD_ID id, char* buffer);

inline namespace ibis {

using Key = KEYWORD_ID;

inline constexpr std::size_t kMaxKeyword = 117;

constexpr bool isBetween(Key key, Key first, Key last)
{
    return key >= first && key <= last;
}

struct KeywordRow {
    std::string_view text; ///< in upper case, with underscores for blanks
    Key id;
};

/// The keywords that a major version of IBIS knows.
std::span<const KeywordRow> keywordsOf(unsigned version);

/// The keyword that a line begins with, by its first number; NOT_KEY after a message.
Key recognizeKeyword(const char* line, std::span<const KeywordRow> table);

} // namespace ibis
