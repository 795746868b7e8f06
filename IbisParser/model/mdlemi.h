// The section from [Begin EMI Model] to [End EMI Model]: how an EMI tool is to class a model.
#pragma once

#include "IbisParser/common/memory.h"

struct MDL;

/// A value that is not valid counts as not given.
struct MDLEMI {
    enum class Domain : int { NotGiven = 0, Analog = 1, Digital = 2 };
    enum class Type : int { NotGiven = 0, Ferrite = 1, NotAFerrite = 2 };

    Domain domain = Domain::NotGiven;
    Type type = Type::NotGiven; ///< Model_emi_type
};

/// Starts the section at its keyword line, in place of one given before. 0 when memory ran out.
int MDLEMI_New(const char* line, Owned<MDLEMI>* emi);

/// Reads a sub-parameter line. One that names no sub-parameter is passed over.
void MDLEMI_ReceiveLine(const char* line, MDLEMI* emi);

/// Closes the section. Both sub-parameters are optional, so there is nothing to report.
void MDLEMI_Fini(const MDL* model);

void MDLEMI_Free(MDLEMI* emi);
