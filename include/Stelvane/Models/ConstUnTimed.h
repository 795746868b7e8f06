// A source of a constant, after an optional run of zeros.
#pragma once

#include "Stelvane/CircularBuffer.h"
#include "Stelvane/DFErrorHandler.h"
#include "Stelvane/DFModel.h"

#include <cstddef>
#include <utility>

namespace Telvora {

template <typename Parameter, typename Port>
class ConstUnTimedBase : public DFModel {
public:
    Port output;
    Parameter Value{};            ///< May change between firings.
    int m_iInitialDelay = 0;      ///< Firings that give zero before the first Value.
    std::size_t iSampleCount = 0; ///< Firings since Initialize.

    bool Initialize() override
    {
        iSampleCount = 0;
        return UpdateDynamicParameters();
    }

    bool Run() override
    {
        if (std::cmp_less(iSampleCount, m_iInitialDelay))
            SetOutputToZero();
        else
            output[0] = Value;
        ++iSampleCount;
        return true;
    }

    bool UpdateDynamicParameters() override
    {
        if (m_iInitialDelay < 0) {
            DFErrorHandler::PostError(this, "InitialDelay must be >= 0");
            return false;
        }
        return true;
    }

    virtual void SetOutputToZero() = 0;
};

template <typename T>
class ConstUnTimed : public ConstUnTimedBase<T, CircularBuffer<T>> {
public:
    void SetOutputToZero() override { this->output[0] = T{}; }
};

} // namespace Telvora
