// The [Submodel Spec]: the die voltages at which a submodel switches.
#pragma once

#include "IbisParser/syntax/rng.h"

struct SUBMDL;

/// Each is null until given.
struct SMSPEC {
    Owned<RNG> vTriggerRising;  ///< V_trigger_r
    Owned<RNG> vTriggerFalling; ///< V_trigger_f
    Owned<RNG> offDelay;
};

/// Starts a spec at its keyword line, in place of one given before. 0 when memory ran out.
int SMSPEC_New(const char* line, Owned<SMSPEC>* spec);

/// Reads a sub-parameter line. `submodel` is the name of its owner.
void SMSPEC_ReceiveLine(const char* line, SMSPEC* spec, const char* submodel);

/// Reports a spec that is empty when its keyword ends.
void SMSPEC_Fini(const SUBMDL* submodel);

void SMSPEC_Free(SMSPEC* spec);
