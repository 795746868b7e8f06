// The AC/DC checks: the I-V tables of a model against its waveforms, its test load and each other.
// They only report. Unless it says otherwise, a check returns 1 when it found nothing, else 0.
//
// The combined pulldown is the current into the pin over the pin voltage while the buffer drives
// low: the [Pulldown] and both clamps. The combined pullup is the same for the high state.
#pragma once

#include "IbisParser/checks/query.h"

struct SUBMDL;
struct WVFRM;

// ---- Models

/// Returns how many models failed; 0 when the gate is off.
int acdc_CheckAllModels(const MDL* models);

int acdc_CheckModel(const MDL* model);

/// Forms the combined curves of one process, and checks the waveforms and the test load on them.
/// Curves that are not monotonic are reported, but do not count.
int acdc_CheckModelProcess(const MDL* model, Process process);

/// Notes each of the model's four tables that is not monotonic by itself. Returns 1.
int acdc_CheckModelProcessCurves(const MDL* model, Process process);

// ---- Loads

/// A waveform must begin and end where its fixture holds the combined curves: within 2 % of its
/// swing, or there is a warning; within 10 %, or there is an error.
int acdc_CheckModelProcessWave(const MDL* model, Process process, const WVFRM* waveform,
                               const CRV* pulldown, const CRV* pullup, int rising);

/// Loaded by Rref to Vref, the two states must lie either side of Vmeas. A curve may be null.
int acdc_CheckModelProcessTestLoad(const MDL* model, Process process, const CRV* pulldown,
                                   const CRV* pullup);

/// 1 and the operating point of a rising curve that a resistor `rt` ties to the voltage `vt`; of
/// several, the one nearest to `hint`. 0 without two points, or with a segment parallel to the
/// load.
int acdc_VI_Given_VIC_VR(const CRV* curve, Process process, double* v, double* i, double vt,
                         double rt, double hint);

/// 1 and the point where y = m1 x + b1 meets y = m2 x + b2; 0 when they are parallel, that is
/// when their slopes are equal.
int acdc_Interesction(double* x, double* y, double m1, double b1, double m2, double b2);

// ---- Currents

/// An ISSO table must give the full drive current at 0 V, and none once the supply has collapsed.
void acdc_checkIsso(const MDL* model, Process process);

/// Neither clamp may carry more than 10 A at 1.5 V beyond its rail.
int acdc_CheckShuntCurrents(const MDL* model);
int acdc_CurrentNotExcessive(const CRV* curve, const char* model, const char* table, double voltage,
                             double limit);

/// A driver that pulls one way only may have no current in the tables for the other way.
int acdc_CheckOpenEndedCurrents(const MDL* model);

/// 1 when any point of any column has a current.
int acdc_CurrentNotZero(const CRV* curve);

// ---- Submodels. What these find does not count as a failure.

/// acdc_CheckSubModelClamps for each process, when the gate is on. Returns 0.
int acdc_CheckAllSubModels(const MDL* models, const SUBMDL* submodels);

/// The clamps of a model and of its dynamic clamps must be monotonic together, both while it drives
/// and while it does not. Returns 1.
int acdc_CheckSubModelClamps(const MDL* models, const SUBMDL* submodels, Process process);

// Note each table of a dynamic clamp that is not monotonic by itself. They return 1.
int acdc_CheckSubModel(const SUBMDL* submodel);
int acdc_CheckSubModelProcess(const SUBMDL* submodel, Process process);

// ---- For plotting

/// Writes one column to `folder` + `name` + "_typ.csv", "_min.csv" or "_max.csv". 0, or EOF when
/// that path has more than 127 characters or cannot be written.
int DumpCrvCsv(const CRV* curve, Process process, const char* folder, const char* name);
