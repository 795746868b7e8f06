// A resistance, inductance or capacitance matrix of a package model. It is symmetric, so the file
// gives its upper triangle, one [Row] for each pin.
#pragma once

#include "IbisParser/package/row.h"

#include <cstdint>
#include <limits>

inline namespace ibis {

/// A file cannot name the circle-back form, in which the last pins couple to the first: a banded
/// matrix takes it when a row runs past the last column.
enum class MatrixType : int { NotSet = 0, Banded = 1, CircleBack = 2, Sparse = 3, Full = 4 };

/// The diagonal and the band beside it, as far as a count goes.
constexpr std::uint32_t columnsOfBand(std::uint32_t bandwidth)
{
    return bandwidth == std::numeric_limits<std::uint32_t>::max() ? bandwidth : bandwidth + 1;
}

} // namespace ibis

struct MTX {
    MatrixType eMatrixType = MatrixType::NotSet;
    std::uint32_t rowCount = 0;  ///< [Number Of Pins], as it stood at the matrix keyword
    bool bandwidthGiven = false; ///< readable or not
    std::uint32_t bandwidth = 0;
    NamedList<ROW> rows;           ///< enrolled only once a row is out of its place
    std::uint64_t surplusRows = 0; ///< those that the triangle has no column left for

    bool isBanded() const
    {
        return eMatrixType == MatrixType::Banded || eMatrixType == MatrixType::CircleBack;
    }
};

/// Ends the current matrix and makes a new one current, even one of a bad type. 0 when memory ran
/// out.
int MTX_New(Owned<MTX>* matrix, const char* type, std::uint32_t rowCount);

/// Reads the text of [Bandwidth].
void MTX_SetBandwidth(MTX* matrix, const char* text);

/// Reads the text of [Row].
void MTX_AddRow(MTX* matrix, const char* name);

/// Reads a data line of the last [Row].
void MTX_AddRowData(MTX* matrix, const char* line);

/// Checks the rows of the current matrix, if there is one, and leaves none current.
void MTX_Fini();

/// When the package model ends: reports a banded matrix without [Bandwidth].
void MTX_Test(const char* name, const MTX* matrix);

void MTX_Free(MTX* matrix);

// Questions of a row about the current matrix. Each gives 0 after a program bug when there is
// none, or when it needs a banded one and the matrix is not.
int MTX_GetBandwidth(std::uint32_t* bandwidth);
int MTX_GetRowCount(std::uint32_t* rowCount);
int MTX_IsBandedTypeWrap();

/// Makes the current matrix circle back. 1 when all its rows now take `columnCount` values.
int MTX_SetBandedTypeToWrap(std::uint32_t columnCount);
