// The fence between the C entry points and the standard containers, which throw when memory
// runs out.
#pragma once

#include "IbisParser/common/errlog.h"

#include <exception>

inline namespace ibis {

/// Runs `work`. False, after an error in the log, when memory ran out and ended it early.
template <class Work>
bool guarded(Work work, Place place = Place::current())
{
    try {
        work();
        return true;
    } catch (const std::exception&) {
        error(msg::parse::NoMemory, place);
        return false;
    }
}

} // namespace ibis
