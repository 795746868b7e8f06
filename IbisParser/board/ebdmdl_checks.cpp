#include "IbisParser/board/ebdmdl_checks.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/text.h"

namespace {

/// By the name of its signal, a pin is tied to a supply plane without any path.
bool isOnPlane(const EBDPIN& pin)
{
    const std::string_view signal = pin.signal;
    return signal.starts_with("POWER") || signal.starts_with("GND");
}

NameIndex<const EBDELEM> pinsOnPaths(const EBDMDL& board)
{
    NameIndex<const EBDELEM> pins;
    for (const EBDPATH& path : board.paths)
        forEachElement(path.elements.get(), [&pins](const EBDELEM& element) {
            if (element.kind == EBDELEM_PIN)
                pins.add(element.pin.get(), element);
        });
    return pins;
}

void checkUses(const EBDPIN& pin, int uses)
{
    if (isOnPlane(pin)) {
        if (uses > 0)
            warning(msg::ebdmdl::SupplyPinOnPath, pin.name);
    } else if (uses > 1) {
        error(msg::ebdmdl::PinUsedAgain, pin.name, uses);
    } else if (uses == 0 && !isReservedWord(pin.signal)) {
        error(msg::ebdmdl::PinOnNoPath, pin.name);
    }
}

void checkElement(const EBDMDL& board, const EBDPATH& path, const EBDELEM& element)
{
    if (element.kind == EBDELEM_NODE && !board.map.find(element.node->designator))
        error(msg::ebdmdl::UnknownDesignator, element.node->designator, path.name);
    else if (element.kind == EBDELEM_PIN && !(board.pins && board.pins->find(element.pin.get())))
        error(msg::ebdmdl::UnknownPin, element.pin.get(), path.name);
    else if (element.kind == EBDELEM_NC && element.next)
        error(msg::ebdmdl::ElementAfterNoConnect, path.name);
}

} // namespace

void ibis::checkBoardPins(const EBDMDL& board)
{
    if (!board.pins)
        return error(msg::ebdmdl::NoPins);

    const NameIndex<const EBDELEM> used = pinsOnPaths(board);
    for (const EBDPIN& pin : *board.pins)
        checkUses(pin, used.count(pin.name));
    if (board.pins->size() < board.Number_of_Pins)
        error(msg::ebdmdl::TooFewPins, board.Number_of_Pins, board.pins->size());
}

void ibis::checkBoardPaths(const EBDMDL& board)
{
    if (board.paths.empty())
        error(msg::ebdmdl::NoPaths, board.name);
    for (const EBDPATH& path : board.paths) {
        if (!path.elements)
            error(msg::ebdmdl::EmptyPath, path.name);
        forEachElement(path.elements.get(),
                       [&](const EBDELEM& element) { checkElement(board, path, element); });
    }
}
