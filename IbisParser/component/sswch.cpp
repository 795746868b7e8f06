/*
 * Reads groups of functions that switch together, where the names of one group may run over
 * several lines until a "/" closes it. SSWCH_ParseLine asks gbContinue whether a line begins a
 * group or adds names to the one that gpSswch points to. Once a section is read, SSWCH_TestList
 * compares the groups with the rows of the series pin mapping.
 */
#include "IbisParser/component/sswch.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/spinmpg.h"
#include "IbisParser/syntax/shapes.h"

int gbContinue = 0;

namespace {

// Borrowed: the record belongs to the caller once its first line has been read, and continuation
// lines still write to it through this pointer.
SSWCH* gpSswch = nullptr;
const PerRead perRead{gpSswch, gbContinue};

bool isState(std::string_view word)
{
    return word == "On" || word == "Off";
}

/// False when memory ran out.
bool addFunction(SSWCH& group, const char* name)
{
    Owned<SwitchFunction> created = create<SwitchFunction>();
    if (!created) {
        lineError(msg::sswch::CannotCreateName);
        return false;
    }
    // The function joins the group before its name is judged, so a name that draws a message stays
    // in the list.
    SwitchFunction& function = group.functions.append(std::move(created));
    copyText(function.name, name);
    // The copy differs from its source only when the name did not fit.
    if (!sameText(function.name, name))
        lineError(msg::sswch::NameTooLong, name, kMaxShortName);
    if (isState(function.name))
        lineError(msg::sswch::NameIsState);
    // The stored name is what counts, so two long names that differ only past the limit are
    // duplicates.
    if (group.functions.enroll(function) > 0)
        lineError(msg::sswch::DuplicateName, function.name);
    CMN_ReservedWordErr(function.name);
    return true;
}

/// Adds the names before the "/" to the current group. False when memory ran out.
bool readFunctions(std::span<const char* const> names)
{
    for (const char* name : names) {
        if (sameText(name, "/"))
            return true;
        if (!addFunction(*gpSswch, name))
            return false;
    }
    // Reached only when the line had no "/". "On A B /" leaves the flag at 0, while after "On A B"
    // the next line is read as more names.
    gbContinue = 1;
    return true;
}

/// Null after a message.
Owned<SSWCH> beginGroup(const Words& items)
{
    const char* state = items.empty() ? "" : items[0];
    if (!isState(state)) {
        lineError(msg::sswch::UnknownState, state);
        return nullptr;
    }
    Owned<SSWCH> group = create<SSWCH>();
    if (!group) {
        lineError(msg::sswch::CannotCreate);
        lineError(msg::sswch::CannotAdd);
        return nullptr;
    }

    // Must come before readFunctions, which adds the names through this pointer.
    gpSswch = group.get();
    copyText(group->state, state);
    // A state on its own leaves gbContinue at 0, so the next line has to begin a new group.
    if (items.size() == 1)
        lineError(msg::sswch::NamesMissing);
    else if (!readFunctions(std::span(items).subspan(1)))
        return nullptr;
    return group;
}

} // namespace

int SSWCH_ParseLine(const char* text, Owned<SSWCH>* group)
{
    require(text && group);
    *group = nullptr;
    // Read and cleared in one step, so a dropped line also ends the continuation; readFunctions
    // sets the flag again when the group is still open.
    const bool continues = std::exchange(gbContinue, 0) != 0;
    const Words items(text);
    if (!items) {
        lineError(msg::sswch::CannotAdd);
        return 0;
    }
    if (continues)
        return readFunctions(items);
    *group = beginGroup(items);
    return *group != nullptr;
}

int SSWCH_isLinked(const SSWCH* list, const SSWCH* group)
{
    require(group);
    return std::ranges::any_of(each(list),
                               [group](const SSWCH& linked) { return &linked == group; });
}

void SSWCH_LinkSswch(List<SSWCH>* list, Owned<SSWCH> group)
{
    require(list && group);
    list->append(std::move(group));
}

void SSWCH_FreeList(SSWCH* list)
{
    require(list);
    destroyChain(list);
}

int SSWCH_HasFunction(const SSWCH* groups, const char* name)
{
    require(name);
    return std::ranges::any_of(
        each(groups), [name](const SSWCH& group) { return group.functions.find(name) != nullptr; });
}

void SSWCH_TestList(const SSWCH* groups, const SPINMPG* rows, const char* component)
{
    // The opposite direction to SPINMPG_TestList, which looks up the function of each row in the
    // groups.
    const NameIndex rowsByFunction(rows, &SPINMPG::function);
    for (const SSWCH& group : each(groups))
        for (const SwitchFunction& function : group.functions)
            if (!rowsByFunction.find(function.name))
                warning(msg::sswch::FunctionNotMapped, component, function.name);
}
