// A component's [Series Switch Groups]: the functions that are switched on or off together.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/limits.h"

struct SPINMPG;

inline namespace ibis {

/// A name from the function_table_group column of [Series Pin Mapping].
struct SwitchFunction {
    SwitchFunction* next = nullptr;
    char name[kMaxShortName + 1]{};
};

} // namespace ibis

struct SSWCH {
    SSWCH* next = nullptr;
    char state[sizeof "Off"]{}; ///< "On" or "Off"
    NamedList<SwitchFunction> functions;
};

/// Set while a group waits for its closing "/". The dispatcher clears it at the next keyword.
extern int gbContinue;

/// Reads a line. One that begins a group hands it over, and the caller keeps it alive while
/// gbContinue is set; one that continues it leaves `*group` null. 0 when the line is dropped.
int SSWCH_ParseLine(const char* text, Owned<SSWCH>* group);

/// Whether that very record is in the list.
int SSWCH_isLinked(const SSWCH* list, const SSWCH* group);

void SSWCH_LinkSswch(List<SSWCH>* list, Owned<SSWCH> group);
void SSWCH_FreeList(SSWCH* list);

/// Whether a group lists exactly that function.
int SSWCH_HasFunction(const SSWCH* groups, const char* name);

/// Warns of each function that no row of [Series Pin Mapping] has. `rows` may be null.
void SSWCH_TestList(const SSWCH* groups, const SPINMPG* rows, const char* component);
