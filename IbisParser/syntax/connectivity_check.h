// The way up from the checks of a component to the check of its circuit calls.
#pragma once

#include "IbisParser/common/list.h"

struct CMPNT;
struct EXT_CIR;

inline namespace ibis {

using CircuitIndex = NameIndex<const EXT_CIR>;

} // namespace ibis

/// Wires the circuits that the component calls to its pins and nodes, and reports what floats,
/// what is both analog and digital, and what lacks a driver or a receiver. Changes no record.
void CCALL_checkPortNode(const CMPNT* component, const EXT_CIR* circuits);

/// The same, with one index of the circuits for all components of a file.
void CCALL_checkPortNode(const CMPNT& component, const CircuitIndex& circuits);
