// The [Package] values of a component: what every pin has unless it gives its own.
#pragma once

#include "IbisParser/syntax/rng.h"

/// Each range is null until its line is read.
struct PKG {
    Owned<RNG> resistance;  ///< R_pkg
    Owned<RNG> inductance;  ///< L_pkg
    Owned<RNG> capacitance; ///< C_pkg
};

/// Empty package values. 1, or 0 after a message.
int PKG_New(Owned<PKG>* package);

/// Reads a line "R_pkg typ min max".
void PKG_ReceiveLine(PKG* package, const char* text);

/// Reports each of the three values that is missing when the component ends.
void PKG_Test(const PKG* package, const char* component);

void PKG_Free(PKG* package);
