// A buffer under a resistive load: the checks of acdc.h that need an operating point, on traces.
#pragma once

#include "IbisParser/checks/curve_sum.h"

struct WVFRM;

inline namespace ibis {

/// The combined curves of a model at one process. One that is empty is not checked.
struct DriveCurves {
    Trace pulldown;
    Trace pullup;
};

enum class Edge { Rising, Falling };

/// As acdc_CheckModelProcessWave.
bool checkDcLevels(const MDL& model, Process process, const WVFRM& waveform, Edge edge,
                   const DriveCurves& curves);

/// As acdc_CheckModelProcessTestLoad.
bool checkTestLoad(const MDL& model, Process process, const DriveCurves& curves);

} // namespace ibis
