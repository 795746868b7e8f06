// The names under [Alternate Package Models]: the other packages that a component comes in.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/limits.h"

struct APKG {
    APKG* next = nullptr;
    char name[kMaxName + 1]{};
};

/// Appends the name that the whole line is, even one that is too long or repeated. 1 when it did.
int APKG_ReceiveLine(NamedList<APKG>* list, const char* text);

/// At [End Alternate Package Models]: reports a list that leaves no choice.
void APKG_Fini(const APKG* list);

/// Finds no fault: it is the component's check that looks the names up.
void APKG_TestList(const APKG* list);

int APKG_FreeList(APKG* list);
