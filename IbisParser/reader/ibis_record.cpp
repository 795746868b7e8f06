#include "IbisParser/syntax/ibis_record.h"

#include "IbisParser/board/ebdmdl.h"
#include "IbisParser/common/errlog.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/model/testdata.h"
#include "IbisParser/model/testload.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/hdr.h"

IBIS* gpIbis = nullptr;

// Here, where every kind of record is known.
IBIS::IBIS() = default;
IBIS::~IBIS() = default;

namespace {

template <class L, class T>
int getHead(const IBIS* record, L IBIS::* list, T** head)
{
    require(record && head);
    if (!(record->*list).empty())
        *head = (record->*list).head();
    return !(record->*list).empty();
}

template <class L, class T>
T* add(IBIS* record, L IBIS::* list, Owned<T> added)
{
    require(record && added);
    return &(record->*list).prepend(std::move(added));
}

} // namespace

int IBIS_New()
{
    Owned<IBIS> record = create<IBIS>();
    if (!record) {
        error(msg::ibis::CannotCreate);
        return 0;
    }
    record->enclosing = gpIbis;
    gpIbis = record.release();
    return 1;
}

void IBIS_Free(IBIS* record)
{
    require(record);
    IBIS** link = &gpIbis;
    while (*link && *link != record)
        link = &(*link)->enclosing;
    if (*link)
        *link = record->enclosing;

    forgetOpenSections();
    destroy(record);
}

int IBIS_GetIBIS(IBIS** record)
{
    require(record);
    if (gpIbis)
        *record = gpIbis;
    return gpIbis != nullptr;
}

int IBIS_GetHdrs(const IBIS* record, HDR** head)
{
    return getHead(record, &IBIS::headers, head);
}

HDR* IBIS_AddHdr(IBIS* record, Owned<HDR> header)
{
    return add(record, &IBIS::headers, std::move(header));
}

int IBIS_GetCmpnts(const IBIS* record, CMPNT** head)
{
    return getHead(record, &IBIS::components, head);
}

CMPNT* IBIS_AddCmpnt(IBIS* record, Owned<CMPNT> component)
{
    return add(record, &IBIS::components, std::move(component));
}

int IBIS_GetExts(const IBIS* record, EXT_CIR** head)
{
    return getHead(record, &IBIS::externalCircuits, head);
}

EXT_CIR* IBIS_AddExt(IBIS* record, Owned<EXT_CIR> circuit)
{
    return add(record, &IBIS::externalCircuits, std::move(circuit));
}

int IBIS_GetMdls(const IBIS* record, MDL** head)
{
    return getHead(record, &IBIS::models, head);
}

MDL* IBIS_AddMdl(IBIS* record, Owned<MDL> model)
{
    return add(record, &IBIS::models, std::move(model));
}

int IBIS_GetSubMdls(const IBIS* record, SUBMDL** head)
{
    return getHead(record, &IBIS::submodels, head);
}

SUBMDL* IBIS_AddSubMdl(IBIS* record, Owned<SUBMDL> submodel)
{
    return add(record, &IBIS::submodels, std::move(submodel));
}

int IBIS_GetPkgMdls(const IBIS* record, PKGMDL** head)
{
    return getHead(record, &IBIS::packageModels, head);
}

PKGMDL* IBIS_AddPkgMdl(IBIS* record, Owned<PKGMDL> model)
{
    return add(record, &IBIS::packageModels, std::move(model));
}

int IBIS_GetEbdMdls(const IBIS* record, EBDMDL** head)
{
    return getHead(record, &IBIS::boards, head);
}

EBDMDL* IBIS_AddEbdMdl(IBIS* record, Owned<EBDMDL> board)
{
    return add(record, &IBIS::boards, std::move(board));
}

int IBIS_GetMsels(const IBIS* record, MSEL** head)
{
    return getHead(record, &IBIS::selectors, head);
}

MSEL* IBIS_AddMsel(IBIS* record, Owned<MSEL> selector)
{
    return add(record, &IBIS::selectors, std::move(selector));
}

int IBIS_GetTestData(const IBIS* record, TESTDATA** head)
{
    return getHead(record, &IBIS::testData, head);
}

TESTDATA* IBIS_AddTestData(IBIS* record, Owned<TESTDATA> data)
{
    return add(record, &IBIS::testData, std::move(data));
}

int IBIS_GetTestLoad(const IBIS* record, TESTLOAD** head)
{
    return getHead(record, &IBIS::testLoads, head);
}

TESTLOAD* IBIS_AddTestLoad(IBIS* record, Owned<TESTLOAD> load)
{
    return add(record, &IBIS::testLoads, std::move(load));
}
