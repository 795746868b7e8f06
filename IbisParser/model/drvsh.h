// The [Driver Schedule]: the models that switch as the stages of one driver.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/model/dly.h"
#include "IbisParser/syntax/limits.h"

struct MDL;

struct DRVSH_ENTRY {
    DRVSH_ENTRY* next = nullptr;
    char name[kMaxName + 1]{}; ///< of the scheduled model
    Owned<DLY> delays;
};

struct DRVSH {
    NamedList<DRVSH_ENTRY> entries; ///< the last line first
};

/// Starts a schedule at its keyword line, in place of one given before. 0 when memory ran out.
int DRVSH_New(const char* line, Owned<DRVSH>* schedule);

/// Reads one stage. `model` is the name of the schedule's owner.
void DRVSH_ReceiveLine(const char* line, DRVSH* schedule, const char* model);

/// Reports a schedule of fewer than two stages when the keyword ends.
void DRVSH_Fini(const DRVSH* schedule, const char* model);

void DRVSH_Free(DRVSH* schedule);

/// Checks that every stage is a driver without a schedule of its own, and marks it as referenced.
void DRVSH_Test(MDL* models);
