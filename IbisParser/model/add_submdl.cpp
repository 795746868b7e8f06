/*
 * Collects the submodels that each model adds and checks them in two stages. While a section is
 * read, openAddSubmodel and readAddSubmodel judge what a single line and the type of the model can
 * tell. The two list tests need all models and submodels, and look in opposite directions: from
 * the entries to the definitions, and from the definitions back to the entries.
 */
#include "IbisParser/model/add_submdl.h"

#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl_parameters.h"
#include "IbisParser/model/submdl.h"

namespace {

constexpr Choice<SubmodelMode> submdlmodes[] = {
    {"Driving", SubmodelMode::Driving},
    {"Non-Driving", SubmodelMode::NonDriving},
    {"All", SubmodelMode::All},
};

constexpr BareKeywordMessages kKeywordLine{
    .noBracket = msg::mdl::ShouldNotBeHere,
    .cannotSplit = msg::mdl::CannotSplit,
    .itemCount = msg::mdl::WrongItemCount,
};

/// A submodel cannot wait for a state that its model is never in.
void checkMode(SubmodelMode mode, IO_TYPE type)
{
    // Series types are left out because openAddSubmodel already reports them at the keyword line.
    const bool neverDrives = isSingleEndedLoad(type) && !isSeries(type);
    // Being a driver is not enough: a type that matches kReleases | kDifferential is exempt and
    // may have a non-driving submodel.
    const bool alwaysDrives = isDriver(type) && !has(type, kReleases | kDifferential);
    // Only the two narrow modes are tested, so SubmodelMode::All passes for any type.
    if (mode == SubmodelMode::Driving && neverDrives)
        lineError(msg::mdl::DrivingModeInInput);
    if (mode == SubmodelMode::NonDriving && alwaysDrives)
        lineError(msg::mdl::NonDrivingModeInOutput);
}

} // namespace

void ibis::openAddSubmodel(const MDL& model, const char* line)
{
    if (!model.addedSubmodels.empty())
        lineError(msg::mdl::DuplicateAddSubmodel);
    readBareKeyword(line, "Add Submodel", kKeywordLine);
    if (isSeries(model.type))
        lineError(msg::mdl::SubmodelInSeries);
}

void ibis::readAddSubmodel(MDL& model, const char* line)
{
    const Words items(line);
    // A split that failed is not the same as a line without words, which the next test reports as
    // a missing name.
    if (!items)
        return bug(msg::mdl::NoMemory, here());
    if (items.empty())
        return lineError(msg::mdl::SubmodelNameMissing);
    if (items.size() > 2)
        lineError(msg::mdl::SurplusSubmodelItems);

    Owned<ADD_SUBMDL> created = create<ADD_SUBMDL>();
    if (!created)
        return bug(msg::mdl::NoMemory, here());
    // Appended before its name and mode are judged, so a faulty row stays in the model and
    // MDL_TestSubMdls still looks up its name.
    ADD_SUBMDL& entry = model.addedSubmodels.append(std::move(created));
    copyText(entry.name, items[0]);
    if (!sameText(entry.name, items[0]))
        lineError(msg::mdl::SubmodelNameTooLong, kMaxShortName);
    else if (isReservedWord(entry.name))
        lineError(msg::mdl::SubmodelNameReserved, entry.name);

    // With a single word on the line items[1] is null, and the entry keeps SubmodelMode::None.
    if (!items[1])
        return lineError(msg::mdl::SubmodelModeMissing);
    choose(items[1], "Add Submodel Mode", submdlmodes, kModelSettingLine, entry.mode);
    checkMode(entry.mode, model.type);
}

int MDL_isSubModel(const MDL* model, const SUBMDL* submodel)
{
    require(model && submodel);
    return findByName(model->addedSubmodels.head(), submodel->name) != nullptr;
}

void MDL_TestSubMdls(const MDL* models, const SUBMDL* submodels)
{
    const NameIndex defined(submodels, &SUBMDL::name);
    for (const MDL& model : each(models))
        for (const ADD_SUBMDL& entry : model.addedSubmodels)
            if (!defined.find(entry.name))
                error(msg::mdl::UnknownSubmodel, entry.name, model.name);
}

void MDL_TestSubMdlReferences(const MDL* models, const SUBMDL* submodels)
{
    // The names of all models are gathered first, so that each submodel then needs one lookup
    // instead of a pass over every model.
    NameIndex<const ADD_SUBMDL> added;
    for (const MDL& model : each(models))
        for (const ADD_SUBMDL& entry : model.addedSubmodels)
            added.add(entry.name, entry);

    for (const SUBMDL& submodel : each(submodels))
        if (!added.find(submodel.name))
            warning(msg::mdl::SubmodelNotReferenced, submodel.name);
}
