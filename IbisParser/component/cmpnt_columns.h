// The column headers on the keyword lines of a component's tables.
#pragma once

#include "IbisParser/component/cmpnt.h"

inline namespace ibis {

// Each takes what follows the bracketed keyword, and sets the table's column count.
void readPinHeader(CMPNT& component, const char* text, PinRlcOrder& order);

} // namespace ibis
