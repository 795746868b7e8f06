// A block that copies one signal to several destinations.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"

namespace Telvora {

template <typename Buffer>
class Fork : public DFModel {
public:
    Buffer input;
    CircularBufferBusT<Buffer> output;

    bool Run() override
    {
        for (Buffer& branch : output)
            branch[0] = input[0];
        return true;
    }
};

} // namespace Telvora
