#include "IbisParser/component/cmpnt_columns.h"

#include "IbisParser/syntax/shapes.h"

namespace {

struct Header {
    const char* table;
    const char* countLabel;
    std::span<const char* const> words;
    int requiredWords;
    int countedWords; ///< further words are ignored
};

constexpr const char* kPinWords[] = {"signal_name", "model_name"};
constexpr Header kPinHeader{"Pin", "Pin", kPinWords, 2, 6};

/// Sets the column count and checks the words. False for a header without any.
bool readHeader(const Words& words, const Header& header, unsigned& columns)
{
    columns = 1 + static_cast<unsigned>(std::min(words.size(), header.countedWords));
    if (words.empty())
        lineError(msg::cmpnt::HeadersMissing, header.table);
    else
        checkColumnWords(words, header.words, header.requiredWords, msg::cmpnt::HeaderMisplaced);
    return !words.empty();
}

void checkColumnCount(const Header& header, unsigned columns, unsigned fewer, unsigned more)
{
    if (columns != fewer && columns != more)
        lineError(msg::cmpnt::WrongColumnCount, header.countLabel, fewer, more, columns);
}

/// R_pin, L_pin and C_pin follow the two names in any order.
void readRlcOrder(const Words& words, PinRlcOrder& order)
{
    bool placed[std::size(kPinRlcColumns)] = {};
    for (int position = 0; position < std::ssize(kPinRlcColumns); ++position) {
        const char* word = words[kPinHeader.requiredWords + position];
        if (!word)
            return;
        const auto* column = std::ranges::find_if(kPinRlcColumns, [word](const PinRlcColumn& row) {
            return sameIgnoringCase(row.name, word);
        });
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
    if (component.pinColumns != 0)
        return lineError(msg::cmpnt::DuplicatePin);
    const Words words(text);
    if (!readHeader(words, kPinHeader, component.pinColumns))
        return;
    readRlcOrder(words, order);
    checkColumnCount(kPinHeader, component.pinColumns, 3, 6);
}
