/*
 * Builds linked lists of borrowed texts by putting nodes in front, and counts names in one hash
 * table for the process. The adding functions return the new head, so the caller has to keep the
 * result. The table's keys are views of the callers' characters, which must stay in place and
 * unchanged until STR_INT_init empties it.
 */
#include "IbisParser/common/str_list.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/list.h"
#include "IbisParser/common/text.h"

#include <cstdarg>
#include <unordered_map>

int STR_INT_cnt = 0;

namespace {

using NameCounts = std::unordered_map<std::string_view, int>;

NameCounts STR_INT;

} // namespace

STR_LIST* STR_LIST_add(STR_LIST* list, const char* text)
{
    Owned<STR_LIST> node = create<STR_LIST>();
    if (node)
        *node = {text, list};
    else
        bug(msg::string::NoMemory, here());
    return node.release();
}

STR_LIST* STR_LIST_add_list(STR_LIST* list, ...)
{
    // Marks where the caller's own nodes begin: after a failure only the nodes in front of this
    // one are freed.
    const STR_LIST* const given = list;
    std::va_list texts;
    va_start(texts, list);
    while (const char* text = va_arg(texts, const char*)) {
        STR_LIST* const longer = STR_LIST_add(list, text);
        // Nobody else could free the nodes that were made here.
        while (!longer && list && list != given)
            destroy(std::exchange(list, list->next));
        list = longer;
    }
    va_end(texts);
    return list;
}

STR_LIST* STR_LIST_add_unique(STR_LIST* list, const char* text)
{
    return STR_LIST_find(list, text) ? list : STR_LIST_add(list, text);
}

int STR_LIST_find(const STR_LIST* list, const char* text)
{
    return std::ranges::any_of(each(list),
                               [text](const STR_LIST& node) { return sameText(node.text, text); });
}

STR_LIST* STR_LIST_next(const STR_LIST* node)
{
    return node ? node->next : nullptr;
}

const char* STR_LIST_string(const STR_LIST* node)
{
    return node ? node->text : nullptr;
}

void STR_LIST_free(STR_LIST* list)
{
    destroyChain(list);
}

void STR_INT_init()
{
    STR_INT = NameCounts();
    STR_INT_cnt = 0;
}

void STR_INT_incr(const char* name)
{
    // A new name starts at 0, so its first count, and no later one, raises the number of different
    // names.
    if (STR_INT[name]++ == 0)
        ++STR_INT_cnt;
}

int STR_INT_value(const char* name)
{
    if (const auto row = STR_INT.find(name); row != STR_INT.end())
        return row->second;
    bug(msg::string::NotCounted, here());
    return 0;
}
