// The identification lines that the library carries.
#pragma once

#include <iosfwd>

namespace TelvoraCodeGen {

/// Prints the six lines to standard output, and returns that stream. In the shared library it is
/// the std::cout of the library's own C++ runtime, which writes through the C library's stdout, as
/// the host's does: a host may write text and numbers to it, and flush it, and its lines keep
/// their order with the host's while the host's stream stays synchronized with stdio. It is not
/// the host's std::cout: what the host sets on that does not reach it, and it must not be given a
/// locale or a buffer of the host's.
std::ostream& version();

} // namespace TelvoraCodeGen
