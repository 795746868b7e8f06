// The check of a component's circuit calls: it builds their net list, then judges each node.
#pragma once

#include "IbisParser/checks/net_list.h"
#include "IbisParser/syntax/connectivity_check.h"

// The texts of its messages. Each lives in a buffer that the next call overwrites.

/// The words for a set of kind bits.
const char* CCALL_etype(PortType kind);

/// A line for each port and converter end on the node that has any of the bits of `mask`.
/// Empty for null.
const char* CCALL_conflicting_ports(const Node* node, PortType mask);
