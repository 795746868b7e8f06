// The lengths that IBIS allows a name.
#pragma once

#include "IbisParser/common/position.h"

#include <cstddef>

inline namespace ibis {

inline constexpr std::size_t kMaxPinName = 5;

/// Components, manufacturers and package models; from version 4 also models and signals.
inline constexpr std::size_t kMaxName = 40;

/// Models and signals before version 4; submodels and groups in every version.
inline constexpr std::size_t kMaxShortName = 20;

/// A file that is named inside a file, from version 4.
inline constexpr std::size_t kMaxFileName = 44;

/// The same before version 4.
inline constexpr std::size_t kMaxOldFileName = 24;

/// For the names of models, model selectors, external circuits and signals.
inline std::size_t modelNameLimit()
{
    return geFileVersion < 4 ? kMaxShortName : kMaxName;
}

/// For [File Name], and the files that a reference designator map names.
inline std::size_t fileNameLimit()
{
    return geFileVersion < 4 ? kMaxOldFileName : kMaxFileName;
}

} // namespace ibis
