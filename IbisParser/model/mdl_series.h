// The keywords from [On] to [Series MOSFET], which fill the series records of a model.
#pragma once

#include "IbisParser/model/mdl.h"

/// The record that the series keywords of the open model fill; null until one of them has come.
extern SINFO* gCurrentSeries;

inline namespace ibis {

/// Reads [On] or [Off].
void openSwitchState(MDL& model, Key keyword, const char* line);

/// Reads one of the keywords from [R Series] to [Rc Series].
void readSeriesElement(MDL& model, Key keyword, const char* line);

// The keyword line, a data line and the end of [Series Current] and [Series MOSFET].
void openSeriesTable(MDL& model, Key keyword, const char* line);
void readSeriesTable(MDL& model, Key keyword, const char* line);
void closeSeriesTable(const MDL& model, Key keyword);

} // namespace ibis
