// The rows of a component's [Series Pin Mapping] table: two pins joined through a series model.
#pragma once

#include "IbisParser/component/pin.h"

struct SSWCH;

struct SPINMPG {
    SPINMPG* next = nullptr;
    int itemCount = 0;
    char firstPin[kMaxPinName + 1]{};
    char secondPin[kMaxPinName + 1]{};
    char model[kMaxName + 1]{};         ///< a model or a selector
    char function[kMaxShortName + 1]{}; ///< function_table_group; empty for none
};

/// Reads a line into a new row, which is made even when the line is wrong. 0 when memory ran out.
int SPINMPG_ParseLine(const char* text, unsigned headerColumns, Owned<SPINMPG>* row);

void SPINMPG_LinkSpinMpg(List<SPINMPG>* list, Owned<SPINMPG> row);
void SPINMPG_FreeList(SPINMPG* list);

/// Checks the pins, the models and the function of each row, and marks a model that it names as
/// used. `pins` and `groups` may be null.
void SPINMPG_TestList(const SPINMPG* rows, const PIN* pins, const char* component,
                      const SSWCH* groups);
