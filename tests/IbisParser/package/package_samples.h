// Small valid package files, for the cases to change.
#pragma once

#include "tests/support/reader_case.h"

#include <string>

namespace support {

/// A package model with `body` between its description and its end.
inline std::string packageModel(const std::string& name, const std::string& body)
{
    return "[Define Package Model] " + name +
           "\n[Manufacturer] Maker\n[OEM] Packager\n[Description] Test package\n" + body +
           "\n[End Package Model]\n";
}

/// A valid package model with the one pin "1".
inline std::string onePinPackage(const std::string& name)
{
    return packageModel(
        name, "[Number Of Sections] 1\n[Number Of Pins] 1\n[Pin Numbers]\n1 Len=0 L=1n /");
}

inline Sample packageFile(const std::string& name, const std::string& models)
{
    return {name, "[IBIS Ver] 5.0\n[File Name] " + name + "\n[File Rev] 1\n" + models + "[End]\n"};
}

/// The package model P with the pins A, B and C and a diagonal capacitance matrix. `inductance`
/// follows the keyword [Inductance Matrix], which is on line 14.
inline Sample withInductance(const std::string& inductance)
{
    return packageFile(
        "p.pkg",
        packageModel("P", "[Number Of Pins] 3\n[Pin Numbers]\nA\nB\nC\n[Model Data]\n"
                          "[Inductance Matrix] " +
                              inductance +
                              "\n[Capacitance Matrix] Sparse_matrix\n"
                              "[Row] A\nA 1p\n[Row] B\nB 1p\n[Row] C\nC 1p\n[End Model Data]"));
}

} // namespace support
