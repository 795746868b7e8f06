// The header that opens every component, package and board description file.
#pragma once

#include "IbisParser/common/position.h"
#include "IbisParser/common/text.h"
#include "IbisParser/syntax/keyword.h"

struct HDR {
    HDR* next = nullptr;
    char version[71]{};
    char fileName[kMaxPath + 1]{};
    char revision[71]{};
    char date[41]{};
    GrowingText source;
    GrowingText notes;
    GrowingText disclaimer;
    GrowingText copyright;
};

/// Opens a header at [IBIS Ver].
void HDR_Init();

/// Reads a line of the header. An accepted [IBIS Ver] sets geFileVersion.
void HDR_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Checks for the required keywords, unless `next` still belongs to the header.
void HDR_Fini(KEYWORD_ID next);

void HDR_AddLink(HDR* header, HDR* next);
void HDR_FreeList(HDR* list);

// 1 and the text, or 0 and null when the header has none.
int HDR_GetIBIS_Ver(const HDR* header, const char** text);
int HDR_GetFile_name(const HDR* header, const char** text);
int HDR_GetFile_Rev(const HDR* header, const char** text);
int HDR_GetDate(const HDR* header, const char** text);
int HDR_GetSource(const HDR* header, const char** text);
int HDR_GetNotes(const HDR* header, const char** text);
int HDR_GetDisclaimer(const HDR* header, const char** text);
int HDR_GetCopyright(const HDR* header, const char** text);
