// A [Series MOSFET]: the current through a pass transistor against its gate voltage, at one Vds.
#pragma once

#include "IbisParser/model/crv.h"

struct MDL;

struct SMOS {
    Owned<double> vds; ///< null until given
    Owned<CRV> table;
    SMOS* next = nullptr;
};

/// Appends a block at its keyword line and makes it the current one; the caller then starts its
/// table. 1 and the block, or 0 when memory ran out.
int SMOS_New(const char* line, List<SMOS>* list, SMOS** block);

/// Reads a line of the current block: Vds first, then the rows. Without a block it is dropped.
void SMOS_ReceiveLine(const char* line);

/// Checks and closes the current block when its keyword ends.
void SMOS_Fini(const MDL* model, KEYWORD_ID keyword);

void SMOS_FreeList(SMOS* list);

/// Reports each pair of blocks with the same Vds. The list may not be empty.
void SMOS_TestList(const SMOS* list, const char* model, const char* state);
