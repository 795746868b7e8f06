// A [Component]: one chip, with its package, its pins and the tables that speak of its pins.
#pragma once

#include "IbisParser/component/circuit.h"
#include "IbisParser/component/cmpntemi.h"
#include "IbisParser/component/difpin.h"
#include "IbisParser/component/pin.h"
#include "IbisParser/component/pinmpg.h"
#include "IbisParser/component/spinmpg.h"
#include "IbisParser/component/sswch.h"
#include "IbisParser/package/apkg.h"
#include "IbisParser/package/pkg.h"
#include "IbisParser/syntax/keyword.h"
#include "IbisParser/syntax/node.h"

struct MDL;

inline namespace ibis {

/// Where signal integrity or timing is measured.
enum class Location : int { NotGiven = 0, Invalid = 1, Die = 2, Pin = 3 };

} // namespace ibis

/// A column count includes the pin column, which a header does not name; 0 means no header yet.
struct CMPNT {
    CMPNT* next = nullptr;
    char name[kMaxName + 1]{};
    char manufacturer[kMaxName + 1]{};
    Owned<PKG> package;
    unsigned pinColumns = 0;
    NamedList<PIN> pins;
    char packageModel[kMaxName + 1]{};
    unsigned pinMappingColumns = 0;
    NamedList<PINMPG> pinMappings;
    unsigned diffPinColumns = 0;
    List<DIFPIN> diffPins;
    Location siLocation = Location::NotGiven;
    Location timingLocation = Location::NotGiven;
    List<SSWCH> switchGroups;
    unsigned seriesPinColumns = 0;
    List<SPINMPG> seriesPins;
    NamedList<APKG> alternatePackages;
    List<NODE_LIST> nodes;
    List<CCALL> circuitCalls; ///< newest first
    Owned<CMPNTEMI> emi;
};

/// Opens a component at [Component].
void CMPNT_Init();

/// Reads a line of the open component.
void CMPNT_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Checks and closes the component, unless `next` still belongs to it.
void CMPNT_Fini(KEYWORD_ID next);

void CMPNT_AddLink(CMPNT* component, CMPNT* next);
int CMPNT_FreeList(CMPNT* list);

/// The whole-file checks of the components of the current record.
void CMPNT_TestList(CMPNT* components, const EXT_CIR* circuits, MDL* models);
