// The [Ramp] of a model or submodel: how fast its output rises and falls.
#pragma once

#include "IbisParser/syntax/rng.h"

#include <array>

inline namespace ibis {

/// One column, written dV/dt.
struct Ratio {
    double dv = 0;
    double dt = 0;
    VALUE_STATUS status = VALUE_STATUS::Absent;
};

} // namespace ibis

/// By Corner.
using RAMP_RATIO = std::array<Ratio, 3>;

struct RAMP {
    Owned<RAMP_RATIO> rising;  ///< dV/dt_r
    Owned<RAMP_RATIO> falling; ///< dV/dt_f
    double rLoad = 0;
    bool rLoadGiven = false;
};

/// Starts a ramp at its keyword line, in place of one given before. 0 when memory ran out.
int RAMP_New(const char* line, Owned<RAMP>* ramp);

/// Reads a sub-parameter line. `owner` is the name of the model or submodel.
void RAMP_ReceiveLine(const char* line, RAMP* ramp, const char* owner);

/// Reports a missing edge when the keyword ends.
void RAMP_Fini(const RAMP* ramp);

void RAMP_Free(RAMP* ramp);
