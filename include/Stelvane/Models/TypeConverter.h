// Blocks that turn a signal of one item type into a signal of another.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFModel.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace Telvora {

/// The conversion policy that rounds halves away from zero.
struct TypeConverterRound {
    template <typename T_INPUT, typename T_OUTPUT>
    static void Assign(const T_INPUT& input, T_OUTPUT& output)
    {
        Round(input, output);
    }

    /// A value beyond the output's range gives the nearest limit, and NaN the lowest, so that
    /// neither can pass for a valid selector.
    template <std::integral T_OUTPUT>
    static void Round(double dInput, T_OUTPUT& output)
    {
        using Limits = std::numeric_limits<T_OUTPUT>;
        const double rounded = dInput < 0 ? std::ceil(dInput - 0.5) : std::floor(dInput + 0.5);
        if (rounded >= static_cast<double>(Limits::max()))
            output = Limits::max();
        else if (rounded > static_cast<double>(Limits::min()))
            output = static_cast<T_OUTPUT>(rounded);
        else
            output = Limits::min();
    }
};

class TypeConverterBase : public DFModel {};

/// The ports of a converter; T_INPUT and T_OUTPUT are buffer types.
template <typename T_INPUT, typename T_OUTPUT, typename T_CONVERT>
class TypeConverter : public TypeConverterBase {
public:
    T_INPUT input;
    T_OUTPUT output;
};

/// Converts one item per firing.
template <typename T_INPUT, typename T_OUTPUT, typename T_CONVERT>
class ScalarToScalar : public TypeConverter<T_INPUT, T_OUTPUT, T_CONVERT> {
public:
    bool Run() override
    {
        T_CONVERT::Assign(this->input[0], this->output[0]);
        return true;
    }
};

} // namespace Telvora
