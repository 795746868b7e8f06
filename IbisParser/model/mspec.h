// The [Model Spec]: a model's thresholds, overshoot limits and timing test load, by corner.
#pragma once

#include "IbisParser/syntax/rng.h"

struct MDL;

/// Each range is null until given.
struct MSPEC {
    bool hasHysteresis = false; ///< all four of its thresholds; known once the keyword has ended
    Owned<RNG> vinh;
    Owned<RNG> vinl;
    Owned<RNG> vinhPlus;
    Owned<RNG> vinhMinus;
    Owned<RNG> vinlPlus;
    Owned<RNG> vinlMinus;
    Owned<RNG> staticOvershootLow;
    Owned<RNG> staticOvershootHigh;
    Owned<RNG> dynamicOvershootLow;
    Owned<RNG> dynamicOvershootHigh;
    Owned<RNG> dynamicOvershootTime;
    Owned<RNG> pulseHigh;
    Owned<RNG> pulseLow;
    Owned<RNG> pulseTime;
    Owned<RNG> vmeas;
    Owned<RNG> vref;
    Owned<RNG> cref;
    Owned<RNG> rref;
    Owned<RNG> rrefDiff;
    Owned<RNG> crefDiff;
    Owned<RNG> vrefRising;
    Owned<RNG> vrefFalling;
    Owned<RNG> crefRising;
    Owned<RNG> crefFalling;
    Owned<RNG> rrefRising;
    Owned<RNG> rrefFalling;
    Owned<RNG> vmeasRising;
    Owned<RNG> vmeasFalling;
    Owned<RNG> overshootAmplitudeHigh;
    Owned<RNG> overshootAmplitudeLow;
    Owned<RNG> overshootAreaHigh;
    Owned<RNG> overshootAreaLow;
};

/// Starts a spec at its keyword line, in place of one given before. 0 when memory ran out.
int MSPEC_New(const char* line, Owned<MSPEC>* spec);

/// Reads a sub-parameter line. `model` is the name of its owner.
void MSPEC_ReceiveLine(const char* line, MSPEC* spec, const char* model);

/// Checks the sub-parameters against each other when the keyword ends.
void MSPEC_Fini(MDL* model);

void MSPEC_Free(MSPEC* spec);
