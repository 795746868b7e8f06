// A range: the typical, minimum and maximum values that so many lines of IBIS end in.
#pragma once

#include "IbisParser/common/memory.h"
#include "IbisParser/common/message.h"
#include "IbisParser/common/number.h"

#include <cstddef>

inline namespace ibis {

/// Indexes a range, and any array of three that runs typ, min, max.
enum Corner : std::size_t { kTyp, kMin, kMax };

inline constexpr Corner kCorners[] = {kTyp, kMin, kMax};

// The three ways in which messages name a corner.
inline constexpr const char* kCornerWords[] = {"Typical", "Minimum", "Maximum"};
inline constexpr const char* kCornerShortWords[] = {"Typ", "Min", "Max"};
inline constexpr const char* kCornerCapitals[] = {"TYP", "MIN", "MAX"};

} // namespace ibis

struct RNG {
    Value typ;
    Value min;
    Value max;

    Value& operator[](Corner c) { return c == kTyp ? typ : c == kMin ? min : max; }
    const Value& operator[](Corner c) const { return c == kTyp ? typ : c == kMin ? min : max; }
};

/// Reads three columns into a new range, which is made even when they are wrong. 0 when a column
/// is unreadable or memory ran out, else 1. `keyword` is for the messages.
int RNG_ParseRange(const char* text, const char* keyword, Owned<RNG>* range);

void RNG_Free(RNG* range);

inline namespace ibis {

/// RNG_ParseRange for a range whose typical value may not be NA.
void readRange(const char* text, const char* keyword, Message<> typicalIsNA, Owned<RNG>& range);

/// Whether all three are numbers and the typical one lies beyond both others. The minimum may be
/// the larger: it is the value at the weak corner.
bool isTypicalOutside(const RNG& range);

} // namespace ibis
