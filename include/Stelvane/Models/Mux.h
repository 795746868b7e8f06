// A block that passes on one of its inputs.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFErrorHandler.h"
#include "Stelvane/DFModel.h"

#include <cstddef>
#include <string>

namespace Telvora {

template <typename Buffer>
class Mux : public DFModel {
public:
    CircularBufferBusT<Buffer> input; ///< Size it before Setup.
    Buffer output;
    int control = 0;   ///< The input to pass; the owner writes it before every firing.
    int BlockSize = 1; ///< Items passed per firing.

    bool Setup() override
    {
        if (BlockSize < 1) {
            DFErrorHandler::PostError(this, "BlockSize must be >= 1");
            return false;
        }
        output.SetRate(BlockSize);
        for (Buffer& candidate : input)
            candidate.SetRate(BlockSize);
        return true;
    }

    /// Fails, and leaves the output as it was, when the control names no input.
    bool Run() override
    {
        if (control < 0 || static_cast<std::size_t>(control) >= input.GetSize()) {
            PostControlOutOfRange();
            return false;
        }
        input[control].Copy(0, &output, 0, BlockSize);
        return true;
    }

private:
    void PostControlOutOfRange()
    {
        const std::size_t inputs = input.GetSize();
        std::string text = "Control input signal value is equal to " + std::to_string(control);
        text += inputs > 1 ? ".  There are " : ".  There is ";
        text += std::to_string(inputs) + (inputs > 1 ? " inputs" : " input");
        text += " connected.  The valid control input range is [0,";
        text += std::to_string(inputs - 1) + "].";
        DFErrorHandler::PostError(this, text.c_str());
    }
};

} // namespace Telvora
