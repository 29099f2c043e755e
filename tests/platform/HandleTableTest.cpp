/*
 * Checks the handle table, which maps object pointers to numeric handles. An object listed twice
 * keeps one handle, lookups by handle and by pointer agree, and a removed handle is never issued
 * again, even to the same object.
 */
#include "HandleTable.h"

#include <gtest/gtest.h>

TEST(HandleTable, HandlesAreNeverReused) {
    platform::HandleTable<int> table;
    int a = 1, b = 2;
    const auto first = table.add(&a);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(table.add(&a), first) << "an object already listed keeps its handle";
    EXPECT_EQ(table.find(first), &a);
    EXPECT_TRUE(table.remove(first));
    EXPECT_EQ(table.find(first), nullptr);
    EXPECT_FALSE(table.remove(first));
    const auto second = table.add(&a);
    EXPECT_NE(second, first) << "the same object gets a new handle once it was removed";
    EXPECT_NE(table.add(&b), second);
    // Zero serves as "no handle": finding it yields nothing, and adding a null pointer returns it
    // instead of listing anything.
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.add(nullptr), 0u);
    // Two entries remain: a under its second handle, and b; the first handle was removed.
    EXPECT_EQ(table.size(), 2u);
}

TEST(HandleTable, RemovingOneKeepsTheOthersFound) {
    platform::HandleTable<int> table;
    int a = 1, b = 2, c = 3;
    const auto first = table.add(&a);
    const auto second = table.add(&b);
    const auto third = table.add(&c);
    EXPECT_TRUE(table.remove(&b));
    EXPECT_EQ(table.find(first), &a);
    EXPECT_EQ(table.find(second), nullptr);
    EXPECT_EQ(table.find(third), &c);
    EXPECT_EQ(table.handleOf(&c), third);
    EXPECT_EQ(table.find(third + 1), nullptr) << "a handle not yet given is unknown";
}
