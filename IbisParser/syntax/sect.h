// A section of a package or board path:  Len=0.5 L=2.1n C=0.7p R=0.1 /
#pragma once

#include "IbisParser/common/memory.h"

/// A value that the section does not give is null. The other three are per unit of length, unless
/// the length is 0: such a section is lumped.
struct SECT {
    Owned<double> length;
    Owned<double> inductance;
    Owned<double> resistance;
    Owned<double> capacitance;
};

/// Reads one section, which is made even when its values are wrong, and sets `*rest` behind its
/// '/'. Without a section `*rest` is the end of the text, and the result is 1 when the text held no
/// value, 0 when it ended before the '/' or memory ran out.
int SECT_ParseSection(const char* text, Owned<SECT>* section, const char** rest);

void SECT_Free(SECT* section);
