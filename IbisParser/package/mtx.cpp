#include "IbisParser/package/mtx.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/restore.h"
#include "IbisParser/syntax/shapes.h"

namespace {

MTX* gpMtx = nullptr;
const PerRead perRead{gpMtx};

constexpr Choice<MatrixType> kMatrixTypes[] = {
    {"Banded_matrix", MatrixType::Banded},
    {"Sparse_matrix", MatrixType::Sparse},
    {"Full_matrix", MatrixType::Full},
};

MatrixType readType(const char* text)
{
    for (const auto& type : kMatrixTypes)
        if (sameIgnoringCase(type.name, text))
            return type.value;
    if (*text)
        lineError(msg::mtx::UnknownType, text);
    else
        lineError(msg::mtx::TypeMissing);
    return MatrixType::NotSet;
}

std::uint32_t columnsOfNextRow(const MTX& matrix)
{
    // The two types that stop at the edge never hold more rows than pins.
    const auto toTheEdge = static_cast<std::uint32_t>(matrix.rowCount - matrix.rows.size());
    switch (matrix.eMatrixType) {
    case MatrixType::Banded:
        return std::min(columnsOfBand(matrix.bandwidth), toTheEdge);
    case MatrixType::CircleBack:
        return columnsOfBand(matrix.bandwidth);
    case MatrixType::Sparse:
        return matrix.rowCount;
    case MatrixType::Full:
        return toTheEdge;
    default:
        return 0;
    }
}

/// The current matrix if it is banded; null after a program bug.
MTX* currentBanded(Message<> noMatrix, Message<> notBanded)
{
    if (gpMtx && gpMtx->isBanded())
        return gpMtx;
    lineBug(gpMtx ? notBanded : noMatrix);
    return nullptr;
}

} // namespace

int MTX_New(Owned<MTX>* matrix, const char* type, std::uint32_t rowCount)
{
    require(matrix && type);
    MTX_Fini();
    *matrix = create<MTX>();
    gpMtx = matrix->get();
    if (!gpMtx) {
        lineError(msg::mtx::CannotCreate);
        return 0;
    }
    gpMtx->eMatrixType = readType(type);
    gpMtx->rowCount = rowCount;
    return 1;
}

void MTX_SetBandwidth(MTX* matrix, const char* text)
{
    require(matrix && text);
    if (!matrix->isBanded())
        return lineError(msg::mtx::NotBanded);

    matrix->bandwidthGiven = true;
    const NUMBER_RESULT result = CMN_StrToUI(text, &matrix->bandwidth);
    if (result == NUMBER_UNREADABLE)
        lineError(msg::mtx::BadBandwidth);
    else if (result == NUMBER_SUSPICIOUS)
        lineError(msg::mtx::SuspiciousBandwidth);
    if (matrix->bandwidth >= matrix->rowCount)
        lineError(msg::mtx::BandTooWide, matrix->bandwidth, matrix->rowCount);
}

void MTX_AddRow(MTX* matrix, const char* name)
{
    require(matrix && name);
    ROW_Fini();
    if (const std::uint32_t columns = columnsOfNextRow(*matrix))
        ROW_AddRow(&matrix->rows, columns, name);
    else if (matrix->eMatrixType != MatrixType::NotSet)
        ++matrix->surplusRows;
}

void MTX_AddRowData(MTX* matrix, const char* line)
{
    require(matrix && line);
    // The values of a [Row] that was not added must not pass for those of the row before it.
    if (!gpRow || gpRow != matrix->rows.tail())
        return;

    if (matrix->isBanded()) {
        // A repeated matrix keyword sends rows to a matrix that has ended, and it is that
        // matrix's band which they ask about.
        const Restore current(gpMtx);
        gpMtx = matrix;
        ROW_AddBandedRowData(&matrix->rows, line);
    } else if (matrix->eMatrixType == MatrixType::Sparse) {
        ROW_AddSparseRowData(&matrix->rows, line);
    } else if (matrix->eMatrixType == MatrixType::Full) {
        ROW_AddFullRowData(&matrix->rows, line);
    }
}

void MTX_Fini()
{
    ROW_Fini();
    const MTX* matrix = std::exchange(gpMtx, nullptr);
    if (!matrix)
        return;

    const std::uint64_t found = matrix->rows.size() + matrix->surplusRows;
    if (found != matrix->rowCount)
        lineError(msg::mtx::WrongRowCount, matrix->rowCount, found);
    if (matrix->rows.empty())
        return;
    const bool bandedOrFull = matrix->isBanded() || matrix->eMatrixType == MatrixType::Full;
    if (!bandedOrFull && matrix->eMatrixType != MatrixType::Sparse)
        lineBug(msg::mtx::RowsWithoutType);
    ROW_CheckColumns(matrix->rows.head(), bandedOrFull);
}

void MTX_Test(const char* name, const MTX* matrix)
{
    require(name && matrix);
    if (matrix->isBanded() && !matrix->bandwidthGiven)
        error(msg::mtx::BandwidthMissing, name);
}

void MTX_Free(MTX* matrix)
{
    require(matrix);
    destroy(matrix);
}

int MTX_GetBandwidth(std::uint32_t* bandwidth)
{
    require(bandwidth);
    const MTX* matrix = currentBanded(msg::mtx::NoMatrixForBandwidth, msg::mtx::NoBandForBandwidth);
    if (matrix)
        *bandwidth = matrix->bandwidth;
    return matrix != nullptr;
}

int MTX_GetRowCount(std::uint32_t* rowCount)
{
    require(rowCount);
    if (gpMtx)
        *rowCount = gpMtx->rowCount;
    else
        lineBug(msg::mtx::NoMatrixForRowCount);
    return gpMtx != nullptr;
}

int MTX_IsBandedTypeWrap()
{
    const MTX* matrix = currentBanded(msg::mtx::NoMatrixForWrapType, msg::mtx::NoBandForWrapType);
    return matrix && matrix->eMatrixType == MatrixType::CircleBack;
}

int MTX_SetBandedTypeToWrap(std::uint32_t columnCount)
{
    require(columnCount != 0);
    MTX* matrix = currentBanded(msg::mtx::NoMatrixToWrap, msg::mtx::NoBandToWrap);
    if (!matrix)
        return 0;
    if (std::exchange(matrix->eMatrixType, MatrixType::CircleBack) == MatrixType::CircleBack) {
        lineBug(msg::mtx::AlreadyWrapped);
        return 0;
    }

    // A wider band would reach some pairs of pins from both sides.
    const std::uint32_t limit = (matrix->rowCount - 1) / 2;
    if (matrix->bandwidth > limit) {
        lineError(msg::mtx::CircleBackTooWide, limit);
        return 0;
    }
    return matrix->rows.empty() || ROW_ResizeColumns(matrix->rows.head(), columnCount);
}
