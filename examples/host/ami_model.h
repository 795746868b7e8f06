// An IBIS-AMI model as a channel simulator sees it: a library with two functions.
#pragma once

#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"
#include "examples/host/shared_library.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace host {

class AmiModel {
    std::unique_ptr<void, decltype(&closeLibrary)> library_;

    template <typename Function>
    Function* find(const char* name) const
    {
        void* const symbol = findSymbol(library_.get(), name);
        if (!symbol)
            throw std::runtime_error(std::string("the library does not export ") + name);
        return reinterpret_cast<Function*>(symbol);
    }

public:
    struct Result {
        long status;
        std::string message;
    };

    /// Throws std::runtime_error when the file is not an IBIS-AMI model.
    explicit AmiModel(const std::string& path) : library_(openLibrary(path), closeLibrary) {}

    decltype(AMI_Init)* const init = find<decltype(AMI_Init)>("AMI_Init");
    decltype(AMI_Close)* const close = find<decltype(AMI_Close)>("AMI_Close");

    /// Takes `aggressors` + 1 columns of equal length through AMI_Init, and closes the handle.
    Result filter(std::span<double> matrix, long aggressors, double sampleInterval, double bitTime,
                  std::string parameters) const
    {
        char* parametersOut = nullptr;
        void* handle = nullptr;
        char* message = nullptr;
        const long rows = static_cast<long>(matrix.size()) / (aggressors + 1);
        const long status = init(matrix.data(), rows, aggressors, sampleInterval, bitTime,
                                 parameters.data(), &parametersOut, &handle, &message);
        // The message lives only as long as the handle.
        Result result{status, message ? message : ""};
        close(handle);
        return result;
    }
};

} // namespace host
