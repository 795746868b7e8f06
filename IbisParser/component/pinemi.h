// The rows of [Pin EMI] and [Pin Domain EMI]: the clock domain of each pin, and each domain's share
// of the component's power.
#pragma once

#include "IbisParser/component/pin.h"

struct PINEMI {
    PINEMI* next = nullptr;
    char name[kMaxPinName + 1]{}; ///< of the pin
    char domain[kMaxShortName + 1]{};
    Value clockDivider;
};

struct PINDOMAIN {
    char name[kMaxShortName + 1]{};
    Owned<double> percentage;
    PINDOMAIN* next = nullptr;
};

/// Reads a line into a new row, which is made even when the line is wrong. 0 when memory ran out.
int PINEMI_ParseLine(const char* text, Owned<PINEMI>* row);

/// Appends the row, and reports each earlier one for its pin.
void PINEMI_LinkPinEmi(NamedList<PINEMI>* list, Owned<PINEMI> row);

void PINEMI_FreeList(PINEMI* list);

// Questions about the first row of exactly that pin. The list may not be empty.
int PINEMI_PinExists(const PINEMI* list, const char* name);
const PINEMI* PINEMI_FindPin(const PINEMI* list, const char* name);

/// Checks that each domain has a row, and that each row names a signal pin. Any list may be null.
void PINEMI_TestList(const PINEMI* rows, const PINDOMAIN* domains, const PIN* pins,
                     const char* component);
