// The package models that a component names, in [Package Model] and [Alternate Package Models].
#pragma once

#include "IbisParser/component/cmpnt.h"
#include "IbisParser/package/pkgmdl_search.h"

inline namespace ibis {

// Each takes what follows the bracketed keyword.
void openAlternates(const CMPNT& component, const char* text);
void closeAlternates(const CMPNT& component, const char* text);

/// Reports a name that neither the record nor a package file beside it defines. The package files
/// that it reads stay in the record; the IBIS version stays that of the component's file.
void checkPackageModel(const char* component, const char* name, PackageSearch& search);

} // namespace ibis
