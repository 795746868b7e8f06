// A heap that counts its allocations and can refuse them. It takes over operator new, and the
// linker sends it the C allocations of the reader, so its tests are a program of their own.
// The sanitizer build finds whatever a failure leaks.
#pragma once

#include <functional>

/// The allocations to refuse, counted from 0; none to begin with.
struct Refusal {
    int first = 0;
    int last = -1;
};

/// Runs `work`, and returns how many allocations it asked for.
int countAllocations(const std::function<void()>& work, Refusal refusal = {});
