/*
 * Checks the lines that open and close [Alternate Package Models], and looks up a package model
 * name first in the record and then, through the caller's search, in package files.
 */
#include "IbisParser/component/cmpnt_packages.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/restore.h"
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/ibis_record.h"

void ibis::openAlternates(const CMPNT& component, const char* text)
{
    if (!component.alternatePackages.empty())
        lineError(msg::cmpnt::DuplicateAlternates);
    else if (*text)
        lineError(msg::cmpnt::TextAfterAlternates);
}

void ibis::closeAlternates(const CMPNT& component, const char* text)
{
    if (*text)
        lineError(msg::cmpnt::TextAfterEndOfAlternates);
    APKG_Fini(component.alternatePackages.head());
}

void ibis::checkPackageModel(const char* component, const char* name, PackageSearch& search)
{
    // An empty name means that no package model was given.
    if (!*name)
        return;
    if (!gpIbis)
        return bug(msg::cmpnt::NoIbisForPackageModel, here());
    const NamedList<PKGMDL>& defined = gpIbis->packageModels;
    if (defined.find(name))
        return;

    // A file can match and define nothing: the search also sees a keyword quoted in [Notes].
    const Restore version(geFileVersion);
    // `defined` refers to the record's own list, so the second lookup sees what the search has
    // just added.
    if (!search.find(name) || !defined.find(name))
        error(msg::cmpnt::PackageModelNotFound, name, component);
}
