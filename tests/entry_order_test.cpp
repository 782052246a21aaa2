#include "entry_order.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryOrder, AlphabeticalWithoutRegardToCase)
{
    Entries entries = {"b", "A", "c"};
    SortEntries(entries);
    EXPECT_EQ(entries, (Entries{"A", "b", "c"}));
}

TEST(EntryOrder, PairsInOrder)
{
    const struct { const char* before; const char* after; } cases[] = {
        {"", "a"},
        {"a", "ab"},
        {"Abba", "abc"},
        {"ab", "B"},
        {" z", "a"},            // blanks first
        {"-", "0"},             // punctuation before digits
        {"9", "a"},             // digits before letters
        {"e", "\xE9"},          // the accent decides only between equal texts
        {"\xE9" "a", "eb"},      // é sorts with e
        {"\xC9t\xE9", "etz"},
        {"cote", "c\xF4te"},
        {"\xE6z", "af"},        // æ as "ae"
        {"ad", "\xE6"},
        {"\x9C" "a", "of"},      // œ as "oe"
        {"sr", "\xDF"},         // ß as "ss"
        {"\xDF", "st"},
        {"z", "\xFE"},          // thorn after z
        {"\xC5sa", "Zoe"},      // Å sorts with A
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(EntryLess(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(EntryLess(c.after, c.before)) << c.after << " !< " << c.before;
    }
}

TEST(EntryOrder, CaseOnlyDifferencesAreEqualAndKeepTheirOrder)
{
    EXPECT_FALSE(EntryLess("abc", "ABC"));
    EXPECT_FALSE(EntryLess("ABC", "abc"));
    EXPECT_FALSE(EntryLess("\xE9", "\xC9"));
    Entries entries = {"b", "ABC", "a", "abc", "Abc"};
    SortEntries(entries);
    EXPECT_EQ(entries, (Entries{"a", "ABC", "abc", "Abc", "b"}));
}

TEST(EntryOrder, NewEntryGoesAfterItsEquals)
{
    const Entries sorted = {"a", "ABC", "abc", "b"};
    EXPECT_EQ(InsertionIndex(sorted, "Abc"), 3u);
    EXPECT_EQ(InsertionIndex(sorted, ""), 0u);
    EXPECT_EQ(InsertionIndex(sorted, "z"), 4u);
    EXPECT_EQ(InsertionIndex({}, "z"), 0u);
}

TEST(EntryOrder, EveryPrintableByteHasAPlace)
{
    // Control bytes sort first and equal one another; every character sorts
    // after them.
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            continue;
        const std::string text(1, static_cast<char>(c));
        EXPECT_TRUE(EntryLess("\x01", text)) << std::hex << c;
    }
}

} // namespace
