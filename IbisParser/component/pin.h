// The rows of a component's [Pin] table.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/common/number.h"
#include "IbisParser/common/text.h"
#include "IbisParser/syntax/limits.h"

struct DIFPIN;
struct PINMPG;

struct PIN {
    PIN* next = nullptr;
    int itemCount = 0;
    char name[kMaxPinName + 1]{};
    char signal[kMaxName + 1]{};
    char model[kMaxName + 1]{}; ///< a model, a selector, or POWER, GND, NC or CIRCUITCALL
    Value resistance;           ///< R_pin
    Value inductance;           ///< L_pin
    Value capacitance;          ///< C_pin

    bool isPower() const { return sameIgnoringCase(model, "POWER"); }
    bool isGround() const { return sameIgnoringCase(model, "GND"); }
    bool isUnconnected() const { return sameIgnoringCase(model, "NC"); }
};

inline namespace ibis {

/// Where R_pin, L_pin and C_pin stand among the three optional columns.
struct PinRlcOrder {
    int resistance = 0;
    int inductance = 1;
    int capacitance = 2;
};

/// One of those columns.
struct PinRlcColumn {
    const char* name;
    int PinRlcOrder::* position;
    Value PIN::* field;
};

inline constexpr PinRlcColumn kPinRlcColumns[] = {
    {"R_pin", &PinRlcOrder::resistance, &PIN::resistance},
    {"L_pin", &PinRlcOrder::inductance, &PIN::inductance},
    {"C_pin", &PinRlcOrder::capacitance, &PIN::capacitance},
};

} // namespace ibis

/// Reads a row into a new pin, which is made even when the row is wrong. 0 when memory ran out.
int PIN_ParseLine(const char* text, unsigned headerColumns, Owned<PIN>* pin,
                  const PinRlcOrder* order);

/// Appends the pin, and reports each earlier one of its name.
void PIN_LinkPin(NamedList<PIN>* list, Owned<PIN> pin);

void PIN_FreeList(PIN* list);

// Questions about the first pin of exactly that name. The list may not be empty.
int PIN_PinExists(const PIN* list, const char* name);
const PIN* PIN_FindPin(const PIN* list, const char* name);
const char* PIN_GetModel(const PIN* list, const char* name);
int PIN_ModelNameIsPOWER(const PIN* list, const char* name);
int PIN_ModelNameIsGND(const PIN* list, const char* name);
int PIN_ModelNameIsPOWEROrGND(const PIN* list, const char* name);

/// Checks the pins of a component against the rest of the file, and marks their models as used.
/// `mappings` and `diffPins` may be null.
void PIN_TestList(const PIN* pins, const PINMPG* mappings, const DIFPIN* diffPins,
                  const char* component, const char* packageModel);
