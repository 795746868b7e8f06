// A [Define Package Model]: the pins of a package, with either the matrices that couple them or a
// path of R/L/C sections for each.
#pragma once

#include "IbisParser/package/mtx.h"
#include "IbisParser/package/pkgmdl_pins.h"
#include "IbisParser/syntax/keyword.h"

#include <cstdint>

inline namespace ibis {

inline constexpr std::size_t kMaxDescription = 60;

} // namespace ibis

struct PKGMDL {
    PKGMDL* next = nullptr;
    char name[kMaxName + 1]{};
    char manufacturer[kMaxName + 1]{};
    char oem[kMaxName + 1]{};
    char description[kMaxDescription + 1]{};
    std::uint32_t Number_of_Pins = 0;
    std::uint32_t Number_of_Sections = 0; ///< the most that one pin may have
    Owned<PinNumbers> pins;               ///< null until the first pin line
    Owned<PinPaths> paths;                ///< null until a pin line with sections
    Owned<MTX> resistance;
    Owned<MTX> inductance;
    Owned<MTX> capacitance;
};

/// Opens a package model at [Define Package Model].
void PKGMDL_Init();

/// Reads a line of the open package model.
void PKGMDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Checks and closes the package model, unless `next` still belongs to it.
void PKGMDL_Fini(KEYWORD_ID next);

void PKGMDL_AddLink(PKGMDL* model, PKGMDL* next);

/// Moves `*list` to its last record. 0 for an empty list.
int PKGMDL_GetLastLink(PKGMDL** list);

int PKGMDL_FreeList(PKGMDL* list);

/// Reports each pair of package models of one name.
void PKGMDL_TestList(const PKGMDL* list);

/// 1 when the list has a package model of exactly that name; the first goes to a non-null `model`.
int PKGMDL_FindPackageModel(const PKGMDL* list, const char* name, const PKGMDL** model);

/// 1 and the position, from 1, of the first pin of that name in the open package model; else 0
/// and 0.
int PKGMDL_GetPinIndex(const char* pin, std::uint32_t* index);

/// 1 and the next pin name of the named package model, or its first when `restart` is 1; 0 after
/// the last. One position serves all callers.
int PKGMDL_GetPin_Number(const PKGMDL* list, const char* name, int restart, const char** pin);
