// Hands each line to the module that owns the current keyword, and opens and ends the sections.
#pragma once

#include "IbisParser/IbisParser.h"
#include "IbisParser/syntax/keyword.h"

/// The keyword whose lines are being read; NOT_KEY before the first, and after an unknown one.
extern KEYWORD_ID geCurrentKeyword;

/// Whether the current file has had its [End].
extern int gbEndFound;

inline namespace ibis {

/// `text` has neither leading blanks nor a comment. The keywords are those of geFileVersion.
void dispatchLine(FILE_TYPE fileType, LINE_TYPE type, const char* text);

} // namespace ibis
