/*
 * Splits a line into node names and puts each in front of the component's list, so that `A B`
 * leaves B before A.
 */
#include "IbisParser/syntax/node.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/words.h"

namespace {

bool addNode(List<NODE_LIST>& list, std::string_view name)
{
    // The element made at the keyword has no name yet, so the first name fills it; later names get
    // elements of their own.
    if (!list.head()->name)
        return list.head()->name.assign(name);
    Owned<NODE_LIST> node = create<NODE_LIST>();
    if (!node || !node->name.assign(name))
        return false;
    list.prepend(std::move(node));
    return true;
}

} // namespace

int NODE_ParseLine(const char* text, List<NODE_LIST>* list)
{
    require(text && list && !list->empty());
    for (std::string_view name; !(name = nextWord(text)).empty();) {
        if (!addNode(*list, name)) {
            bug(msg::node::NoMemory, here());
            return 0;
        }
    }
    return 1;
}

void TestNodeErrors(const CMPNT* /*component*/, const char* /*text*/) {}
