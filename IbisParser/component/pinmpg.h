// The rows of a component's [Pin Mapping] table: the supply buses that each pin hangs on.
#pragma once

#include "IbisParser/component/pin.h"

inline namespace ibis {

inline constexpr std::size_t kMaxBusName = 15;

/// Empty for a column that the row lacks; "NC" for no connection.
using BusName = char[kMaxBusName + 1];

} // namespace ibis

struct PINMPG {
    PINMPG* next = nullptr;
    int itemCount = 0;
    char name[kMaxPinName + 1]{}; ///< of the pin
    BusName pulldownRef{};
    BusName pullupRef{};
    BusName gndClampRef{};
    BusName powerClampRef{};
    BusName extRef{};
};

/// Reads a line into a new row, which is made even when the line is wrong. 0 when memory ran out.
int PINMPG_ParseLine(const char* text, unsigned headerColumns, Owned<PINMPG>* row);

/// Appends the row, and reports each earlier one for its pin.
void PINMPG_LinkPinMpg(NamedList<PINMPG>* list, Owned<PINMPG> row);

void PINMPG_FreeList(PINMPG* list);

/// Whether exactly that pin has a row. The list may not be empty.
int PINMPG_TestPin(const PINMPG* list, const char* pin);

/// Checks that the rows name pins, and that a POWER or GND pin of the right kind feeds each bus.
/// Without pins there is nothing to check.
void PINMPG_TestList(const PINMPG* rows, const PIN* pins, const char* component);
