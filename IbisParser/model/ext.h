// An [External Model] or [External Circuit]: the description of a circuit that another file holds,
// in SPICE or an AMS language.
#pragma once

#include "IbisParser/common/heap_text.h"
#include "IbisParser/common/list.h"
#include "IbisParser/syntax/keyword.h"
#include "IbisParser/syntax/limits.h"
#include "IbisParser/syntax/port_type.h"
#include "IbisParser/syntax/rng.h"

#include <array>
#include <cstdint>

struct MDL;

inline namespace ibis {

/// The analog-only subsets of the AMS languages have no digital ports, and so count as SPICE.
enum class Language : int { NotGiven = 0, Spice = 27, VhdlAms = 28, VerilogAms = 29 };

/// What a D_to_A and an A_to_D line have in common: a digital port against two analog ones.
struct Converter {
    HeapText digital;
    HeapText port1;
    HeapText port2;
    double vlow = 0;
    double vhigh = 0;

    std::array<const char*, 3> ports() const
    {
        return {digital.c_str(), port1.c_str(), port2.c_str()};
    }
};

/// A port or a parameter.
struct ExtName {
    HeapText name;
    ExtName* next = nullptr;
};

} // namespace ibis

struct EXT_D2A : Converter {
    double trise = 0;
    double tfall = 0;
    std::uint64_t line = 0;
    EXT_D2A* next = nullptr;
};

struct EXT_A2D : Converter {
    std::uint64_t line = 0;
    EXT_A2D* next = nullptr;
};

/// Its converters are listed newest first.
struct EXT_CORNER {
    HeapText file;
    HeapText circuit;
    List<EXT_D2A> dToA;
    List<EXT_A2D> aToD;
    NameIndex<EXT_A2D> aToDByDigitalPort;
};

struct EXT_PORT_TYPE {
    HeapText name;
    PortType kind = 0;
    EXT_PORT_TYPE* next = nullptr;
};

struct EXT {
    Language language = Language::NotGiven;
    std::array<Owned<EXT_CORNER>, 3> corners; ///< by Corner; null until a line names it
    NamedList<ExtName> digitalPorts;          ///< those that the converters of a circuit use
    List<ExtName> parameters;                 ///< in file order
    NamedList<ExtName> ports;                 ///< newest first
    NamedList<EXT_PORT_TYPE> portTypes;       ///< newest first
};

struct EXT_CIR {
    char name[kMaxName + 1]{};
    Owned<EXT> ext; ///< null where memory ran out
    std::uint64_t line = 0;
    EXT_CIR* next = nullptr;
};

/// The external circuit being read; null outside one.
extern "C" EXT_CIR* gCurrentExt;

// ---- The [External Circuit] section. It has no Fini: only its end keyword closes it.

/// An empty circuit at the current line. 1, or 0 after a program bug.
int EXT_CIR_New(Owned<EXT_CIR>* circuit);

/// Opens a circuit at [External Circuit].
void EXT_CIR_Init();

/// Reads a line of the open circuit; checks and closes it at [End External Circuit].
void EXT_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

void EXT_AddLink(EXT_CIR* circuit, EXT_CIR* next);

// ---- The [External Model] of a model

inline namespace ibis {

/// Gives the model its EXT. After a second keyword, the lines add to the first.
void openExternalModel(MDL& model);

/// Checks the external model when `next` is its end keyword, and reports any other.
void closeExternalModel(const MDL& model, Key next);

} // namespace ibis

// ---- Both kinds

/// Reads a sub-parameter line. `isCircuit` is 0 for an external model.
void s_SetExtMdlSubParms(const char* text, EXT* ext, int isCircuit);

// 1 for a port name that IBIS reserves.
int MDL_isReservedAnalogPort(const char* name);
int MDL_isReservedDigitalPort(const char* name);

/// 1 when the Ports hold a reserved digital port. Reports an EXT without any Ports.
int s_DigitalNodeP(const EXT* ext);
