// A block that sums its inputs, in the order of the bus.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"

namespace Telvora {

template <typename T>
class Add : public DFModel {
public:
    CircularBufferBusT<CircularBuffer<T>> input;
    CircularBuffer<T> output;

    bool Run() override
    {
        output[0] = T{};
        for (const CircularBuffer<T>& term : input)
            output[0] += term[0];
        return true;
    }
};

} // namespace Telvora
