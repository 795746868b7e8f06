// The checks of a component that need the whole file.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/component/cmpnt_packages.h"

namespace {

void checkComponent(CMPNT& component, PackageSearch& search)
{
    checkPackageModel(component.name, component.packageModel, search);
    if (const PIN* pins = component.pins.head())
        PIN_TestList(pins, component.name, component.packageModel);
    else
        error(msg::cmpnt::PinsMissing, component.name);
    for (const APKG& alternate : component.alternatePackages)
        checkPackageModel(component.name, alternate.name, search);
}

} // namespace

void CMPNT_TestList(CMPNT* components, MDL* /*models*/)
{
    require(components);
    forEachNamesakePair(
        components, [](const CMPNT& component) { error(msg::cmpnt::Duplicated, component.name); });
    PackageSearch search;
    for (CMPNT& component : each(components))
        checkComponent(component, search);
}
