// The keywords of a model that carry a range on their own line:  [Voltage Range] 3.3 3.0 3.6
#pragma once

#include "IbisParser/model/mdl.h"

inline namespace ibis {

/// Reads the range of a keyword line into `field`, unless that has one already.
void s_SetKeywordRange(const char* line, const char* name, const MDL& model, Owned<RNG>& field);

/// The temperature, supply, termination and transit time keywords.
bool isRangeKeyword(Key keyword);

/// Reads one of those into the model.
void readRangeKeyword(MDL& model, Key keyword, const char* line);

} // namespace ibis
