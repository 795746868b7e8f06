/*
 * Reads the rows of a component's pin table and checks them once the rest of the file is known.
 * PIN_ParseLine makes a pin from a line and PIN_LinkPin puts it in the list, where the lookup
 * functions find it by name. PIN_TestList then indexes the pins, their bus mappings and their
 * differential pairs, and holds each pin against the models and selectors in gpIbis. Last it
 * compares the pins with those of the package model.
 */
#include "IbisParser/component/pin.h"

#include "IbisParser/common/require.h"
#include "IbisParser/component/difpin.h"
#include "IbisParser/component/pinmpg.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

namespace {

constexpr int kNameColumns = 3;
constexpr int kAllColumns = 6;

// POWER, GND, NC and CIRCUITCALL stand in place of a model name, in upper or lower case, so they
// must not be looked up as one.
bool needsModel(const PIN& pin)
{
    return !pin.isPower() && !pin.isGround() && !pin.isUnconnected() &&
           !sameIgnoringCase(pin.model, "CIRCUITCALL");
}

/// `paired`: whether a [Diff Pin] row has the pin.
void checkModel(const PIN& pin, bool paired, const char* component)
{
    // Series models and selectors came with version 3.
    const MSEL* selector = geFileVersion >= 3 ? gpIbis->selectors.find(pin.model) : nullptr;
    // The lookup also marks the model as used, so it has to come before the version test. A name
    // that is both a model and a selector is treated as the model.
    if (const MDL* model = useModel(pin.model)) {
        if (geFileVersion < 3)
            return;
        if (isSeries(model->type))
            error(msg::pin::SeriesModel, component, pin.name, pin.model);
        if (model->differentialRole == DifferentialRole::Differential && !paired)
            caution(msg::pin::ModelNotOnDiffPin, pin.name, pin.model);
    } else if (!selector) {
        // Before version 3 `selector` is null, so a pin that names a selector ends up here too.
        error(msg::pin::UnknownModel, component, pin.model, pin.name);
    } else if (selector->differentialRole == DifferentialRole::Differential && !paired) {
        // Being on no differential pair is a caution, while an unknown name is an error.
        caution(msg::pin::SelectorNotOnDiffPin, pin.name, pin.model);
    }
}

/// A package may leave pins of the component out, but has none of its own.
void checkPackagePins(const NameIndex<const PIN>& pins, const char* component,
                      const char* packageModel)
{
    // An empty name means that the component has no package model. A name that is not found is
    // passed over here without a message.
    const PKGMDL* package = *packageModel ? gpIbis->packageModels.find(packageModel) : nullptr;
    if (!package || !package->pins)
        return;
    for (const HeapText& name : package->pins->names)
        if (!pins.find(name))
            error(msg::pin::PackagePinUnknown, name.c_str(), packageModel, component);
}

} // namespace

int PIN_ParseLine(const char* text, unsigned headerColumns, Owned<PIN>* pin,
                  const PinRlcOrder* order)
{
    require(text && pin && order);
    const Words items(text);
    *pin = items ? create<PIN>() : nullptr;
    if (!*pin) {
        lineError(msg::pin::CannotCreate);
        lineError(msg::pin::CannotAddLine);
        return 0;
    }

    PIN& row = **pin;
    readName(items[0], "Pin", kMaxPinName, msg::pin::NameMissing, row.name);
    readName(items[1], "Signal name", modelNameLimit(), msg::pin::SignalMissing, row.signal);
    readName(items[2], "Model name", modelNameLimit(), msg::pin::ModelMissing, row.model);
    // Counts the three name columns; the loop adds one for each electrical value that is present.
    row.itemCount = std::min(items.size(), kNameColumns);
    for (const PinRlcColumn& column : kPinRlcColumns) {
        // `order` holds offsets from the fourth item. If the headers run C_pin, R_pin, L_pin,
        // resistance is 1 and R_pin is read from items[4].
        const char* item = items[kNameColumns + order->*column.position];
        readColumn(item, "Pin", column.name, row.*column.field);
        row.itemCount += item != nullptr;
    }

    // Three items or six are accepted, so a row with R_pin alone counts four and is wrong. Three
    // items under six headers pass.
    if (row.itemCount != kNameColumns && row.itemCount != kAllColumns)
        lineError(msg::pin::WrongItemCount);
    else if (row.itemCount == kAllColumns && headerColumns == kNameColumns)
        lineError(msg::pin::HeadersMissing);
    return 1;
}

void PIN_LinkPin(NamedList<PIN>* list, Owned<PIN> pin)
{
    require(list && pin);
    PIN& added = list->append(std::move(pin));
    // The pin is appended first, since enroll needs the stored one. It returns how many earlier
    // pins have the name: a third `A1` gives two errors.
    for (int earlier = list->enroll(added); earlier > 0; --earlier)
        lineError(msg::pin::DuplicatePin, added.name);
}

void PIN_FreeList(PIN* list)
{
    require(list);
    destroyChain(list);
}

const PIN* PIN_FindPin(const PIN* list, const char* name)
{
    require(list && name);
    return findByName(list, name);
}

int PIN_PinExists(const PIN* list, const char* name)
{
    return PIN_FindPin(list, name) != nullptr;
}

// The text belongs to the pin and lives as long as it does. Null means that no pin has the name.
const char* PIN_GetModel(const PIN* list, const char* name)
{
    const PIN* pin = PIN_FindPin(list, name);
    return pin ? pin->model : nullptr;
}

// An unknown pin gives 0 as well, so 0 does not prove that the pin exists.
int PIN_ModelNameIsPOWER(const PIN* list, const char* name)
{
    const PIN* pin = PIN_FindPin(list, name);
    return pin && pin->isPower();
}

int PIN_ModelNameIsGND(const PIN* list, const char* name)
{
    const PIN* pin = PIN_FindPin(list, name);
    return pin && pin->isGround();
}

int PIN_ModelNameIsPOWEROrGND(const PIN* list, const char* name)
{
    return PIN_ModelNameIsPOWER(list, name) || PIN_ModelNameIsGND(list, name);
}

void PIN_TestList(const PIN* pins, const PINMPG* mappings, const DIFPIN* diffPins,
                  const char* component, const char* packageModel)
{
    // checkModel and checkPackagePins follow gpIbis without testing it.
    if (!gpIbis)
        return bug(msg::pin::NoIbis, here());

    const NameIndex pinsByName(pins, &PIN::name);
    const NameIndex mappingsByPin(mappings, &PINMPG::name);
    const NameIndex pairsByPin = indexByEitherPin(diffPins);
    for (const PIN& pin : each(pins)) {
        // Of two pins with one name, a [Diff Pin] row means the first.
        const bool paired = pairsByPin.find(pin.name) && pinsByName.find(pin.name) == &pin;
        if (needsModel(pin))
            checkModel(pin, paired, component);
        // Supply and unconnected pins need a mapping row too. Without a mapping table the question
        // does not arise.
        if (mappings && !mappingsByPin.find(pin.name))
            error(msg::pin::NotMapped, component, pin.name);
    }
    // `packageModel` must not be null; empty stands for none.
    checkPackagePins(pinsByName, component, packageModel);
}
