// The [Algorithmic Model] of a model: its code file and its AMI parameter file for each platform.
#pragma once

#include "IbisParser/common/ami.h"
#include "IbisParser/common/list.h"
#include "IbisParser/syntax/limits.h"

struct MDL;

/// One Executable line.
struct ALGMOD {
    ALGMOD* next = nullptr;
    char platform[kMaxFileName + 1]{};
    char compiler[kMaxFileName + 1]{};
    int bits = -1; ///< -1 when unreadable
    char executable[kMaxFileName + 1]{};
    char parameterFile[kMaxFileName + 1]{};
    Owned<_tagTree> tree; ///< of the parameter file, once ALGMOD_Test has read it
};

/// The lines of one section, the newest first.
using ALGMOD_LIST = List<ALGMOD>;

/// Starts the section at its keyword line, in place of one given before. 0 when memory ran out.
int ALGMOD_New(const char* line, Owned<ALGMOD_LIST>* entries);

/// Reads a line "Executable Linux_gcc12_64 model.so model.ami".
void ALGMOD_ReceiveLine(const char* line, ALGMOD_LIST* entries);

/// Checks the word sizes, and that no platform is given twice.
void ALGMOD_Fini(const ALGMOD_LIST* entries);

void ALGMOD_Free(ALGMOD_LIST* entries);

/// Checks that the files of every model lie beside the IBIS file, and reads and checks the
/// parameter files.
void ALGMOD_Test(MDL* models);
