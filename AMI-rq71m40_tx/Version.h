// The identification lines that the library carries.
#pragma once

#include <iosfwd>

namespace TelvoraCodeGen {

/// Prints the six lines to standard output, and returns that stream.
std::ostream& version();

} // namespace TelvoraCodeGen
