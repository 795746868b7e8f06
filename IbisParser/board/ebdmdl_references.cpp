// Follows the nodes of the boards through their maps, to a pin in this file or in another.

#include "IbisParser/IbisParser.h"
#include "IbisParser/board/ebdmdl.h"
#include "IbisParser/common/errlog.h"
#include "IbisParser/common/file.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/hdr.h"
#include "IbisParser/syntax/ibis_record.h"

#include <cstring>

namespace {

int gbAllowRefTesting = 1;

/// A pin that a node expects in another file.
struct PINREF {
    PINREF* next = nullptr;
    char component[kMaxName + 1]{};
    char board[kMaxName + 1]{}; ///< the one whose path holds the node
    char pin[kMaxBoardPinName + 1]{};
};

struct FILEREF {
    FILEREF* next = nullptr;
    char name[kMaxFileName + 1]{};
    List<PINREF> pins; ///< newest first
};

/// The boards of the current record.
class Boards {
public:
    Boards() : byName_(gpIbis ? gpIbis->boards.head() : nullptr, &EBDMDL::name) {}

    /// `file` is how the messages name their file.
    void checkPin(const char* pin, const char* component, const char* file) const
    {
        const EBDMDL* board = byName_.find(component);
        if (!board || !board->pins)
            error(msg::ebdmdl::ComponentNotFound, component, file);
        else if (!board->pins->find(pin))
            error(msg::ebdmdl::PinNotFound, pin, component, file);
    }

private:
    NameIndex<const EBDMDL> byName_;
};

// ---- In the referenced file, whose record is the current one

void checkPinsOfComponents(const FILEREF& file, const char* path)
{
    const NameIndex<const CMPNT> components(gpIbis->components.head(), &CMPNT::name);
    for (const PINREF& wanted : file.pins) {
        const CMPNT* component = components.find(wanted.component);
        if (std::strlen(wanted.pin) > kMaxPinName)
            error(msg::ebdmdl::PinTooLong, wanted.pin, wanted.component);
        else if (!component)
            error(msg::ebdmdl::ComponentNotFound, wanted.component, path);
        else if (!component->pins.find(wanted.pin))
            error(msg::ebdmdl::PinNotFound, wanted.pin, wanted.component, path);
    }
}

/// Reports each row of the newest board's map that leads back to the calling board.
void checkRecursion(const char* path, const char* callingBoard, const char* callingFile)
{
    if (gpIbis->boards.empty() || !*callingFile)
        return;
    for (const EBDREFDSM& row : gpIbis->boards.head()->map)
        if (sameText(row.fileName, callingFile) && sameText(row.component, callingBoard))
            error(msg::ebdmdl::Recursion, path, callingBoard, callingFile);
}

void checkPinsOfBoards(const FILEREF& file, const char* path, const char* callingFile)
{
    const Boards boards;
    for (const PINREF& wanted : file.pins) {
        if (&wanted == file.pins.head())
            checkRecursion(path, wanted.board, callingFile);
        boards.checkPin(wanted.pin, wanted.component, path);
    }
}

/// INIT ... FINI for a scope. Where INIT fails there is no FINI: it would free the caller's record.
class NestedRecord {
public:
    NestedRecord() : isOpen_(INIT() != 0) {}
    NestedRecord(const NestedRecord&) = delete;
    NestedRecord& operator=(const NestedRecord&) = delete;

    ~NestedRecord()
    {
        if (isOpen_)
            FINI();
    }

    explicit operator bool() const { return isOpen_; }

private:
    bool isOpen_;
};

void checkReferencedFile(const FILEREF& file, const char* callingFile)
{
    const FILE_TYPE type =
        std::string_view(file.name).ends_with(".ibs") ? FILE_TYPE_IBS : FILE_TYPE_EBD;
    const std::string path = pathBesideFile(file.name);
    const NestedRecord record;
    if (!record || !PARSE(path.c_str(), type))
        return;

    // One level deep only, so boards that name each other are not read in a circle.
    TEST(type, 1);
    if (type == FILE_TYPE_IBS)
        checkPinsOfComponents(file, path.c_str());
    else
        checkPinsOfBoards(file, path.c_str(), callingFile);
}

// ---- In the calling file

/// The references of the current record. Each run has its own, so a nested one disturbs nothing.
class References {
public:
    /// Checks the nodes that stay in this file, and remembers the others.
    void follow(const EBDMDL& board)
    {
        if (!header_)
            return;
        for (const EBDPATH& path : board.paths)
            forEachElement(path.elements.get(), [&](const EBDELEM& element) {
                if (element.kind == EBDELEM_NODE)
                    followNode(board, *element.node);
            });
    }

    void checkOtherFiles() const
    {
        for (const FILEREF& file : files_)
            checkReferencedFile(file, header_->fileName);
    }

private:
    void followNode(const EBDMDL& board, const EBDNODE& node)
    {
        EBDREFDSM* row = board.map.find(node.designator);
        if (!row || !row->fileIsValid || !row->componentIsValid)
            return;

        if (!sameText(row->fileName, header_->fileName)) {
            remember(*row, node.pin, board.name);
        } else if (sameText(row->component, board.name)) {
            error(msg::ebdmdl::SelfReference, row->name, row->component);
            row->componentIsValid = 0; // once is enough, however many nodes use the row
        } else {
            boards_.checkPin(node.pin, row->component, header_->fileName);
        }
    }

    void remember(const EBDREFDSM& row, const char* pin, const char* board)
    {
        FILEREF* file = fileNamed(row.fileName);
        if (!file)
            return error(msg::ebdmdl::CannotCreateFileRef);
        Owned<PINREF> wanted = create<PINREF>();
        if (!wanted)
            return error(msg::ebdmdl::CannotCreatePinRef);
        copyText(wanted->component, row.component);
        copyText(wanted->board, board);
        copyText(wanted->pin, pin);
        file->pins.prepend(std::move(wanted));
    }

    /// Adds the file at its first reference. Null when memory ran out.
    FILEREF* fileNamed(const char* name)
    {
        if (FILEREF* known = files_.find(name))
            return known;
        Owned<FILEREF> created = create<FILEREF>();
        if (!created)
            return nullptr;
        FILEREF& file = files_.prepend(std::move(created));
        copyText(file.name, name);
        files_.enroll(file);
        return &file;
    }

    const HDR* header_ = gpIbis ? gpIbis->headers.tail() : nullptr; ///< the one that opens the file
    Boards boards_;
    NamedList<FILEREF> files_; ///< newest first
};

} // namespace

void EBDMDL_TestList(EBDMDL* list, int noReferences)
{
    require(list);
    const NameIndex<const EBDMDL> all(list, &EBDMDL::name);
    NameIndex<const EBDMDL> passed;
    References references;
    for (const EBDMDL& board : each(list)) {
        passed.add(board.name, board);
        for (int later = all.count(board.name) - passed.count(board.name); later > 0; --later)
            error(msg::ebdmdl::DuplicateBoard, board.name);
        if (gbAllowRefTesting)
            references.follow(board);
    }
    if (!noReferences)
        references.checkOtherFiles();
}

int EBDMDL_AllowRefTesting(int flag)
{
    return gbAllowRefTesting = flag != 0;
}
