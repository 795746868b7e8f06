// A [Test Load]: the line, terminations and receiver into which golden waveforms were taken.
#pragma once

#include "IbisParser/model/test_setup.h"

/// Whatever the file does not give is null or empty.
struct TESTLOAD {
    TESTLOAD* next = nullptr;
    char name[kMaxTestName + 1]{};
    TestType type = TestType::NotGiven;
    Owned<double> c1Near;
    Owned<double> rsNear;
    Owned<double> lsNear;
    Owned<double> c2Near;
    Owned<double> rp1Near;
    Owned<double> rp2Near;
    Owned<double> td;
    Owned<double> zo;
    Owned<double> rp1Far;
    Owned<double> rp2Far;
    Owned<double> c2Far;
    Owned<double> lsFar;
    Owned<double> rsFar;
    Owned<double> c1Far;
    Owned<RNG> vTerm1;
    Owned<RNG> vTerm2;
    Owned<double> rDiffNear;
    Owned<double> rDiffFar;
    char receiverModel[kMaxName + 1]{};
    char receiverModelInv[kMaxName + 1]{};
};

/// An empty load. 1, or 0 after a program bug.
int TESTLOAD_New(Owned<TESTLOAD>* load);

/// Opens a load at [Test Load].
void TESTLOAD_Init();

/// Reads a line of the open load.
void TESTLOAD_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Checks and closes the load, whatever comes next.
void TESTLOAD_Fini(KEYWORD_ID next);

void TESTLOAD_AddLink(TESTLOAD* load, TESTLOAD* next);
void TESTLOAD_FreeList(TESTLOAD* list);

/// 1 when a load has exactly that name. The list may not be empty.
int TESTLOAD_NameExists(const char* name, const TESTLOAD* list);

/// Checks the receivers that each load names.
void TESTLOAD_TestList(const TESTLOAD* list);
