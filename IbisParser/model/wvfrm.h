// Tables over time: rising and falling waveforms with their fixtures, composite currents, pulse
// tables and golden waveforms. One is read at a time.
#pragma once

#include "IbisParser/syntax/rngp.h"

/// Each value of the fixture is null until given.
struct WVFRM {
    WVFRM* next = nullptr;
    Owned<double> rFixture;
    Owned<double> vFixture;
    Owned<double> vFixtureMin;
    Owned<double> vFixtureMax;
    Owned<double> cFixture;
    Owned<double> lFixture;
    Owned<double> rDut;
    Owned<double> lDut;
    Owned<double> cDut;
    RowList rows;                 ///< the first column is the time
    List<WVFRM> compositeCurrent; ///< at most one
};

inline namespace ibis {

/// Which end checks a table gets.
enum class WaveformMode : int { Edge = 0, Pulse = 1, Golden = 2, CompositeCurrent = 3 };

/// Whether WVFRM_ReceiveLine may be called: not after a WVFRM_New that failed.
bool isWaveformOpen();

/// WVFRM_New for a keyword that has one table: an earlier one is reported and dropped.
void openSoleWaveform(const char* line, const char* name, Message<> repeated, List<WVFRM>& table);

} // namespace ibis

/// Appends a waveform at its keyword line and makes it the current one. 0 when memory ran out.
int WVFRM_New(const char* line, List<WVFRM>* list, const char* name);

/// Reads a fixture value or a row into the current waveform. The name of a golden waveform forbids
/// a fixture; that of a pulse table keeps the row limit of the old versions.
void WVFRM_ReceiveLine(const char* line, const char* name);

/// Checks the current waveform, if there is one, and closes it.
void WVFRM_Fini(const char* name, WaveformMode mode);

void WVFRM_Free(WVFRM* list);

/// 1 when a waveform and its composite current have the same time points, else 0 after an error.
/// `position` counts from 1 among the model's waveforms of that `kind`, "Rising" or "Falling".
int WVFRM_Compare(const WVFRM* waveform, const WVFRM* compositeCurrent, int position,
                  const char* model, const char* kind);
