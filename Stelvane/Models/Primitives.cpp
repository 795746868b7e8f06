// The instances of the primitive blocks that the library exports, however much of them the
// transmitter inlines.

#include "Stelvane/Models/Add.h"
#include "Stelvane/Models/ConstUnTimed.h"
#include "Stelvane/Models/Fork.h"
#include "Stelvane/Models/Mux.h"
#include "Stelvane/Models/TypeConverter.h"

namespace Telvora {

template class Fork<CircularBuffer<int>>;
template class Fork<CircularBuffer<double>>;
template class Add<double>;
template class Mux<CircularBuffer<double>>;
template class ConstUnTimedBase<double, CircularBuffer<double>>;
template class ConstUnTimed<double>;
template class TypeConverter<CircularBuffer<double>, CircularBuffer<int>, TypeConverterRound>;
template class ScalarToScalar<CircularBuffer<double>, CircularBuffer<int>, TypeConverterRound>;

} // namespace Telvora
