#include "IbisParser/board/ebdmdl_path.h"

#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

constexpr PathNameMessages kPinName{
    .equalsSign = msg::ebdmdl::EqualsInPin,
    .slash = msg::ebdmdl::SlashInPin,
    .pathWord = msg::ebdmdl::PathWordAsPin,
};

constexpr PathNameMessages kDesignator{
    .equalsSign = msg::ebdmdl::EqualsInNode,
    .slash = msg::ebdmdl::SlashInNode,
    .pathWord = msg::ebdmdl::PathWordAsNode,
};

void storeNode(EBDNODE& node, std::string_view word)
{
    const std::size_t period = word.find('.');
    const std::string_view designator = word.substr(0, period);
    const std::string_view pin = period == word.npos ? "" : word.substr(period + 1);
    if (period == word.npos)
        lineError(msg::ebdmdl::NodeWithoutPeriod);
    if (designator.size() > kMaxDesignator)
        lineError(msg::ebdmdl::NodeDesignatorCut);
    if (pin.size() > kMaxBoardPinName)
        lineError(msg::ebdmdl::NodePinCut);
    checkPathName(designator, kDesignator);

    copyText(node.designator, designator);
    copyText(node.pin, pin);
}

/// Scans one line from left to right. Every step moves the cursor on.
class PathLine {
public:
    PathLine(EBDPATH& path, PathBuilder<EBDELEM>& builder, const char* text)
        : path_(path.elements), builder_(builder), cursor_(text)
    {
    }

    void read()
    {
        while (*(cursor_ = skipBlanks(cursor_))) {
            if (*cursor_ == '/' || *cursor_ == '=')
                lineError(*cursor_++ == '/' ? msg::ebdmdl::StraySlash : msg::ebdmdl::StrayEquals);
            else
                readElement(nextWord(cursor_, '='));
        }
    }

private:
    void readElement(std::string_view word)
    {
        if (word == "Len")
            readSection(word.data());
        else if (word == "NC")
            readNoConnect();
        else if (word == "Fork")
            readFork();
        else if (word == "Endfork")
            readEndfork();
        else if (word == "Pin")
            readPin(nextWord(cursor_));
        else if (word == "Node")
            readNode(nextWord(cursor_));
        else
            lineError(msg::ebdmdl::UnknownToken, std::string(word));
    }

    void readSection(const char* start)
    {
        if (isOrphan(msg::ebdmdl::OrphanSection)) {
            cursor_ += std::strlen(cursor_);
            return;
        }
        Owned<SECT> section;
        SECT_ParseSection(start, &section, &cursor_);
        if (!section)
            return;
        if (Owned<EBDELEM> element = newElement(EBDELEM_SECT, msg::ebdmdl::CannotCreateElement)) {
            element->section = std::move(section);
            builder_.attach(path_, std::move(element));
        }
    }

    void readNoConnect()
    {
        if (isOrphan(msg::ebdmdl::OrphanNoConnect))
            return;
        if (Owned<EBDELEM> element = newElement(EBDELEM_NC, msg::ebdmdl::CannotCreateElement))
            builder_.attach(path_, std::move(element));
    }

    void readFork()
    {
        if (isOrphan(msg::ebdmdl::OrphanFork))
            return;
        if (Owned<EBDELEM> fork = newElement(EBDELEM_FORK, msg::ebdmdl::CannotCreateElement))
            builder_.openFork(path_, std::move(fork));
    }

    void readEndfork()
    {
        if (isOrphan(msg::ebdmdl::OrphanEndfork))
            return;
        const EBDELEM* fork = builder_.closeFork();
        if (!fork)
            lineError(msg::ebdmdl::EndforkWithoutFork);
        else if (!fork->branch)
            lineError(msg::ebdmdl::EmptyFork);
    }

    void readPin(std::string_view name)
    {
        if (name.empty())
            return lineError(msg::ebdmdl::PathPinMissing);
        if (name.size() > kMaxBoardPinName)
            lineError(msg::ebdmdl::PathPinCut);
        checkPathName(name, kPinName);

        Owned<EBDELEM> element = newElement(EBDELEM_PIN, msg::ebdmdl::CannotCreateTerminal);
        if (!element)
            return;
        element->pin.reset(CMN_StrMakeN(name.data(), std::min(name.size(), kMaxBoardPinName)));
        if (!element->pin)
            return breakPath(msg::ebdmdl::CannotStorePin);
        builder_.attach(path_, std::move(element));
    }

    void readNode(std::string_view word)
    {
        if (word.empty())
            return lineError(msg::ebdmdl::NodeMissing);
        if (isOrphan(msg::ebdmdl::OrphanNode))
            return;

        Owned<EBDELEM> element = newElement(EBDELEM_NODE, msg::ebdmdl::CannotCreateTerminal);
        if (!element)
            return;
        element->node = create<EBDNODE>();
        if (!element->node)
            return breakPath(msg::ebdmdl::CannotStoreNode);
        storeNode(*element->node, word);
        builder_.attach(path_, std::move(element));
    }

    /// Only a Pin may start a path.
    bool isOrphan(Message<> orphan) const
    {
        if (!builder_.current())
            lineError(orphan);
        return !builder_.current();
    }

    /// Null after `noMemory`.
    Owned<EBDELEM> newElement(EBDELEM_KIND kind, Message<> noMemory)
    {
        Owned<EBDELEM> element = create<EBDELEM>();
        if (element)
            element->kind = kind;
        else
            breakPath(noMemory);
        return element;
    }

    /// What follows a lost element is not joined to what came before it.
    void breakPath(Message<> noMemory)
    {
        lineError(noMemory);
        builder_.restart();
    }

    Path<EBDELEM>& path_;
    PathBuilder<EBDELEM>& builder_;
    const char* cursor_;
};

} // namespace

void ibis::readPathLine(EBDPATH& path, PathBuilder<EBDELEM>& builder, const char* text)
{
    PathLine(path, builder, text).read();
}
