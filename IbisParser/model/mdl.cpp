/*
 * Creates, links and frees models, and looks them up by name. MDL_NameExists and useModel also set
 * the referenced flag of the model they find, while MDL_FindModel and MDL_GetType leave it alone.
 * MDL_TestMdlReference reads that flag, so it has to run after the lookups that count as
 * references.
 */
#include "IbisParser/model/mdl.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"

namespace {

MDL* markReferenced(MDL* model)
{
    if (model)
        model->referenced = true;
    return model;
}

} // namespace

int MDL_New(Owned<MDL>* model)
{
    require(model);
    *model = create<MDL>();
    if (!*model)
        bug(msg::mdl::NoMemory, here());
    return *model != nullptr;
}

void MDL_AddLink(MDL* model, MDL* next)
{
    require(model);
    model->next = next;
}

void MDL_Free(MDL* model)
{
    destroy(model);
}

void MDL_FreeList(MDL* list)
{
    destroyChain(list);
}

void MDL_FindTypeName(IO_TYPE type, const char** name)
{
    require(name);
    *name = isValid(type) ? nameOf(type) : nullptr;
}

MDL* MDL_FindModel(const char* name, MDL* list)
{
    require(name && list);
    return findByName(list, name);
}

int MDL_NameExists(const char* name, MDL* list)
{
    return markReferenced(MDL_FindModel(name, list)) != nullptr;
}

int MDL_GetType(const MDL* list, const char* name, IO_TYPE* type)
{
    require(name && type);
    const MDL* model = findByName(list, name);
    // When no model has the name, the caller's type keeps its old value.
    if (model)
        *type = model->type;
    return model != nullptr;
}

MDL* ibis::useModel(const char* name)
{
    return gpIbis ? markReferenced(gpIbis->models.find(name)) : nullptr;
}

void MDL_TestMdlReference(const MDL* models)
{
    // The return ends the loop, so three unreferenced models give one warning.
    for (const MDL& model : each(models))
        if (!model.referenced)
            return warning(msg::mdl::NotReferenced, model.name);
}
