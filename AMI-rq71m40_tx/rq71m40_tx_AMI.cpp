/*
 * Drives the transmitter model over a matrix of impulse responses, from a C interface. AMI_Init
 * builds a container, derives the model's settings from its arguments and the parameter string,
 * and has a ColumnDriver replace each column with its filtered samples. Failures are noted in the
 * container's message along the way. The container then passes to the caller as the memory handle,
 * and AMI_Close deletes it.
 */
#include "AMI-rq71m40_tx/rq71m40_tx_AMI.h"

#include "AMI-rq71m40_tx/rq71m40_tx.h"
#include "Stelvane/DFErrorHandler.h"
#include "Stelvane/Models/AMI/AmiParamParser.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <span>
#include <string>

/// What the memory handle points at.
struct AMIContainer {
    rq71m40_tx cStelvaneModel;
    // AMI_Init hands out a pointer into this text, so it must not change once that has happened.
    std::string sMessage;
};

namespace {

/// The nearest whole number; the most negative one when there is none in 32 bits.
double samplesPerBit(double bitTime, double sampleInterval)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // Adding a half before the cut rounds to the nearest: 92.6 ps over 5.8 ps is about 15.97,
    // which becomes 16.47 and then 16.
    const double whole = std::trunc(bitTime / sampleInterval + 0.5);
    // A NaN or an infinity, as from a zero interval, fails the comparison. The negative value
    // returned instead is refused later by the model's Setup, whose lowest limit is 1.
    return whole >= Limits::min() && whole <= Limits::max() ? whole : Limits::min();
}

void readParameters(AMIContainer& container, const char* parameters)
{
    const Telvora::AMI::ParamParser parser(parameters);
    // Each name is looked up with the model's prefix, as in "rq71m40_tx.emphasis", and each
    // failure adds its own sentence.
    const auto read = [&](const std::string& name, double& value) {
        if (!parser.GetValue(value, ("rq71m40_tx." + name).c_str()))
            container.sMessage +=
                "The IBIS-AMI model, rq71m40_tx, is unable to initialize the parameter " + name +
                " from the AMI_Init arguments.  The model will use the default setting. ";
    };
    read("emphasis", container.cStelvaneModel.emphasis);
    read("Vreg", container.cStelvaneModel.Vreg);
    read("corner", container.cStelvaneModel.corner);
}

/// Lends the model's ports their memory for as long as it drives the model.
class ColumnDriver {
public:
    explicit ColumnDriver(AMIContainer& container)
        : model_(container.cStelvaneModel), message_(container.sMessage)
    {
        model_.Port_1.SetBuffer(&input_, 1, 1, 0);
        model_.Port_2.SetBuffer(&output_, 1, 1, 0);
        model_.Port_3.SetBuffer(&equalized_, 1, 1, 0);
    }

    // The ports point at this object's own members, which a copy would not take over.
    ColumnDriver(const ColumnDriver&) = delete;
    ColumnDriver& operator=(const ColumnDriver&) = delete;

    // The model outlives the driver inside the container, so its ports must let go of memory that
    // is about to vanish.
    ~ColumnDriver()
    {
        for (rq71m40_tx::Signal* port : {&model_.Port_1, &model_.Port_2, &model_.Port_3})
            port->SetBuffer(nullptr, 0, 1, 0);
    }

    /// Each column has a whole life cycle of the model, so that none hears the tail of another.
    bool filter(std::span<double> column)
    {
        // The chain stops at the first failing step, but Finalize below runs regardless and leaves
        // the model ready for the next column.
        const bool filtered = check(model_.Setup(), "Setup") &&
                              check(model_.Initialize(), "Initialize") && check(run(column), "Run");
        const bool finalized = check(model_.Finalize(), "Finalize");
        return filtered && finalized;
    }

private:
    bool run(std::span<double> column)
    {
        // Each sample is read before its result overwrites it. If Run fails, the samples before
        // that point are already filtered and the rest keep their input values.
        for (double& sample : column) {
            input_ = sample;
            if (!model_.Run())
                return false;
            sample = output_;
        }
        return true;
    }

    bool check(bool succeeded, const char* operation)
    {
        if (!succeeded)
            message_ += std::string("Error occurred in rq71m40_tx::") + operation + "(). ";
        return succeeded;
    }

    rq71m40_tx& model_;
    std::string& message_;
    double input_ = 0;
    double output_ = 0;
    double equalized_ = 0;
};

// Columns lie end to end: with 128 rows, column 2 starts at sample 256. The first failure ends the
// loop and leaves later columns untouched.
bool filterColumns(AMIContainer& container, double* matrix, std::size_t rows, std::size_t columns)
{
    ColumnDriver driver(container);
    for (std::size_t column = 0; column < columns; ++column)
        if (!driver.filter({matrix + column * rows, rows}))
            return false;
    return true;
}

long refuse(const char* cause)
{
    Telvora::DFErrorHandler::PostError(nullptr, cause);
    return 0;
}

} // namespace

long AMI_Init(double* impulse_matrix, long row_size, long aggressors, double sample_interval,
              double bit_time, char* AMI_parameters_in, char** /*AMI_parameters_out*/,
              void** AMI_memory_handle, char** msg)
{
    if (!AMI_memory_handle)
        return refuse("AMI_Init: AMI_memory_handle is null");
    *AMI_memory_handle = nullptr;

    // Sizes rather than longs, which on Windows cannot count the samples of a large matrix.
    const std::size_t rows = row_size > 0 ? static_cast<std::size_t>(row_size) : 0;
    // The through response adds one column, so two aggressors make three. A negative count gives
    // no columns, and the loop then has nothing to do.
    const std::size_t columns = aggressors >= 0 ? static_cast<std::size_t>(aggressors) + 1 : 0;
    if (!impulse_matrix && rows > 0 && columns > 0)
        return refuse("AMI_Init: impulse_matrix is null");

    try {
        // Until it is released to the handle, the container is freed automatically if anything
        // throws.
        auto container = std::make_unique<AMIContainer>();
        container->cStelvaneModel.SamplesPerBit = samplesPerBit(bit_time, sample_interval);
        container->cStelvaneModel.BitTime = bit_time;
        readParameters(*container, AMI_parameters_in);
        const bool succeeded = filterColumns(*container, impulse_matrix, rows, columns);

        // The text stays where it is when the container is released, since only ownership changes
        // hands.
        if (msg && !container->sMessage.empty())
            *msg = container->sMessage.data();
        *AMI_memory_handle = container.release();
        return succeeded ? 1 : 0;
    } catch (const std::exception&) {
        // Only allocations throw, and the simulator may not be C++ at all.
        return refuse("AMI_Init: out of memory");
    }
}

long AMI_Close(void* AMI_memory)
{
    // Deleting a null pointer does nothing, so a handle that AMI_Init left null needs no test.
    delete static_cast<AMIContainer*>(AMI_memory);
    return 1;
}
