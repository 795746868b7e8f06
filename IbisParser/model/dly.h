// The four delays of one stage of a [Driver Schedule].
#pragma once

#include "IbisParser/common/memory.h"
#include "IbisParser/common/number.h"

/// From the rising or falling edge to the moment at which the stage turns on or off.
struct DLY {
    Value riseOn;
    Value riseOff;
    Value fallOn;
    Value fallOff;
};

/// Reads four columns into a new record, which is made even when they are wrong. 1 when they are
/// readable and a lawful combination, else 0. `model` is for the messages.
int DLY_ParseDly(const char* text, const char* model, Owned<DLY>* delays);

void DLY_Free(DLY* delays);
