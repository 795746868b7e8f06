// A [Begin Board Description]: the pins of a board, the paths that run from them, and the map that
// says which component stands at each reference designator.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/keyword.h"
#include "IbisParser/syntax/limits.h"
#include "IbisParser/syntax/path.h"
#include "IbisParser/syntax/sect.h"

#include <cstdint>

inline namespace ibis {

inline constexpr std::size_t kMaxBoardPinName = 8;
inline constexpr std::size_t kMaxDesignator = 10;

} // namespace ibis

/// A row of the [Pin List].
struct EBDPIN {
    EBDPIN* next = nullptr;
    char name[kMaxBoardPinName + 1]{};
    char signal[kMaxShortName + 1]{};
};

/// A pin of a component on the board: "U1.5".
struct EBDNODE {
    char designator[kMaxDesignator + 1]{};
    char pin[kMaxBoardPinName + 1]{};
};

enum EBDELEM_KIND : int { EBDELEM_FORK = 0, EBDELEM_NODE, EBDELEM_PIN, EBDELEM_SECT, EBDELEM_NC };

/// An element of a path. Of the last four fields, all but that of its kind are null.
struct EBDELEM {
    EBDELEM* next = nullptr;
    EBDELEM_KIND kind = EBDELEM_FORK;
    EBDELEM* branch = nullptr; ///< null too while the fork is empty
    Owned<EBDNODE> node;
    Owned<char> pin;
    Owned<SECT> section;
};

/// A [Path Description].
struct EBDPATH {
    EBDPATH* next = nullptr;
    char name[kMaxName + 1]{};
    Path<EBDELEM> elements;
};

/// A row of the [Reference Designator Map]. It is followed only when both its parts are valid.
struct EBDREFDSM {
    EBDREFDSM* next = nullptr;
    char name[kMaxDesignator + 1]{}; ///< the reference designator
    char fileName[kMaxFileName + 1]{};
    char component[kMaxName + 1]{};
    int fileIsValid = 0;
    int componentIsValid = 0;
};

struct EBDMDL {
    EBDMDL* next = nullptr;
    char name[kMaxName + 1]{};
    char manufacturer[kMaxName + 1]{};
    std::uint32_t Number_of_Pins = 0; ///< as declared: it limits the pins, and sizes nothing
    Owned<NamedList<EBDPIN>> pins;    ///< null until a pin has a [Number Of Pins] before it
    NamedList<EBDPATH> paths;
    NamedList<EBDREFDSM> map; ///< newest first
};

/// Opens a board at [Begin Board Description].
void EBDMDL_Init();

/// Reads a line of the open board. 0 for a line that has no place there, else 1.
int EBDMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Checks and closes the board, unless `next` still belongs to it.
void EBDMDL_Fini(KEYWORD_ID next);

void EBDMDL_AddLink(EBDMDL* board, EBDMDL* next);

/// Moves `*list` to its last board. 0 for an empty list.
int EBDMDL_GetLastLink(EBDMDL** list);

/// 1 and, unless `board` is null, the first board of exactly that name; else 0. The list may not be
/// empty.
int EBDMDL_FindEbdModel(EBDMDL* list, const char* name, EBDMDL** board);

int EBDMDL_FreeList(EBDMDL* list);

/// Reports boards of one name, and follows every node to the pin of its component. Unless
/// `noReferences`, the other files that this takes are read and checked, each once and in a record
/// of its own. The list may not be empty.
void EBDMDL_TestList(EBDMDL* list, int noReferences);
