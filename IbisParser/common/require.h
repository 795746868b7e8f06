// The assertion report, for faults of calling code. No file content may lead here.
#pragma once

#include <source_location>

inline namespace ibis {

/// Writes the place of the failed check to standard output and ends the process.
[[noreturn]] void assertionFailed(std::source_location where);

inline void require(bool condition, std::source_location where = std::source_location::current())
{
    if (!condition) [[unlikely]]
        assertionFailed(where);
}

} // namespace ibis
