/*
 * Exercises the linked list of strings and the global counters of names, both through their plain
 * functions.
 */
#include "IbisParser/common/str_list.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

GTEST_TEST(StringList, GrowsAtTheFrontAndComparesExactly)
{
    // The null ends the argument list. Each string goes to the front, so A, B, C reads back as
    // CBA.
    STR_LIST* list = STR_LIST_add_list(nullptr, "A", "B", "C", nullptr);
    EXPECT_EQ(STR_LIST_add_unique(list, "B"), list);
    list = STR_LIST_add_unique(list, "b");

    std::string texts;
    for (const STR_LIST* node = list; STR_LIST_string(node); node = STR_LIST_next(node))
        texts += STR_LIST_string(node);
    EXPECT_EQ(texts, "bCBA");
    EXPECT_FALSE(STR_LIST_find(list, "a"));
    STR_LIST_free(list);
}

GTEST_TEST(NameCounters, CountUntilTheyAreEmptied)
{
    STR_INT_init();
    for (const char* name : {"A", "B", "A"})
        STR_INT_incr(name);
    // Counts the different names, while STR_INT_value gives how often one was added.
    EXPECT_EQ(STR_INT_cnt, 2);
    EXPECT_EQ(STR_INT_value("A"), 2);
    STR_INT_init();
    expectSame(messagesOf([] { EXPECT_EQ(STR_INT_value("A"), 0); }), {B(2101)});
}

} // namespace
