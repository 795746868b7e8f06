// Hands each line to the module that owns the current keyword, and opens and ends the sections.
#pragma once

#include "IbisParser/IbisParser.h"
#include "IbisParser/syntax/keyword.h"

/// The kind of the file being read. Written by the line reader.
extern FILE_TYPE geCurrFileType;

/// The keyword whose lines are being read; NOT_KEY before the first, and after an unknown one.
extern KEYWORD_ID geCurrentKeyword;

/// Whether the current file has had its [End].
extern int gbEndFound;

/// Makes the keyword of a line the current one, by the number that it has after `previous`.
/// 1, or 0 after a message; the current keyword is then NOT_KEY.
int s_getKeyword(const char* line, KEYWORD_ID previous, std::span<const KeywordRow> table);

inline namespace ibis {

/// `text` has neither leading blanks nor a comment. The keywords are those of geFileVersion.
void dispatchLine(LINE_TYPE type, const char* text);

} // namespace ibis
