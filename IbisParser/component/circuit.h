// A [Circuit Call]: one instance of an [External Circuit], wired to pins and declared nodes.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/limits.h"

#include <cstdint>

struct EXT_CIR;

inline namespace ibis {

inline constexpr std::size_t kMaxNodeName = 46;

} // namespace ibis

struct CCALL_PORTMAP {
    char name[kMaxName + 1]{};     ///< a port of the circuit
    char node[kMaxNodeName + 1]{}; ///< a pin or a declared node of the component
    CCALL_PORTMAP* next = nullptr;
};

struct CCALL {
    std::uint64_t line = 0;
    char circuit[kMaxName + 1]{};
    char firstPin[kMaxPinName + 1]{}; ///< the reference pins; empty when not given
    char secondPin[kMaxPinName + 1]{};
    NamedList<CCALL_PORTMAP> portMaps; ///< newest first
    CCALL* next = nullptr;
};

/// Reads a line into the call at the head of the list. 0 for a line that is not understood.
int CCALL_ParseLine(const char* text, List<CCALL>* calls);

/// Reports each call whose circuit is not in the list.
void CCALL_checkExtCircuitExist(const CCALL* calls, const EXT_CIR* circuits);

/// A hook without work: calls are judged by CCALL_checkPortNode, after the whole file.
void TestCcallErrors();

inline namespace ibis {

/// Puts a call of `circuit` in front of the list, at [Circuit Call].
void openCircuitCall(List<CCALL>& calls, const char* circuit);

/// CCALL_ParseLine, unless the call is missing because memory ran out at its keyword.
void readCircuitCallLine(List<CCALL>& calls, const char* text);

} // namespace ibis
