#include "IbisParser/board/ebdmdl.h"

#include "IbisParser/board/ebdmdl_checks.h"
#include "IbisParser/board/ebdmdl_path.h"
#include "IbisParser/board/ebdmdl_rows.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

/// The keywords that the open board has had.
struct Found {
    bool numberOfPins, pinList, map, end;
};

EBDMDL* gpEbdMdl = nullptr;
Found gFound{};
Key eCurrentKeyword = Key::NOT_KEY;
EBDPATH* gpCurrEbdPath = nullptr;
PathBuilder<EBDELEM> gBuilder;
const PerRead perRead{gpEbdMdl, gFound, eCurrentKeyword, gpCurrEbdPath, gBuilder};

constexpr CountMessages kNumberOfPins{
    .blank = msg::ebdmdl::BlankPinCount,
    .duplicate = msg::ebdmdl::PinCountAlreadySet,
    .suspicious = msg::ebdmdl::SuspiciousPinCount,
    .unreadable = msg::ebdmdl::BadPinCount,
    .zero = msg::ebdmdl::ZeroPinCount,
};

constexpr SingleKeywordMessages kSingleKeyword{
    .duplicate = msg::ebdmdl::DuplicateKeyword,
    .extraText = msg::ebdmdl::TextAfterKeyword,
};

void readPinListHeader(const char* text)
{
    if (std::exchange(gFound.pinList, true))
        return lineError(msg::ebdmdl::DuplicatePinList);

    const std::string_view header = nextWord(text);
    if (header.empty())
        lineError(msg::ebdmdl::HeaderMissing);
    else if (!sameIgnoringCase(header, "signal_name"))
        lineError(msg::ebdmdl::WrongHeader);
    else if (!nextWord(text).empty())
        lineError(msg::ebdmdl::TextAfterHeader);
}

void endPath()
{
    if (gBuilder.dropOpenForks())
        lineError(msg::ebdmdl::ForksOpen);
    gBuilder.restart();
    gpCurrEbdPath = nullptr;
}

void openPath(EBDMDL& board, const char* name)
{
    endPath();
    Owned<EBDPATH> path = create<EBDPATH>();
    if (!path)
        return lineError(msg::ebdmdl::CannotCreatePath);
    CMN_SetStr(path->name, name, kMaxName, "Path Description");
    CMN_ReservedWordErr(path->name);

    gpCurrEbdPath = &board.paths.append(std::move(path));
    for (int earlier = board.paths.enroll(*gpCurrEbdPath); earlier > 0; --earlier)
        lineError(msg::ebdmdl::DuplicatePath, gpCurrEbdPath->name);
}

bool readKeywordLine(EBDMDL& board, Key keyword, const char* text)
{
    eCurrentKeyword = keyword;
    switch (keyword) {
    case Key::BEGIN_BOARD_DESCRIPTION:
        if (CMN_SetKeywordStr(board.name, text, kMaxName, "Define Ebd Model"))
            CMN_ReservedWordErr(board.name);
        return true;
    case Key::EBDMDL_MANUFACTURER:
        CMN_SetKeywordStr(board.manufacturer, text, kMaxName, "Manufacturer");
        return true;
    case Key::EBDMDL_NUMBER_OF_PINS:
        if (std::exchange(gFound.numberOfPins, true))
            lineError(msg::ebdmdl::SecondPinCount);
        readCount(text, kNumberOfPins, board.Number_of_Pins);
        return true;
    case Key::PIN_LIST:
        readPinListHeader(text);
        return true;
    case Key::PATH_DESCRIPTION:
        openPath(board, text);
        return true;
    case Key::REFERENCE_DESIGNATOR_MAP:
        readSingleKeyword(text, "Reference_Designator_Map", kSingleKeyword, gFound.map);
        return true;
    case Key::END_BOARD_DESCRIPTION:
        readSingleKeyword(text, "End_Board_Description", kSingleKeyword, gFound.end);
        return true;
    default:
        lineBug(msg::ebdmdl::IllegalKeyword, here());
        return false;
    }
}

bool readDataLine(EBDMDL& board, const char* text)
{
    switch (eCurrentKeyword) {
    case Key::PIN_LIST:
        readBoardPin(board, text);
        return true;
    case Key::PATH_DESCRIPTION:
        if (gpCurrEbdPath)
            readPathLine(*gpCurrEbdPath, gBuilder, text);
        return true;
    case Key::REFERENCE_DESIGNATOR_MAP:
        readMapRow(board, text);
        return true;
    default:
        lineError(msg::ebdmdl::OrphanData);
        return false;
    }
}

void endBoard(const EBDMDL& board)
{
    if (!*board.name)
        error(msg::ebdmdl::NameMissing);
    if (!*board.manufacturer)
        error(msg::ebdmdl::KeywordMissing, "Manufacturer", board.name);
    if (board.Number_of_Pins == 0)
        error(msg::ebdmdl::PinCountMissing, board.name);
    if (!gFound.pinList)
        error(msg::ebdmdl::PinListMissing);
    else if (board.Number_of_Pins != 0)
        checkBoardPins(board);
    endPath();
    checkBoardPaths(board);
    if (!gFound.end)
        error(msg::ebdmdl::EndMissing);
}

} // namespace

void EBDMDL_Init()
{
    if (!gpIbis)
        return lineBug(msg::ebdmdl::NoIbis, here());
    Owned<EBDMDL> board = create<EBDMDL>();
    gpEbdMdl = board ? IBIS_AddEbdMdl(gpIbis, std::move(board)) : nullptr;
    if (!gpEbdMdl)
        lineError(msg::ebdmdl::CannotCreate);
    gFound = {};
}

int EBDMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (type != LINE_TYPE::Keyword && type != LINE_TYPE::Data) {
        lineBug(msg::ebdmdl::IllegalLineType, here());
        return 0;
    }
    if (!gpEbdMdl) {
        reportOrphan(type, {msg::ebdmdl::OrphanKeyword, msg::ebdmdl::OrphanData});
        return 0;
    }
    return type == LINE_TYPE::Keyword ? readKeywordLine(*gpEbdMdl, keyword, afterKeyword(text))
                                      : readDataLine(*gpEbdMdl, text);
}

void EBDMDL_Fini(KEYWORD_ID next)
{
    if (gpEbdMdl && !isBetween(next, Key::EBDMDL_MANUFACTURER, Key::END_BOARD_DESCRIPTION))
        endBoard(*std::exchange(gpEbdMdl, nullptr));
}

void EBDMDL_AddLink(EBDMDL* board, EBDMDL* next)
{
    require(board);
    board->next = next;
}

int EBDMDL_GetLastLink(EBDMDL** list)
{
    require(list);
    return moveToLast(list);
}

int EBDMDL_FindEbdModel(EBDMDL* list, const char* name, EBDMDL** board)
{
    require(list && name);
    EBDMDL* found = findByName(list, name);
    if (found && board)
        *board = found;
    return found != nullptr;
}

int EBDMDL_FreeList(EBDMDL* list)
{
    destroyChain(list);
    return 1;
}
