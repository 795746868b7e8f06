// The rows of a component's [Diff Pin] table: the pins that work as differential pairs.
#pragma once

#include "IbisParser/component/pin.h"

/// No value is NA: that entry stands for 0, and as tdelay_max for the typical delay.
struct DIFPIN {
    DIFPIN* next = nullptr;
    int itemCount = 0;
    char pin[kMaxPinName + 1]{};
    char invertingPin[kMaxPinName + 1]{};
    Value vdiff;
    Value delayTyp;
    Value delayMin;
    Value delayMax;
};

/// Reads a line into a new row, which is made even when the line is wrong. 0 when memory ran out.
int DIFPIN_ParseLine(const char* text, unsigned headerColumns, Owned<DIFPIN>* row);

void DIFPIN_LinkDIFPIN(List<DIFPIN>* list, Owned<DIFPIN> row);
void DIFPIN_FreeList(DIFPIN* list);

/// Checks that the rows name pins, unless `pins` is null, and that no two rows share one.
void DIFPIN_TestList(const DIFPIN* rows, const PIN* pins, const char* component);

inline namespace ibis {

/// Finds a row by its pin as well as by its inverting pin.
NameIndex<const DIFPIN> indexByEitherPin(const DIFPIN* rows);

} // namespace ibis
