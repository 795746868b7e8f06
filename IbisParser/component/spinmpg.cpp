/*
 * Turns the rows of a series pin mapping into records and checks them against the pins, models and
 * switch groups. SPINMPG_ParseLine judges only the form of a row; whether its names exist is
 * decided in SPINMPG_TestList, which works on the global gpIbis. That function sorts the row's
 * function into a Function, looks up the model name first as a model and then as a selector, and
 * hands both to checkModel in a Use. Verdicts on selectors are shared between rows through a
 * Failures map that lives for one call.
 */
#include "IbisParser/component/spinmpg.h"

#include "IbisParser/common/require.h"
#include "IbisParser/component/sswch.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

#include <map>
#include <vector>

namespace {

constexpr int kRequiredColumns = 3;
constexpr int kAllColumns = 4;

/// What a row has in its function_table_group column.
enum class Function { None, InSwitchGroup, Unknown };

/// The way from a row to a model.
struct Use {
    const char* component;
    const SPINMPG& row;
    Function function;
    const MSEL* selector; ///< null when the row names the model itself
};

/// False after a message.
bool checkModel(const char* name, const Use& use)
{
    // Each finding has two messages: the direct one names component and model, the selected one
    // puts the selector's name between them. The result is false for warnings as well as errors.
    const auto report = [&](Level level, auto direct, auto selected, const auto&... more) {
        if (use.selector)
            level(selected, use.component, use.selector->name, name, more...);
        else
            level(direct, use.component, name, more...);
        return false;
    };

    const MDL* model = gpIbis->models.find(name);
    const bool switched = use.function != Function::None;
    if (!model)
        return report(error, msg::spinmpg::UnknownType, msg::spinmpg::SelectedUnknownType);
    if (!isSeries(model->type))
        return switched ? report(error, msg::spinmpg::NotSwitch, msg::spinmpg::SelectedNotSwitch)
                        : report(error, msg::spinmpg::NotSeries, msg::spinmpg::SelectedNotSeries);
    // This is only a warning, yet the model counts as failing, so checkSelector remembers it and
    // repeats the warning for later rows with a function.
    if (model->type == IO_TYPE::Series && switched)
        return report(warning, msg::spinmpg::GroupIgnored, msg::spinmpg::SelectedGroupIgnored,
                      use.row.function);
    if (model->type == IO_TYPE::SeriesSwitch && !switched)
        return report(error, msg::spinmpg::GroupMissing, msg::spinmpg::SelectedGroupMissing);
    if (use.function == Function::Unknown)
        return report(error, msg::spinmpg::UnknownGroup, msg::spinmpg::SelectedUnknownGroup,
                      use.row.function);
    return true;
}

/// The models of a selector that fail for one kind of row. Those that pass once pass for every
/// such row, so a wide bus on a long selector need not go through them again.
using Failures = std::map<std::pair<const MSEL*, Function>, std::vector<const char*>>;

void checkSelector(const Use& use, Failures& known)
{
    // The key holds the kind of function and not its name, because the verdict of checkModel
    // depends only on the kind. For 40 such rows on a selector of 100 models, 2 of which fail,
    // this takes 100 + 39 * 2 = 178 checks instead of 4000.
    const auto [failures, isNew] = known.try_emplace({use.selector, use.function});
    if (isNew) {
        // The first row's messages come out during this pass. The remembered names point into the
        // selector's entries, which must outlive the map.
        for (const MSEL_MODEL& entry : use.selector->entries)
            if (!checkModel(entry.name, use))
                failures->second.push_back(entry.name);
    } else {
        // The check is run again rather than its message kept, since the text can name the row's
        // function.
        for (const char* name : failures->second)
            checkModel(name, use);
    }
}

// Callers ask only whether a name is found, so it does not matter which group a name listed in
// several of them leads to.
NameIndex<const SSWCH> indexByFunction(const SSWCH* groups)
{
    NameIndex<const SSWCH> index;
    for (const SSWCH& group : each(groups))
        for (const SwitchFunction& function : group.functions)
            index.add(function.name, group);
    return index;
}

Function functionOf(const SPINMPG& row, const NameIndex<const SSWCH>& groups)
{
    if (!*row.function)
        return Function::None;
    return groups.find(row.function) ? Function::InSwitchGroup : Function::Unknown;
}

} // namespace

int SPINMPG_ParseLine(const char* text, unsigned headerColumns, Owned<SPINMPG>* row)
{
    require(text && row);
    // A failed split leaves the row null as well, so both failures meet in the one test below.
    const Words items(text);
    *row = items ? create<SPINMPG>() : nullptr;
    if (!*row) {
        lineError(msg::spinmpg::CannotCreate);
        return 0;
    }

    SPINMPG& mapping = **row;
    if (items.size() > kAllColumns)
        lineError(msg::spinmpg::SurplusItems);
    // Columns are read even when the line is too short: an index past the last word gives null.
    // Only the fourth column goes without a message for a missing name, since a row may lack it.
    readName(items[0], "Pin1", kMaxPinName, msg::spinmpg::FirstPinMissing, mapping.firstPin);
    readName(items[1], "Pin2", kMaxPinName, msg::spinmpg::SecondPinMissing, mapping.secondPin);
    readName(items[2], "Model", modelNameLimit(), msg::spinmpg::ModelMissing, mapping.model);
    CMN_ReservedWordErr(mapping.model);
    readName(items[3], "Function group Name", kMaxShortName, {}, mapping.function);
    CMN_ReservedWordErr(mapping.function);

    // Clamped to the columns that are stored: a line of 6 items counts as 4. A line of 2 is then
    // reported for its count, and one of 4 under a header of 3 for the missing header.
    mapping.itemCount = std::min(items.size(), kAllColumns);
    if (mapping.itemCount < kRequiredColumns)
        lineError(msg::spinmpg::WrongItemCount);
    else if (mapping.itemCount == kAllColumns && headerColumns == kRequiredColumns)
        lineError(msg::spinmpg::HeaderMissing);
    return 1;
}

void SPINMPG_LinkSpinMpg(List<SPINMPG>* list, Owned<SPINMPG> row)
{
    require(list && row);
    list->append(std::move(row));
}

void SPINMPG_FreeList(SPINMPG* list)
{
    require(list);
    destroyChain(list);
}

void SPINMPG_TestList(const SPINMPG* rows, const PIN* pins, const char* component,
                      const SSWCH* groups)
{
    if (!gpIbis)
        return bug(msg::spinmpg::NoIbis, here());
    // Without pins each row would be reported twice for unknown pins, so one message replaces them
    // all.
    if (!pins)
        return error(msg::spinmpg::PinsMissing, component);

    const NameIndex pinsByName(pins, &PIN::name);
    const NameIndex groupsByFunction = indexByFunction(groups);
    Failures failures;
    for (const SPINMPG& row : each(rows)) {
        if (!pinsByName.find(row.firstPin))
            error(msg::spinmpg::UnknownFirstPin, component, row.firstPin);
        if (!pinsByName.find(row.secondPin))
            error(msg::spinmpg::UnknownSecondPin, component, row.secondPin);

        const Function function = functionOf(row, groupsByFunction);
        // A model takes precedence over a selector of the same name. The null selector makes
        // checkModel choose the direct messages.
        if (useModel(row.model))
            checkModel(row.model, {component, row, function, nullptr});
        else if (const MSEL* selector = gpIbis->selectors.find(row.model))
            checkSelector({component, row, function, selector}, failures);
        else
            error(msg::spinmpg::UnknownModel, component, row.model);
    }
}
