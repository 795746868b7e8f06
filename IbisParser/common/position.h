// Where the reader stands: the file, the line and the IBIS version in force.
// A nested read neither saves nor restores any of it.
#pragma once

#include <cstddef>
#include <cstdint>

inline namespace ibis {

/// The longest file name, folder or path; their buffers hold one character more.
inline constexpr std::size_t kMaxPath = 1024;

/// The major versions of [IBIS Ver] that the reader knows; PARSE turns away a file of any other.
inline constexpr int kOldestVersion = 2;
inline constexpr int kNewestVersion = 5;

} // namespace ibis

/// The lines read so far, and so the number of the current line. Written by the line reader.
extern std::uint64_t gulLineNum;

/// The name of the file being read, without its folder. Written by the line reader.
extern char gsFileName[kMaxPath + 1];

/// The major number of [IBIS Ver]; every rule that depends on the version compares it.
extern unsigned geFileVersion;

std::uint64_t PARSE_GetLineNum();

/// Copies the file name into a buffer of kMaxPath + 1 characters and returns the buffer.
char* PARSE_GetFileName(char* buffer);
