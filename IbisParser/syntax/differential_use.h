// The one question that the checks of the models put to the components.
#pragma once

struct MDL;
struct PIN;

/// Whether a [Diff Pin] row of the current record uses the model, directly or through a model
/// selector. If so the model's role becomes differential, and `*pin`, unless `pin` is null, is the
/// first such pin. The selectors of the differential pins before that one, or of all when there is
/// none, become differential too. Asked only once the file has been read.
int CMPNT_IsDifferentialPinModel(MDL* model, const PIN** pin);

inline namespace ibis {

/// For whoever else sets the role of a selector: the next question then marks the selectors anew.
void forgetSelectorRoles();

} // namespace ibis
