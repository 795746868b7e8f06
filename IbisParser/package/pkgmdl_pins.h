// The lines under [Pin Numbers]: the pins of a package model and, once it has given
// [Number Of Sections], the path of R/L/C sections of each.
#pragma once

#include "IbisParser/common/heap_text.h"
#include "IbisParser/common/name_table.h"
#include "IbisParser/syntax/path.h"
#include "IbisParser/syntax/sect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct PKGMDL;

/// An element of a pin's path.
struct PKGELEM {
    enum class Kind : int { Fork = 0, Section = 1 };

    PKGELEM* next = nullptr;
    Kind kind = Kind::Fork;
    Owned<SECT> section;
    PKGELEM* branch = nullptr; ///< of a fork; null while it is empty
};

inline namespace ibis {

/// The pins that the file lists. They grow with its lines, whatever [Number Of Pins] declares.
struct PinNumbers {
    std::vector<HeapText> names;        ///< in file order
    NameTable<std::uint32_t> positions; ///< of the first pin of each name, from 1
};

/// In the order of the pins, as far as the last one that has a path.
using PinPaths = std::vector<Path<PKGELEM>>;

/// Reads a line that is a pin name and nothing else.
void readPlainPin(PKGMDL& model, const char* line);

/// When a package model with sections ends: reports open forks, and pins with too many sections.
void checkPinPaths(const PKGMDL& model);

/// When a package model opens: no path is being built.
void forgetPinPath();

} // namespace ibis

/// Reads a line of the sections form: a pin with its first sections, more sections, "Fork" or
/// "Endfork".
void s_addPin_Number_Ver3(PKGMDL* model, const char* line);

/// The sections of a chain, those in the branches of its forks included.
std::size_t s_countSections(const PKGELEM* chain);

void s_FreeElementList(PKGELEM* chain);
