// Generated component files, shaped like those that chip makers ship. All pass with no message.
#pragma once

#include <filesystem>

struct Shape {
    int pins = 0; ///< at least as many as there are models, plus two for the supply
    bool mappedAndPackaged = false; ///< a [Pin Mapping], and a package model with sparse matrices
    int models = 1;
    int tableRows = 10;   ///< in each of a model's four I-V tables
    int waveformRows = 0; ///< in each of its four waveforms; 0 for none
    int submodels = 0;    ///< dynamic clamps, which the models take turns to add
    int noteLines = 0;
};

void writeComponentFile(const std::filesystem::path& path, const Shape& shape);
