/*
 * Reads the column headings of the pin, pin mapping, differential pin and series pin tables and
 * stores how many columns their rows have. Each reader first looks at the stored count, where
 * nonzero means that a header was already met. readHeader then sets the count and compares the
 * words with the table's Header, and the reader judges whether the count is allowed. The row
 * parsers are given this count, so the header has to be read before the rows.
 */
#include "IbisParser/component/cmpnt_columns.h"

#include "IbisParser/syntax/shapes.h"

namespace {

// Describes one table, so that readHeader and checkColumnCount can serve all four.
struct Header {
    const char* table;
    const char* countLabel;
    std::span<const char* const> words;
    int requiredWords;
    int countedWords; ///< further words are ignored
};

// Only the two names with a fixed place are listed; readRlcOrder checks the words after them.
constexpr const char* kPinWords[] = {"signal_name", "model_name"};
// Legal headers have 2 or 5 words. Counting up to 6 lets a surplus word show: six or more give 7
// columns, which is refused.
constexpr Header kPinHeader{"Pin", "Pin", kPinWords, 2, 6};

constexpr const char* kPinMappingWords[] = {"pulldown_ref", "pullup_ref", "gnd_clamp_ref",
                                            "power_clamp_ref", "ext_ref"};
constexpr Header kPinMappingHeader{"Pin_Mapping", "Pin_Mappings", kPinMappingWords, 2, 5};

constexpr const char* kDiffPinWords[] = {"inv_pin", "vdiff", "tdelay_typ", "tdelay_min",
                                         "tdelay_max"};
constexpr Header kDiffPinHeader{"Diff_Pins", "Diff_Pins", kDiffPinWords, 1, 6};

constexpr const char* kSeriesPinWords[] = {"pin_2", "model_name", "function_table_group"};
constexpr Header kSeriesPinHeader{"Series_Pin_Mapping", "Series_Pin_Mappings", kSeriesPinWords, 2,
                                  3};

/// Sets the column count and checks the words. False for a header without any.
bool readHeader(const Words& words, const Header& header, unsigned& columns)
{
    // The 1 stands for the pin column. Five words in a [Pin] header give 1 + min(5, 6) = 6. An
    // empty header gives 1, not 0, so a later header still counts as a duplicate.
    columns = 1 + static_cast<unsigned>(std::min(words.size(), header.countedWords));
    if (words.empty())
        lineError(msg::cmpnt::HeadersMissing, header.table);
    else
        checkColumnWords(words, header.words, header.requiredWords, msg::cmpnt::HeaderMisplaced);
    return !words.empty();
}

void checkColumnCount(const Header& header, unsigned columns, unsigned fewer, unsigned more)
{
    // For [Pin], names followed by R_pin alone make 4 columns, neither 3 nor 6.
    if (columns != fewer && columns != more)
        lineError(msg::cmpnt::WrongColumnCount, header.countLabel, fewer, more, columns);
}

/// R_pin, L_pin and C_pin follow the two names in any order.
void readRlcOrder(const Words& words, PinRlcOrder& order)
{
    // Marks the columns already placed, by their index in kPinRlcColumns.
    bool placed[std::size(kPinRlcColumns)] = {};
    for (int position = 0; position < std::ssize(kPinRlcColumns); ++position) {
        // Positions count from the first word after the two names: in "signal_name model_name
        // L_pin R_pin C_pin", L_pin gets 0, R_pin 1 and C_pin 2.
        const char* word = words[kPinHeader.requiredWords + position];
        if (!word)
            return;
        const auto* column = std::ranges::find_if(kPinRlcColumns, [word](const PinRlcColumn& row) {
            return sameIgnoringCase(row.name, word);
        });
        // An unknown or repeated word sets no position, so a repeated column keeps its first one.
        if (column == std::end(kPinRlcColumns))
            lineError(msg::cmpnt::UnknownHeader, word);
        else if (std::exchange(placed[column - kPinRlcColumns], true))
            lineError(msg::cmpnt::DuplicateHeader, column->name);
        else
            order.*column->position = position;
    }
}

} // namespace

void ibis::readPinHeader(CMPNT& component, const char* text, PinRlcOrder& order)
{
    // The first header stays in force, and rows under the second are read with its columns.
    if (component.pinColumns != 0)
        return lineError(msg::cmpnt::DuplicatePin);
    const Words words(text);
    if (!readHeader(words, kPinHeader, component.pinColumns))
        return;
    readRlcOrder(words, order);
    checkColumnCount(kPinHeader, component.pinColumns, 3, 6);
}

void ibis::readPinMappingHeader(CMPNT& component, const char* text)
{
    unsigned& columns = component.pinMappingColumns;
    if (columns != 0)
        return lineError(msg::cmpnt::DuplicatePinMapping);
    if (!readHeader(Words(text), kPinMappingHeader, columns))
        return;
    // Before version 4 the count must be 3 or 5; from 4 on, 6 is also allowed, which is all five
    // headings plus the pin column.
    if (geFileVersion < 4)
        checkColumnCount(kPinMappingHeader, columns, 3, 5);
    else if (columns != 3 && columns != 5 && columns != 6)
        lineError(msg::cmpnt::WrongPinMappingColumnCount, columns);
}

void ibis::readDiffPinHeader(CMPNT& component, const char* text)
{
    if (component.diffPinColumns != 0)
        return lineError(msg::cmpnt::DuplicateDiffPin);
    // Three words up to tdelay_typ give 4 columns, all five give 6.
    if (readHeader(Words(text), kDiffPinHeader, component.diffPinColumns))
        checkColumnCount(kDiffPinHeader, component.diffPinColumns, 4, 6);
}

void ibis::readSeriesPinHeader(CMPNT& component, const char* text)
{
    // There is no return here, unlike in the other readers: the column count is set anew from this
    // header.
    if (component.seriesPinColumns != 0) {
        lineError(msg::cmpnt::DuplicateSeriesPinMapping);
        component.seriesPins.clear();
    }
    const Words words(text);
    if (!readHeader(words, kSeriesPinHeader, component.seriesPinColumns))
        return;
    // Counting stops at three words, so a fourth still yields a legal 4 columns and has to be
    // found by the word count.
    if (words.size() > kSeriesPinHeader.countedWords)
        lineError(msg::cmpnt::HeaderAfterFunctionGroup);
    checkColumnCount(kSeriesPinHeader, component.seriesPinColumns, 3, 4);
}
