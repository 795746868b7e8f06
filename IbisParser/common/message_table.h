// The texts of all messages, by code.
#pragma once

#include <cstdint>
#include <span>

struct ERRLOG_ENTRY {
    std::int32_t code;
    const char* format;
};

/// Every message once, in ascending order of code.
extern const std::span<const ERRLOG_ENTRY> errorLogTable;

/// The index of the row with that code, or -1.
int BSearchErrorLogTable(int code);
