// The lines of a [Path Description]:  Pin A1 Len=0.5 L=8n C=3p / Fork Node U1.5 Endfork NC
#pragma once

#include "IbisParser/board/ebdmdl.h"

inline namespace ibis {

/// Adds the elements of one line to the path, at the place that `builder` keeps between lines.
void readPathLine(EBDPATH& path, PathBuilder<EBDELEM>& builder, const char* text);

} // namespace ibis
