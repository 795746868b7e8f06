// The range checks: values of an implausible size, which mostly come from a forgotten scale letter,
// and a few things that a model or a component must have or may not repeat. They only report.
#pragma once

#include "IbisParser/model/ramp.h"

struct CMPNT;
struct MDL;
struct NODE_LIST;
struct PIN;
struct PKG;
struct SUBMDL;

// Each returns how many records failed; 0 when the gate is off.
int chk_CheckAllModels(const MDL* models);
int chk_CheckAllComponents(const CMPNT* components);
int chk_CheckAllSubModels(const SUBMDL* submodels);

// All that follow return 1 when they found nothing, else 0. These three do nothing when the gate is
// off.
int chk_CheckModel(const MDL* model);
int chk_CheckComponent(const CMPNT* component);
int chk_CheckSubModel(const SUBMDL* submodel);

// ---- Components

int chk_CheckPackage(const PKG* package, const char* component);
int chk_CheckPin(const PIN* pin, const char* component);

/// The names of the nodes must differ from each other and from those of the pins.
int chk_CheckNode(const CMPNT* component);

/// Reports each node from `rest` on that has the name of `node`.
int chk_UniqueNode(const CMPNT* component, const NODE_LIST* node, const NODE_LIST* rest);

// ---- Models

/// The die capacitances and the ramp times.
int chk_CheckModelRange(const MDL* model);
int chk_CheckSubModelRange(const SUBMDL* submodel);

/// A driver needs a table for each way that its type pulls, unless it has an [External Model].
int chk_CheckModelCurves(const MDL* model);

/// A [Composite Current] needs the time points of its waveform.
int chk_CheckModelWaves(const MDL* model);

// ---- Values, which may be null

/// Warns of each corner below `low` or above `high`. The message shows its numbers times `scale`.
int chk_RngValIsInRange(const RNG* range, Message<"%s %s %g %g %g"> message, const char* name,
                        double low, double high, double scale);

/// Warns of a minimum above the maximum.
int chk_RngValMinMax(const RNG* range, Message<"%s"> message, const char* name);

/// Warns of each corner that takes more than a millisecond. The message quotes `limit`.
int chk_RampLineIsInRange(const RAMP_RATIO* ratios, const char* edge, const char* name,
                          const char* kind, double limit);
