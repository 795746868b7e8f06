// One column of a table as comma-separated values.

#include "IbisParser/checks/acdc.h"
#include "IbisParser/common/file.h"
#include "IbisParser/common/platform.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Writes the points of one process as lines of voltage and current. The path is built and measured
// before anything is opened, so one that is too long creates no file.
constexpr int kMaxDumpPath = 127;
constexpr const char* kEndings[] = {"_typ.csv", "_min.csv", "_max.csv"};

const char* endingOf(Process process)
{
    for (const Corner corner : kCorners)
        if (kProcesses[corner] == process)
            return kEndings[corner];
    return "";
}

/// A decimal comma would split each number into two columns.
void printWithPoint(std::FILE* stream, const char* format, ...)
{
    // A %e number takes at most 14 characters, as in -1.000000e-308, so a line of two fits easily.
    char line[64];
    std::va_list arguments;
    va_start(arguments, format);
    formatWithPoint(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fputs(line, stream);
}

} // namespace

int DumpCrvCsv(const CRV* curve, Process process, const char* folder, const char* name)
{
    char path[kMaxDumpPath + 1];
    const int length = std::snprintf(path, sizeof path, "%s%s%s", folder, name, endingOf(process));
    // snprintf returns the length that the whole path needs, so 128 or more means it was cut.
    if (length < 0 || length > kMaxDumpPath)
        return EOF;
    File file(CMN_fopen(path, "w"));
    if (!file)
        return EOF;

    for (const RNGP& row : each(firstRowOf(curve)))
        if (Point point; qry_ThisYPoint(&row, process, &point.x, &point.y))
            printWithPoint(file.get(), "%e,%e\n", point.x, point.y);
    // Releasing the stream leaves fclose as its only closer, and a failed last flush still comes
    // back as EOF.
    return std::ferror(file.get()) ? EOF : std::fclose(file.release());
}
