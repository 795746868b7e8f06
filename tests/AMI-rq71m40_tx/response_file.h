// The response data, read without any help from the build's generator.
#pragma once

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// Column 0 holds the time stamps, column n the response Tn.
using ResponseFile = std::array<std::vector<double>, 10>;

inline ResponseFile readResponses(const char* path)
{
    ResponseFile columns;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::ranges::replace(line, ',', ' ');
        std::istringstream row(line);
        // The comments and the header stop at their first word.
        double value = 0;
        for (std::size_t n = 0; n < columns.size() && row >> value; ++n)
            columns[n].push_back(value);
    }
    return columns;
}
