// What lies between the two pins of a Series model, or of a Series_switch in one of its states.
#pragma once

#include "IbisParser/model/smos.h"

/// Whatever the file does not give is null or empty.
struct SINFO {
    Owned<RNG> rSeries;
    Owned<RNG> lSeries;
    Owned<RNG> rlSeries; ///< in series with the inductor
    Owned<RNG> cSeries;
    Owned<RNG> rcSeries; ///< in series with the capacitor, as is the next
    Owned<RNG> lcSeries;
    Owned<CRV> current;
    List<SMOS> mosfets; ///< in file order
};

// `state` is "[On]" or "[Off]", and empty for a Series model.

/// An empty record. 1, or 0 after a program bug.
int SINFO_Alloc(Owned<SINFO>* series);

/// Starts a state at its keyword line, in place of one given before. 0 when memory ran out.
int SINFO_New(const char* line, Owned<SINFO>* series, const char* state);

void SINFO_Free(SINFO* series);

/// Checks that the elements make up a path, when the model ends.
void SINFO_Test(const SINFO* series, const char* model, const char* state);
