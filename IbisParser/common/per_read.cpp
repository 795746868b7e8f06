/*
 * Chains the PerReadLink objects as they are constructed, and resets their variables along that
 * chain.
 */
#include "IbisParser/common/per_read.h"

#include <utility>

inline namespace ibis {
namespace {

// Constant initialization makes it null before any global constructor links itself.
constinit const PerReadLink* gpFirstLink = nullptr;

} // namespace

// Nothing unlinks an object, so each must live as long as forgetOpenSections may run.
PerReadLink::PerReadLink() noexcept : next_(std::exchange(gpFirstLink, this)) {}

void forgetOpenSections()
{
    for (const PerReadLink* link = gpFirstLink; link; link = link->next_)
        link->forget();
}

} // namespace ibis
