/*
 * Collects the stages of a driver schedule and checks them against the models they name. DRVSH_New
 * opens the schedule, DRVSH_ReceiveLine adds a stage per line, and DRVSH_Fini looks at their
 * number. DRVSH_Test needs the whole list of models, since a stage may name a model that comes
 * later, so it has to wait until they have been read.
 */
#include "IbisParser/model/drvsh.h"

#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::drvsh::NoMemory,
    .noBracket = msg::drvsh::ShouldNotBeHere,
    .cannotSplit = msg::drvsh::CannotSplit,
    .itemCount = msg::drvsh::WrongItemCount,
};

/// False, after a message, for a line that yields no name.
bool readStageName(const char* line, const char* model, DRVSH_ENTRY& stage)
{
    const Words items(line);
    if (!items) {
        error(msg::drvsh::CannotSaveName);
        return false;
    }
    if (items.empty()) {
        lineError(msg::drvsh::NameMissing);
        return false;
    }
    // A name that is too long is reported and cut, and the checks below see the cut name. Only a
    // line without a name makes the function fail.
    if (std::strlen(items[0]) > modelNameLimit())
        lineError(msg::drvsh::NameTooLong, modelNameLimit());
    copyText(stage.name, items[0], modelNameLimit());

    if (sameText(stage.name, model))
        lineError(msg::drvsh::SchedulesItself, stage.name);
    else if (isReservedWord(stage.name))
        lineError(msg::drvsh::NameReserved, stage.name);
    return true;
}

void checkStage(const DRVSH_ENTRY& stage, const MDL& owner, const NameIndex<MDL>& models)
{
    MDL* scheduled = models.find(stage.name);
    if (!scheduled)
        return error(msg::drvsh::UnknownModel, stage.name, owner.name);
    // Set before the remaining checks, so a model counts as referenced even when it is unfit to be
    // a stage.
    scheduled->referenced = true;
    if (scheduled->driverSchedule)
        error(msg::drvsh::NestedSchedule, stage.name, owner.name);
    if (isSingleEndedLoad(scheduled->type))
        error(msg::drvsh::NotADriver, stage.name, owner.name);
}

} // namespace

int DRVSH_New(const char* line, Owned<DRVSH>* schedule)
{
    require(line && schedule);
    if (*schedule)
        lineError(msg::drvsh::AlreadyDefined);
    return openRecord(line, "Driver Schedule", kKeywordLine, *schedule);
}

void DRVSH_ReceiveLine(const char* line, DRVSH* schedule, const char* model)
{
    require(line && schedule && model);
    Owned<DRVSH_ENTRY> created = create<DRVSH_ENTRY>();
    if (!created)
        return lineError(msg::drvsh::NoMemoryForStage);
    // The stage joins the list before its name is read, so a line that yields no name still leaves
    // an entry. Enrolling has to wait, because it needs the name.
    DRVSH_ENTRY& stage = schedule->entries.prepend(std::move(created));
    if (!readStageName(line, model, stage))
        return;
    if (schedule->entries.enroll(stage) > 0)
        lineError(msg::drvsh::NameTaken, stage.name);

    nextWord(line); // all of the name, even where it was cut
    DLY_ParseDly(line, stage.name, &stage.delays);
}

void DRVSH_Fini(const DRVSH* schedule, const char* model)
{
    require(schedule && model);
    if (schedule->entries.empty())
        error(msg::drvsh::NoStages, model);
    else if (schedule->entries.size() == 1)
        warning(msg::drvsh::OneStage, model);
}

void DRVSH_Free(DRVSH* schedule)
{
    destroy(schedule);
}

void DRVSH_Test(MDL* models)
{
    // One index serves the stages of all schedules, which saves a walk through the models for each
    // stage.
    const NameIndex<MDL> byName(models, &MDL::name);
    for (const MDL& model : each(models))
        if (model.driverSchedule)
            for (const DRVSH_ENTRY& stage : model.driverSchedule->entries)
                checkStage(stage, model, byName);
}
