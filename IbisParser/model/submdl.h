// A [Submodel]: a dynamic clamp, bus hold or fall-back driver that models add to themselves.
#pragma once

#include "IbisParser/model/crv.h"
#include "IbisParser/model/ramp.h"
#include "IbisParser/model/smspec.h"
#include "IbisParser/model/wvfrm.h"
#include "IbisParser/syntax/limits.h"

inline namespace ibis {

enum class SubmodelType : int { NotGiven = 0, Invalid = 1, DynamicClamp, BusHold, FallBack };

} // namespace ibis

/// Whatever the file does not give is null or empty.
struct SUBMDL {
    SUBMDL* next = nullptr;
    char name[kMaxShortName + 1]{};
    SubmodelType type = SubmodelType::NotGiven;
    Owned<CRV> pulldown;
    Owned<CRV> pullup;
    Owned<CRV> gndClamp;
    Owned<CRV> powerClamp;
    Owned<RAMP> ramp;
    List<WVFRM> risingWaveforms;
    List<WVFRM> fallingWaveforms;
    List<WVFRM> gndPulseTable;   ///< at most one
    List<WVFRM> powerPulseTable; ///< at most one
    Owned<SMSPEC> spec;
};

/// An empty submodel. 1, or 0 after a program bug.
int SUBMDL_New(Owned<SUBMDL>* submodel);

/// Opens a submodel at [Submodel].
void SUBMDL_Init();

/// Reads a line of the open submodel.
void SUBMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Closes the keyword that was open in the submodel. Checks and closes the submodel too, unless
/// `next` still belongs to it.
void SUBMDL_Fini(KEYWORD_ID next);

void SUBMDL_AddLink(SUBMDL* submodel, SUBMDL* next);
void SUBMDL_Free(SUBMDL* submodel);
void SUBMDL_FreeList(SUBMDL* list);

/// The first submodel of exactly that name, or null. The list may not be empty.
SUBMDL* SUBMDL_NameExists(const char* name, SUBMDL* list);

inline namespace ibis {

/// The checks at the end of a submodel: what its type needs, and its triggers.
void checkSubmodel(const SUBMDL& submodel);

} // namespace ibis
