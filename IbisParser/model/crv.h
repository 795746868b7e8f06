// The I-V tables: pullup, pulldown, clamps, ISSO and the series tables. One is read at a time.
#pragma once

#include "IbisParser/model/io_type.h"
#include "IbisParser/syntax/keyword.h"
#include "IbisParser/syntax/rngp.h"

struct CRV {
    RowList rows; ///< the first column is the voltage
};

/// Starts a table at its keyword line, in place of one given before. 0 when memory ran out.
int CRV_New(const char* line, const char* table, Owned<CRV>* curve);

/// Adds a row to the table that was started last. 0 when memory ran out.
int CRV_ReceiveLine(const char* line, CRV* curve, const char* table);

/// Checks that table when its keyword ends. `ownerKind` is "Model" or "Submodel".
void CRV_Fini(const char* owner, IO_TYPE type, KEYWORD_ID keyword, const CRV* curve,
              const char* table, const char* ownerKind);

void CRV_Free(CRV* curve);

/// A new table with the rows whose voltage is a number. 0, and no copy, when memory ran out.
int CRV_CopyCrv(const CRV* curve, Owned<CRV>* copy);

/// The currents at a voltage, interpolated but never extrapolated; null where there is none.
void CRV_GetRefValCurrent(const CRV* curve, Owned<double>* typical, Owned<double>* minimum,
                          Owned<double>* maximum, double voltage);
