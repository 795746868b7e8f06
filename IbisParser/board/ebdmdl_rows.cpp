#include "IbisParser/board/ebdmdl_rows.h"

#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

constexpr FileNameMessages kFileName{
    .upperCase = msg::ebdmdl::UpperCaseInFileName,
    .illegalCharacter = msg::ebdmdl::IllegalCharacterInFileName,
    .secondPeriod = msg::ebdmdl::SecondPeriod,
};

/// A new row at the end of the [Pin List]; null after a message.
EBDPIN* appendPin(EBDMDL& board)
{
    const auto refuse = [](Message<> reason) {
        lineError(reason);
        return nullptr;
    };
    if (board.Number_of_Pins == 0)
        return refuse(msg::ebdmdl::PinWithoutCount);
    if (!board.pins)
        board.pins = create<NamedList<EBDPIN>>();
    if (!board.pins)
        return refuse(msg::ebdmdl::CannotCreatePinList);
    if (board.pins->size() == board.Number_of_Pins)
        return refuse(msg::ebdmdl::TooManyPins);
    Owned<EBDPIN> pin = create<EBDPIN>();
    return pin ? &board.pins->append(std::move(pin)) : refuse(msg::ebdmdl::CannotCreatePin);
}

/// Stores a column of a map row, cut to `limit`. False when the row ends before it.
template <std::size_t N>
bool storeColumn(char (&field)[N], std::string_view text, std::size_t limit, Message<> missing,
                 Message<"%s"> tooLong)
{
    if (text.empty())
        lineError(missing);
    else if (text.size() > limit)
        lineError(tooLong, std::string(text));
    copyText(field, text, limit);
    return !text.empty();
}

/// The characters leave no room for a folder, so a valid name opens only a file beside this one.
bool checkFileName(const char* name)
{
    const char* extension = std::strrchr(name, '.');
    const bool isKnown = extension && (sameText(extension, ".ibs") || sameText(extension, ".ebd"));
    if (!extension)
        lineError(msg::ebdmdl::ExtensionMissing, name);
    else if (!isKnown)
        lineError(msg::ebdmdl::UnknownExtension, extension);
    return checkFileNameCharacters(name, kFileName) && isKnown;
}

} // namespace

void ibis::readBoardPin(EBDMDL& board, const char* text)
{
    const std::string_view name = nextWord(text);
    if (name.empty())
        return lineError(msg::ebdmdl::PinNameMissing);
    if (name.size() > kMaxBoardPinName)
        lineError(msg::ebdmdl::PinNameCut);

    EBDPIN* pin = appendPin(board);
    if (!pin)
        return;
    copyText(pin->name, name);
    if (board.pins->enroll(*pin) > 0)
        lineError(msg::ebdmdl::DuplicatePin, pin->name);

    const std::string_view signal = nextWord(text);
    if (signal.empty())
        lineError(msg::ebdmdl::SignalMissing);
    else if (signal.size() > kMaxShortName)
        lineError(msg::ebdmdl::SignalCut);
    copyText(pin->signal, signal);
    if (!nextWord(text).empty())
        lineError(msg::ebdmdl::TextAfterSignal);
}

void ibis::readMapRow(EBDMDL& board, const char* text)
{
    Owned<EBDREFDSM> created = create<EBDREFDSM>();
    if (!created)
        return lineError(msg::ebdmdl::CannotCreateMapRow);
    EBDREFDSM& row = board.map.prepend(std::move(created));

    if (!storeColumn(row.name, nextWord(text), kMaxDesignator, msg::ebdmdl::DesignatorMissing,
                     msg::ebdmdl::DesignatorCut))
        return;
    for (int others = board.map.enroll(row); others > 0; --others)
        lineError(msg::ebdmdl::DuplicateDesignator, row.name);

    if (!storeColumn(row.fileName, nextWord(text), fileNameLimit(), msg::ebdmdl::FileNameMissing,
                     msg::ebdmdl::FileNameCut))
        return;
    // As stored, since that is the name that would be opened.
    row.fileIsValid = checkFileName(row.fileName);

    // The name of a component may hold blanks.
    row.componentIsValid = storeColumn(row.component, skipBlanks(text), kMaxName,
                                       msg::ebdmdl::ComponentMissing, msg::ebdmdl::ComponentCut);
}
