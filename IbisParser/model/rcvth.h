// The [Receiver Thresholds]: the levels and slew rates at which a receiver is specified.
#pragma once

#include "IbisParser/common/heap_text.h"

struct MDL;

/// Each is null until given.
struct RCVTH {
    Owned<double> vth;
    Owned<double> vthMin;
    Owned<double> vthMax;
    Owned<double> vinhAc;
    Owned<double> vinhDc;
    Owned<double> vinlAc;
    Owned<double> vinlDc;
    Owned<double> thresholdSensitivity;
    HeapText referenceSupply; ///< the supply that Vth follows
    Owned<double> vcrossLow;
    Owned<double> vcrossHigh;
    Owned<double> vdiffAc;
    Owned<double> vdiffDc;
    Owned<double> tslewAc;
    Owned<double> tdiffslewAc;
};

/// Starts the thresholds at their keyword line, in place of any given before. 0 when memory ran
/// out.
int RCVTH_New(const char* line, Owned<RCVTH>* thresholds);

/// Reads a sub-parameter line. `model` is the name of its owner.
void RCVTH_ReceiveLine(const char* line, RCVTH* thresholds, const char* model);

/// Reports a sensitivity without its supply when the keyword ends.
void RCVTH_Fini(const MDL* model);

void RCVTH_Free(RCVTH* thresholds);

/// Warns of the values that each receiver lacks for the way its pins use it. Finding that out also
/// gives every model its differential role, which later checks read.
void RCVTH_Check(MDL* models);

inline namespace ibis {

/// Reports a Reference_supply whose keyword the model does not have, when the model ends.
void checkReferenceSupply(const MDL& model);

} // namespace ibis
