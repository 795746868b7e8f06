// Opening the files of IBIS, and reading their lines by its character rules.
#pragma once

#include "IbisParser/IbisParser.h"
#include "IbisParser/common/position.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

/// The folder of the last file opened by a path with one, ending in the separator; empty before.
/// Names found inside a file are opened there.
extern char gsFilePath_ibs[kMaxPath + 1];
extern "C" int gbAllowAnyCharacter;

/// Opens `path` for reading, adding the extension of `type` to a name without one, and copies
/// that name into `name` (kMaxPath + 1 characters). 1, or 0 after a message.
int CMN_OpenFile(const char* path, FILE_TYPE type, std::FILE** stream, char* name);

/// Copies the remembered folder into a buffer of kMaxPath + 1 characters.
void CMN_GetIbsPath(char* buffer);

/// Reads a line with its line feed, dropping what does not fit; null at the end of the input.
/// CR LF is a line feed. Illegal characters are reported and read as blanks.
char* CMN_GetLine(char* buffer, std::size_t size, std::FILE* stream);

/// As CMN_GetLine, into a heap text of `*size` bytes that the caller frees. Also null, after a
/// message, when memory ran out.
char* CMN_GetInfiniteLine(std::size_t* size, std::FILE* stream);

/// The major version 1 to 5 when the file's first keyword is [IBIS Ver], else 0. Adds the lines
/// that it read to `*lineCount`.
int CMN_getIbisVer(const char* path, std::uint64_t* lineCount, FILE_TYPE type);

inline namespace ibis {

struct CloseFile {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

using File = std::unique_ptr<std::FILE, CloseFile>;

/// CMN_OpenFile into an owner; null after a message.
File openFile(const char* path, FILE_TYPE type, char* name = nullptr);

/// The path of a name that was found inside the file being read.
inline std::string pathBesideFile(const char* name)
{
    return std::string(gsFilePath_ibs) + name;
}

/// Looks ahead for a keyword: gives the start of each line from its first non-blank character.
/// Illegal characters are left for the real read to report, with their line numbers.
class LineScanner {
public:
    explicit LineScanner(std::FILE* stream) : stream_(stream) {}

    /// Null at the end of the input.
    const char* next();

private:
    std::FILE* stream_;
    char line_[121]{};
};

} // namespace ibis
