/*
 * Reports a failed check, flushing first because abort need not write buffered output.
 */
#include "IbisParser/common/require.h"

#include <cstdio>
#include <cstdlib>

void ibis::assertionFailed(std::source_location where)
{
    std::printf("%s:%d:assertion failed.\n", where.file_name(), static_cast<int>(where.line()));
    std::fflush(stdout);
    std::abort();
}
