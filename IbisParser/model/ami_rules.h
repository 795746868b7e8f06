// The rules of IBIS-AMI for a parameter file. Its lines were joined, so no message has a line.
#pragma once

#include "IbisParser/common/ami.h"

/// For a leaf "Format Value x": 1 when x is one number, or one integer; else 0 after an error.
int s_checkNumericValue(const LEAF_STRUCT* leaf, const char* parameter);
int s_checkIntegerValue(const LEAF_STRUCT* leaf, const char* parameter);

inline namespace ibis {

/// Checks that the reserved parameters are described as IBIS-AMI has them, and that the Usage, Type
/// and Format of all others are well formed.
void checkAmiRules(const _tagTree& tree);

} // namespace ibis
