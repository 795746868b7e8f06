// Two containers of borrowed texts: a list, and the one table that counts names.
// Neither copies nor frees a text, and both compare exactly.
#pragma once

/// A list is a pointer to its first node; null is the empty list.
struct STR_LIST {
    const char* text = nullptr;
    STR_LIST* next = nullptr;
};

/// The list with the text in front. Null after a program bug; `list` is then as it was.
STR_LIST* STR_LIST_add(STR_LIST* list, const char* text);

/// Adds each of the texts up to a null pointer, so the last comes first. Where memory runs out,
/// the texts that follow start a new list.
STR_LIST* STR_LIST_add_list(STR_LIST* list, ...);

/// As STR_LIST_add, unless the list holds the text.
STR_LIST* STR_LIST_add_unique(STR_LIST* list, const char* text);

int STR_LIST_find(const STR_LIST* list, const char* text);

// Null for null.
STR_LIST* STR_LIST_next(const STR_LIST* node);
const char* STR_LIST_string(const STR_LIST* node);

void STR_LIST_free(STR_LIST* list);

/// How many different names have been counted.
extern int STR_INT_cnt;

/// Forgets all names.
void STR_INT_init();

void STR_INT_incr(const char* name);

/// How often the name was counted; never is a program bug, and 0.
int STR_INT_value(const char* name);
