// The rows of a board's two tables.
#pragma once

#include "IbisParser/board/ebdmdl.h"

inline namespace ibis {

/// [Pin List]:  A1 DQ0
void readBoardPin(EBDMDL& board, const char* text);

/// [Reference Designator Map]:  U1 memory.ibs Memory 8M x 16
/// A row that is wrong stays in the map with what it got.
void readMapRow(EBDMDL& board, const char* text);

} // namespace ibis
