// INIT, TEST and FINI, and the order of the whole-file checks.

#include "IbisParser/IbisParser.h"
#include "IbisParser/board/ebdmdl.h"
#include "IbisParser/checks/acdc.h"
#include "IbisParser/checks/chk.h"
#include "IbisParser/common/guard.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/model/submdl.h"
#include "IbisParser/model/testdata.h"
#include "IbisParser/model/testload.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/ibis_record.h"

namespace {

void checkComponentFile(IBIS& file)
{
    MDL* const models = file.models.head();

    // First, since it finds the differential roles that the later checks read.
    RCVTH_Check(models);
    acdc_CheckAllModels(models);
    chk_CheckAllModels(models);
    DRVSH_Test(models);
    ALGMOD_Test(models);
    MSEL_TestList(file.selectors.head());

    if (CMPNT* components = file.components.head()) {
        chk_CheckAllComponents(components);
        CMPNT_TestList(components, file.externalCircuits.head(), models);
    } else {
        error(msg::ibis::ComponentMissing);
    }

    // The components may have added those of the package files beside them.
    if (const PKGMDL* packageModels = file.packageModels.head())
        PKGMDL_TestList(packageModels);

    TESTDATA_TestList(file.testData.head());
    TESTLOAD_TestList(file.testLoads.head());

    SUBMDL* const submodels = file.submodels.head();
    MDL_TestSubMdlReferences(models, submodels);
    if (submodels) {
        chk_CheckAllSubModels(submodels);
        acdc_CheckAllSubModels(models, submodels);
    }
    MDL_TestSubMdls(models, submodels);

    // Last, since every check before it may find a use for a model.
    MDL_TestMdlReference(models);
}

} // namespace

int INIT()
{
    return IBIS_New();
}

void TEST(FILE_TYPE type, int noReferences)
{
    if (type == FILE_TYPE_IBS)
        IBIS_Test();
    else if (type == FILE_TYPE_AMI)
        AMI_Test();
    else
        EBD_Test(noReferences);
}

void FINI()
{
    if (gpIbis)
        IBIS_Free(gpIbis);
    ERRLOG_Totals();
}

void IBIS_Test()
{
    if (gpIbis)
        guarded([] { checkComponentFile(*gpIbis); });
}

void EBD_Test(int noReferences)
{
    if (gpIbis && !gpIbis->boards.empty())
        guarded([noReferences] { EBDMDL_TestList(gpIbis->boards.head(), noReferences); });
}

void EXTERN_Fini()
{
    if (!gCurrentModel)
        return;
    std::puts("IN EXTERN FINI");
    guarded([] { s_Fini(std::exchange(gCurrentModel, nullptr)); });
}
