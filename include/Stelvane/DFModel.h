// The life cycle that every block of a dataflow network follows.
#pragma once

namespace Telvora {

/// The owner of a block sets its public parameters, calls Setup, gives its ports their memory and
/// calls Initialize, Run once per firing, and Finalize. A block that fails posts the reason through
/// DFErrorHandler and returns false.
///
/// The shared library carries its own C++ runtime, so a host built as C++20, by any compiler of
/// the x86-64 C++ ABI and with any runtime, may create, run and destroy the blocks that it
/// exports, give their ports memory of its own, and read and write their public members. Two
/// things it may not do:
/// - Replace the global operator new and delete, as AddressSanitizer does, and use the blocks:
///   their memory comes from malloc through the library's own operator new, and is freed in the
///   host's code, and the other way round.
/// - Let an exception of theirs reach its own code: the host's runtime cannot catch one of the
///   library's, and the process ends. Their functions throw only std::bad_alloc, when memory
///   runs out; a host that must go on then calls AMI_Init, which catches it.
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
