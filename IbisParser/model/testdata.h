// [Test Data]: the golden waveforms that a driver must produce into a test load.
#pragma once

#include "IbisParser/model/test_setup.h"

/// Whatever the file does not give is empty. Each list holds at most one waveform.
struct TESTDATA {
    TESTDATA* next = nullptr;
    char name[kMaxTestName + 1]{};
    TestType type = TestType::NotGiven;
    char driverModel[kMaxName + 1]{};
    char driverModelInv[kMaxName + 1]{};
    char testLoad[kMaxTestName + 2]{}; ///< one more than the name of a test load can have
    List<WVFRM> risingNear;
    List<WVFRM> fallingNear;
    List<WVFRM> risingFar;
    List<WVFRM> fallingFar;
    List<WVFRM> diffRisingNear;
    List<WVFRM> diffFallingNear;
    List<WVFRM> diffRisingFar;
    List<WVFRM> diffFallingFar;
};

/// An empty record. 1, or 0 after a program bug.
int TESTDATA_New(Owned<TESTDATA>* data);

/// Opens a record at [Test Data].
void TESTDATA_Init();

/// Reads a line of the open record.
void TESTDATA_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Closes the keyword that was open. Checks and closes the record too, unless `next` is another
/// golden waveform.
void TESTDATA_Fini(KEYWORD_ID next);

void TESTDATA_AddLink(TESTDATA* data, TESTDATA* next);
void TESTDATA_FreeList(TESTDATA* list);

/// 1 when a record has exactly that name. The list may not be empty.
int TESTDATA_NameExists(const char* name, const TESTDATA* list);

/// Checks the drivers and the test load that each record names.
void TESTDATA_TestList(const TESTDATA* list);
