// Which models serve differential pins. Every model is asked about, so the [Diff Pin] rows are
// gone through once and the answers kept until the next read.

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/syntax/differential_use.h"
#include "IbisParser/syntax/ibis_record.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

/// The first differential pin that uses a model.
struct Use {
    const PIN* pin;
    std::size_t selectorsBefore; ///< how many of the selectors belong to earlier pins
};

struct DifferentialPins {
    std::unordered_map<std::string_view, Use> byModel;
    std::vector<MSEL*> selectors; ///< in the order in which the pins first name them
};

std::optional<DifferentialPins> gDifferentialPins;

/// How many of those selectors have been made differential.
std::size_t gMarkedSelectors = 0;

const PerRead perRead{gDifferentialPins, gMarkedSelectors};

DifferentialPins findDifferentialPins(const IBIS& file)
{
    DifferentialPins found;
    std::unordered_set<const MSEL*> met;
    const auto add = [&](const PIN& pin) {
        const Use use{&pin, found.selectors.size()};
        found.byModel.try_emplace(pin.model, use);
        MSEL* selector = file.selectors.find(pin.model);
        if (!selector || !met.insert(selector).second)
            return;
        found.selectors.push_back(selector);
        for (const MSEL_MODEL& entry : selector->entries)
            found.byModel.try_emplace(entry.name, use);
    };

    for (const CMPNT& component : file.components)
        for (const DIFPIN& row : component.diffPins)
            for (const char* name : {row.pin, row.invertingPin})
                if (const PIN* pin = component.pins.find(name))
                    add(*pin);
    return found;
}

void markFirst(std::size_t count, const std::vector<MSEL*>& selectors)
{
    for (; gMarkedSelectors < count; ++gMarkedSelectors)
        selectors[gMarkedSelectors]->differentialRole = DifferentialRole::Differential;
}

} // namespace

int CMPNT_IsDifferentialPinModel(MDL* model, const PIN** pin)
{
    require(model);
    if (!gpIbis || gpIbis->components.empty()) {
        lineBug(gpIbis ? msg::cmpnt::NoComponents : msg::cmpnt::NoIbis, here());
        return 0;
    }
    if (!gDifferentialPins)
        gDifferentialPins = findDifferentialPins(*gpIbis);
    const auto& [byModel, selectors] = *gDifferentialPins;

    const auto use = byModel.find(model->name);
    if (use == byModel.end()) {
        markFirst(selectors.size(), selectors);
        return 0;
    }
    markFirst(use->second.selectorsBefore, selectors);
    model->differentialRole = DifferentialRole::Differential;
    if (pin)
        *pin = use->second.pin;
    return 1;
}

void ibis::forgetSelectorRoles()
{
    gMarkedSelectors = 0;
}
