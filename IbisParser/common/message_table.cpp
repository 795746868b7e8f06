/*
 * Expands the message list into a constant table ordered by code, and finds rows in it by binary
 * search.
 */
#include "IbisParser/common/message_table.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

constexpr ERRLOG_ENTRY kRows[] = {
#define MESSAGES_OF(module)
#define MESSAGE(code, name, text) {code, text},
#define END_MESSAGES
#include "IbisParser/common/messages/all.def"
};

// Looks for neighbours whose first code is not below the second, such as 7, 7 or 7, 5. The binary
// search relies on there being none.
static_assert(std::ranges::adjacent_find(kRows, std::greater_equal{}, &ERRLOG_ENTRY::code) ==
                  std::end(kRows),
              "message codes must be unique and in ascending order");

} // namespace

constinit const std::span<const ERRLOG_ENTRY> errorLogTable = kRows;

int BSearchErrorLogTable(int code)
{
    const auto* row = std::ranges::lower_bound(kRows, code, {}, &ERRLOG_ENTRY::code);
    // lower_bound may stop at a larger code or at the end.
    return row != std::end(kRows) && row->code == code ? static_cast<int>(row - kRows) : -1;
}
