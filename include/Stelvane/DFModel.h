// The life cycle that every block of a dataflow network follows.
#pragma once

namespace Telvora {

/// The owner of a block sets its public parameters, calls Setup, gives its ports their memory and
/// calls Initialize, Run once per firing, and Finalize. A block that fails posts the reason through
/// DFErrorHandler and returns false.
class DFModel {
public:
    DFModel() = default;
    // A copy would share the memory of its ports with the original.
    DFModel(const DFModel&) = delete;
    DFModel& operator=(const DFModel&) = delete;

    /// Checks the parameters and fixes the rates of the ports.
    virtual bool Setup() { return true; }
    /// Allocates and clears the state of one run.
    virtual bool Initialize() { return true; }
    /// Fires once: reads the input ports and writes the output ports.
    virtual bool Run() { return true; }
    /// Releases what Initialize allocated.
    virtual bool Finalize() { return true; }
    /// Checks again the parameters that may change during a run.
    virtual bool UpdateDynamicParameters() { return true; }

    virtual ~DFModel() = default;
};

} // namespace Telvora
