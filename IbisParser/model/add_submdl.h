// [Add Submodel]: the submodels that a model takes on, and in which of its states.
#pragma once

#include "IbisParser/syntax/limits.h"

struct MDL;
struct SUBMDL;

inline namespace ibis {

enum class SubmodelMode : int { Driving = 0, NonDriving = 1, All = 2, None = 3 };

/// Reads the keyword line. The rows of a second one join those of the first.
void openAddSubmodel(const MDL& model, const char* line);

/// Reads a row into a new entry of the model.
void readAddSubmodel(MDL& model, const char* line);

} // namespace ibis

struct ADD_SUBMDL {
    char name[kMaxShortName + 1]{};
    SubmodelMode mode = SubmodelMode::None;
    ADD_SUBMDL* next = nullptr;
};

/// 1 when the model adds that submodel.
int MDL_isSubModel(const MDL* model, const SUBMDL* submodel);

/// Reports each submodel that a model adds and the file does not define.
void MDL_TestSubMdls(const MDL* models, const SUBMDL* submodels);

/// Warns of each submodel that no model adds.
void MDL_TestSubMdlReferences(const MDL* models, const SUBMDL* submodels);
