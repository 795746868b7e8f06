// The column headers on the keyword lines of a component's tables.
#pragma once

#include "IbisParser/component/cmpnt.h"

inline namespace ibis {

// Each takes what follows the bracketed keyword, and sets the table's column count.
void readPinHeader(CMPNT& component, const char* text, PinRlcOrder& order);
void readPinMappingHeader(CMPNT& component, const char* text);
void readDiffPinHeader(CMPNT& component, const char* text);

/// A second header drops the rows that were read under the first.
void readSeriesPinHeader(CMPNT& component, const char* text);

} // namespace ibis
