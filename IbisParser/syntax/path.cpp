/*
 * Compares a name with three suspicious patterns, each on its own, so one name can draw several
 * warnings.
 */
#include "IbisParser/syntax/path.h"

#include "IbisParser/common/errlog.h"

#include <algorithm>
#include <string>

void ibis::checkPathName(std::string_view name, const PathNameMessages& messages)
{
    // Only a whole name in exactly this case counts: `Len` is reported, `len` is not.
    static constexpr std::string_view kPathWords[] = {"Len", "Fork", "Endfork", "C", "R", "L"};
    if (name.find('=') != std::string_view::npos)
        lineWarning(messages.equalsSign, std::string(name));
    if (name.find('/') != std::string_view::npos)
        lineWarning(messages.slash, std::string(name));
    if (std::ranges::count(kPathWords, name) != 0)
        lineWarning(messages.pathWord, std::string(name));
}
