// The checks of a component that need the whole file.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/component/cmpnt_packages.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/connectivity_check.h"

namespace {

/// The tables that refer to the pins.
void checkPinTables(const CMPNT& component)
{
    // The heads are null for empty tables, and a table without rows is not tested. `pins` can be
    // null here too, since checkComponent carries on after reporting missing pins. Series pins and
    // switch groups are each checked against the other.
    const PIN* pins = component.pins.head();
    const SPINMPG* seriesPins = component.seriesPins.head();
    const SSWCH* switchGroups = component.switchGroups.head();
    if (const PINMPG* mappings = component.pinMappings.head())
        PINMPG_TestList(mappings, pins, component.name);
    if (const DIFPIN* diffPins = component.diffPins.head())
        DIFPIN_TestList(diffPins, pins, component.name);
    if (seriesPins)
        SPINMPG_TestList(seriesPins, pins, component.name, switchGroups);
    if (switchGroups)
        SSWCH_TestList(switchGroups, seriesPins, component.name);
}

/// A true differential buffer is described by an [External Model], and needs a pair of pins.
void checkDifferentialModels(const CMPNT& component, const NameIndex<MDL>& models)
{
    // Built once per component, so the pin loop need not walk the [Diff Pin] rows for each pin. A
    // pin is found on either side of a pair.
    const NameIndex pairsByPin = indexByEitherPin(component.diffPins.head());
    for (const PIN& pin : component.pins) {
        // A name that matches no model is passed over here without a message.
        const MDL* model = models.find(pin.model);
        if (!model || !isDifferential(model->type))
            continue;
        // The two tests are independent: one pin can cause both messages, and a model shared by
        // several pins is judged again for each.
        if (!model->externalModel)
            error(msg::cmpnt::DifferentialWithoutExternalModel);
        if (!pairsByPin.find(pin.name))
            error(msg::cmpnt::DifferentialWithoutDiffPin, component.name, pin.name, model->name,
                  nameOf(model->type));
    }
}

void checkComponent(CMPNT& component, const CircuitIndex& circuits, const NameIndex<MDL>& models,
                    PackageSearch& search)
{
    checkPackageModel(component.name, component.packageModel, search);
    if (const PIN* pins = component.pins.head())
        PIN_TestList(pins, component.pinMappings.head(), component.diffPins.head(), component.name,
                     component.packageModel);
    else
        error(msg::cmpnt::PinsMissing, component.name);
    checkPinTables(component);
    CCALL_checkPortNode(component, circuits);
    checkDifferentialModels(component, models);
    // Alternates go through the same lookup and the same search object as the component's main
    // package model.
    for (const APKG& alternate : component.alternatePackages)
        checkPackageModel(component.name, alternate.name, search);
    if (component.emi)
        CMPNTEMI_Test(&component, component.emi.get());
}

} // namespace

void CMPNT_TestList(CMPNT* components, const EXT_CIR* circuits, MDL* models)
{
    require(components);
    forEachNamesakePair(
        components, [](const CMPNT& component) { error(msg::cmpnt::Duplicated, component.name); });
    // The indexes and the package search are made once and shared by the components, so they must
    // outlive the loop below.
    const CircuitIndex circuitsByName(circuits, &EXT_CIR::name);
    const NameIndex modelsByName(models, &MDL::name);
    PackageSearch search;
    for (CMPNT& component : each(components))
        checkComponent(component, circuitsByName, modelsByName, search);
}
