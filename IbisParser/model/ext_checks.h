// The checks of an external model or circuit as a whole, at its end keyword.
#pragma once

#include "IbisParser/model/ext.h"
#include "IbisParser/model/io_type.h"

inline namespace ibis {

void checkExternalModel(const EXT& ext, const char* model, IO_TYPE type);
void checkExternalCircuit(const EXT& ext, const char* circuit);

} // namespace ibis
