// A [Model Selector]: a group of models that a pin may name in place of a single one.
#pragma once

#include "IbisParser/model/mdl.h"

inline namespace ibis {

/// What the name of a model and its description may take up together.
inline constexpr std::size_t kMaxSelectorLine = 80;

} // namespace ibis

struct MSEL_MODEL {
    MSEL_MODEL* next = nullptr;
    char name[kMaxName + 1]{};
    char description[kMaxSelectorLine + 1]{};
};

struct MSEL {
    MSEL* next = nullptr;
    NamedList<MSEL_MODEL> entries; ///< in file order; the first is the default
    char name[kMaxName + 1]{};
    DifferentialRole differentialRole = DifferentialRole::Unknown;
};

/// Opens a selector at [Model Selector].
void MSEL_Init();

/// Reads its name, or one of its models.
void MSEL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Reports a selector that offers no choice.
void MSEL_Fini();

void MSEL_AddLink(MSEL* selector, MSEL* next);

/// Always 1.
int MSEL_FreeList(MSEL* list);

// Questions about the first selector of exactly that name. The list may be empty.
int MSEL_NameExists(const char* name, const MSEL* list);
MSEL* MSEL_FindMsel(const char* name, MSEL* list);

/// Moves `*selector` to the end of its list. 0 for null, else 1.
int MSEL_GetLastLink(MSEL** selector);

/// Checks the selectors against the models of the file and marks those as used. Each selector
/// takes the differential role of its first model, so the models must have theirs already.
void MSEL_TestList(MSEL* list);
