// The top-level record, which holds all that was read from one file. Sections add themselves to
// the current one, and checks find each other's records there.
#pragma once

#include "IbisParser/common/list.h"

#include <set>
#include <string>

struct HDR;
struct CMPNT;
struct MDL;
struct EXT_CIR;
struct SUBMDL;
struct PKGMDL;
struct EBDMDL;
struct MSEL;
struct TESTDATA;
struct TESTLOAD;

/// Every list holds its newest record first.
struct IBIS {
    IBIS();
    ~IBIS();

    IBIS* enclosing = nullptr; ///< the record that was current before this one
    List<HDR> headers;
    List<CMPNT> components;
    NamedList<MDL> models;
    NamedList<EXT_CIR> externalCircuits;
    NamedList<SUBMDL> submodels;
    NamedList<PKGMDL> packageModels;
    List<EBDMDL> boards;
    NamedList<MSEL> selectors;
    NamedList<TESTDATA> testData;
    NamedList<TESTLOAD> testLoads;
    std::set<std::string> packageFiles; ///< the paths of those that were read into this record
};

/// The current record; null outside INIT ... FINI.
extern IBIS* gpIbis;

/// Pushes an empty record. 1, or 0 after a message.
int IBIS_New();

/// Takes a record off the stack, wherever it stands, and frees it.
void IBIS_Free(IBIS* record);

/// 1 and the current record, or 0.
int IBIS_GetIBIS(IBIS** record);

// 1 and the head of the list, or 0 for an empty one.
int IBIS_GetHdrs(const IBIS* record, HDR** head);
int IBIS_GetCmpnts(const IBIS* record, CMPNT** head);
int IBIS_GetMdls(const IBIS* record, MDL** head);
int IBIS_GetExts(const IBIS* record, EXT_CIR** head);
int IBIS_GetSubMdls(const IBIS* record, SUBMDL** head);
int IBIS_GetPkgMdls(const IBIS* record, PKGMDL** head);
int IBIS_GetEbdMdls(const IBIS* record, EBDMDL** head);
int IBIS_GetMsels(const IBIS* record, MSEL** head);
int IBIS_GetTestData(const IBIS* record, TESTDATA** head);
int IBIS_GetTestLoad(const IBIS* record, TESTLOAD** head);

// Put a record in front of its list, and return it.
HDR* IBIS_AddHdr(IBIS* record, Owned<HDR> header);
CMPNT* IBIS_AddCmpnt(IBIS* record, Owned<CMPNT> component);
MDL* IBIS_AddMdl(IBIS* record, Owned<MDL> model);
EXT_CIR* IBIS_AddExt(IBIS* record, Owned<EXT_CIR> circuit);
SUBMDL* IBIS_AddSubMdl(IBIS* record, Owned<SUBMDL> submodel);
PKGMDL* IBIS_AddPkgMdl(IBIS* record, Owned<PKGMDL> model);
EBDMDL* IBIS_AddEbdMdl(IBIS* record, Owned<EBDMDL> board);
MSEL* IBIS_AddMsel(IBIS* record, Owned<MSEL> selector);
TESTDATA* IBIS_AddTestData(IBIS* record, Owned<TESTDATA> data);
TESTLOAD* IBIS_AddTestLoad(IBIS* record, Owned<TESTLOAD> load);
