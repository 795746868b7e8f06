// The checks at the end of a board: its pins, its paths and its map must agree.
#pragma once

#include "IbisParser/board/ebdmdl.h"

inline namespace ibis {

/// There are as many pins as declared, and each signal pin lies on a path exactly once.
void checkBoardPins(const EBDMDL& board);

/// The paths use only listed pins and mapped reference designators, and end at an NC.
void checkBoardPaths(const EBDMDL& board);

} // namespace ibis
