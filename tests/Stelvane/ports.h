// Memory for the ports of a block under test.
#pragma once

#include "Stelvane/CircularBuffer.h"

#include <vector>

/// Makes the vector the ring of the port, and keeps the port's rate.
template <typename T>
void attach(Telvora::CircularBuffer<T>& port, std::vector<T>& memory, std::size_t current = 0)
{
    port.SetBuffer(memory.data(), memory.size(), port.GetRate(), current);
}
