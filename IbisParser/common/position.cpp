/*
 * Holds the one reading position that the process shares, and hands out its line number and file
 * name.
 */
#include "IbisParser/common/position.h"

#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

std::uint64_t gulLineNum = 0;
char gsFileName[kMaxPath + 1] = "";
unsigned geFileVersion = 0;

std::uint64_t PARSE_GetLineNum()
{
    return gulLineNum;
}

char* PARSE_GetFileName(char* buffer)
{
    require(buffer);
    return CMN_strncpy(buffer, gsFileName, kMaxPath);
}
