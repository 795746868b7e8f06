// The checks of a component that need the whole file.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/component/cmpnt_packages.h"
#include "IbisParser/syntax/connectivity_check.h"

namespace {

void checkComponent(CMPNT& component, const EXT_CIR* circuits, PackageSearch& search)
{
    checkPackageModel(component.name, component.packageModel, search);
    if (const PIN* pins = component.pins.head())
        PIN_TestList(pins, component.name, component.packageModel);
    else
        error(msg::cmpnt::PinsMissing, component.name);
    CCALL_checkPortNode(&component, circuits);
    for (const APKG& alternate : component.alternatePackages)
        checkPackageModel(component.name, alternate.name, search);
}

} // namespace

void CMPNT_TestList(CMPNT* components, const EXT_CIR* circuits, MDL* /*models*/)
{
    require(components);
    forEachNamesakePair(
        components, [](const CMPNT& component) { error(msg::cmpnt::Duplicated, component.name); });
    PackageSearch search;
    for (CMPNT& component : each(components))
        checkComponent(component, circuits, search);
}
