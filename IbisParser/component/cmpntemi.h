// The block from [Begin EMI Component] to [End EMI Component]: what a component radiates with.
#pragma once

#include "IbisParser/component/pinemi.h"
#include "IbisParser/syntax/keyword.h"

struct CMPNT;

inline namespace ibis {

enum class EmiComponentDomain : int { NotGiven = 0, Analog = 1, Digital = 2, DigitalAnalog = 3 };

} // namespace ibis

/// Whatever the file does not give is null or empty.
struct CMPNTEMI {
    EmiComponentDomain domain = EmiComponentDomain::NotGiven;
    Owned<double> cpd;
    Owned<double> cHeatsinkGnd;
    Owned<double> cHeatsinkFloat;
    NamedList<PINEMI> pins;
    Owned<NamedList<PINDOMAIN>> pinDomains;
};

/// Opens a block in place of what `*emi` held. `text` is what follows the bracketed keyword.
void CMPNTEMI_New(const char* text, Owned<CMPNTEMI>* emi);

/// Reads a line of the block; of a keyword line, what follows the bracketed keyword.
void CMPNTEMI_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text,
                          Owned<CMPNTEMI>* emi);

/// Checks and closes the block, unless `next` is one of its tables.
void CMPNTEMI_Fini(KEYWORD_ID next);

/// 1 while a block is open.
int CMPNTEMI_InProgress();

int CMPNTEMI_Free(CMPNTEMI* emi);

/// Checks the two tables against each other and against the pins of the component.
void CMPNTEMI_Test(const CMPNT* component, const CMPNTEMI* emi);
