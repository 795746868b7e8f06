// The checks of a component that need the whole file.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"

namespace {

void checkComponent(CMPNT& component)
{
    if (const PIN* pins = component.pins.head())
        PIN_TestList(pins, component.name);
    else
        error(msg::cmpnt::PinsMissing, component.name);
}

} // namespace

void CMPNT_TestList(CMPNT* components, MDL* /*models*/)
{
    require(components);
    forEachNamesakePair(
        components, [](const CMPNT& component) { error(msg::cmpnt::Duplicated, component.name); });
    for (CMPNT& component : each(components))
        checkComponent(component);
}
