// The sub-parameters of a model: the lines between [Model] and the next keyword.
#pragma once

#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

inline namespace ibis {

/// How a model reports a line "name word".
inline constexpr SettingMessages kModelSettingLine{
    .missing = msg::mdl::SettingMissing,
    .equalsSign = msg::mdl::InvalidLine,
    .itemCount = msg::mdl::WrongItemCount,
    .wrongCase = msg::mdl::InvalidSettingTry,
    .unknown = msg::mdl::InvalidSetting,
};

void readModelParameter(MDL& model, const char* line);

/// Checks the sub-parameters against each other when the next keyword comes.
void checkModelParameters(const MDL& model);

} // namespace ibis
