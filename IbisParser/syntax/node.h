// The names under a component's [Node Declarations].
#pragma once

#include "IbisParser/common/heap_text.h"
#include "IbisParser/common/list.h"

struct CMPNT;

/// The list holds its newest name first. Its first element is made at the keyword, without a name.
struct NODE_LIST {
    HeapText name;
    NODE_LIST* next = nullptr;
};

/// Adds the names of a line to a list that is not empty. 1, or 0 after a program bug.
int NODE_ParseLine(const char* text, List<NODE_LIST>* list);

/// The hook at [End Node Declarations]. Nodes are judged by their use, after the whole file.
void TestNodeErrors(const CMPNT* component, const char* text);
