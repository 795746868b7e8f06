// Tables for the tests that call a query or a check by itself.
#pragma once

#include "IbisParser/model/crv.h"

#include <string>
#include <vector>

namespace support {

/// A table of rows such as "0.5 10m NA NA".
inline Owned<CRV> tableOf(const std::vector<std::string>& lines)
{
    Owned<CRV> table = create<CRV>();
    for (const std::string& line : lines) {
        Owned<RNGP> row;
        RNGP_ParseLine(line.c_str(), "Table", "Voltage", &row);
        table->rows.append(std::move(row));
    }
    return table;
}

} // namespace support
