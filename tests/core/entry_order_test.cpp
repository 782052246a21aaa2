// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_order.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(EntryOrder, AlphabeticalWithoutRegardToCase)
{
    EXPECT_TRUE(entryLess("A", "b"));
    EXPECT_TRUE(entryLess("b", "C"));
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
        EXPECT_TRUE(entryLess(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(entryLess(c.after, c.before)) << c.after << " !< " << c.before;
    }
}

TEST(EntryOrder, CaseOnlyDifferencesAreEqualAndKeepTheirOrder)
{
    EXPECT_FALSE(entryLess("abc", "ABC"));
    EXPECT_FALSE(entryLess("ABC", "abc"));
    EXPECT_FALSE(entryLess("\xE9", "\xC9"));
}

// std::sort and the binary search of an insertion need a strict weak order.
void expectStrictWeakOrder(const std::string& a, const std::string& b, const std::string& c)
{
    const auto equivalent = [](const std::string& x, const std::string& y) { return !entryLess(x, y) && !entryLess(y, x); };
    ASSERT_FALSE(entryLess(a, a)) << a;
    if (entryLess(a, b) && entryLess(b, c)) {
        ASSERT_TRUE(entryLess(a, c)) << a << " < " << b << " < " << c;
    }
    if (equivalent(a, b) && equivalent(b, c)) {
        ASSERT_TRUE(equivalent(a, c)) << a << " ~ " << b << " ~ " << c;
    }
}

// Every triple of texts of up to two characters that expand, carry accents
// or differ only in case.
TEST(EntryOrder, IsAStrictWeakOrderOnEveryShortText)
{
    const std::string alphabet = "eE\xE9o\xF8\x9C" "a\xE6s\xDF";
    std::vector<std::string> texts = {""};
    for (const char x : alphabet) {
        texts.emplace_back(1, x);
        for (const char y : alphabet)
            texts.push_back({x, y});
    }
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            for (const std::string& c : texts)
                expectStrictWeakOrder(a, b, c);
}

// Longer random texts that also hold blanks, punctuation, digits and bytes
// that weigh nothing.
TEST(EntryOrder, IsAStrictWeakOrderOnRandomTexts)
{
    const std::string alphabet = "aAeEoOsSz \x01-1\xE6\xC6\x9C\x8C\xDF\xF8\xD8\xE9\xC9\xEA\xF4\xF6\xE0\xFE";
    std::mt19937 random(1252);
    const auto text = [&] {
        std::string t(random() % 5, ' ');
        for (char& c : t)
            c = alphabet[random() % alphabet.size()];
        return t;
    };
    for (int i = 0; i < 200000; ++i)
        expectStrictWeakOrder(text(), text(), text());
}

TEST(EntryOrder, LigaturesAndAccentsAreOrderedStepByStep)
{
    // "øe", "œ" and "øé" share their letters; the accents then order them.
    EXPECT_TRUE(entryLess("\xF8" "e", "\x9C"));
    EXPECT_TRUE(entryLess("\xF8" "e", "\xF8\xE9"));
    EXPECT_NE(entryLess("\x9C", "\xF8\xE9"), entryLess("\xF8\xE9", "\x9C"));
    EXPECT_TRUE(entryLess("ae", "\xE6"));
    EXPECT_FALSE(entryLess("\xE6", "\xC6"));
    EXPECT_FALSE(entryLess("\xC6", "\xE6"));
}

TEST(EntryOrder, EveryPrintableByteHasAPlace)
{
    // Control bytes sort first and equal one another; every character sorts
    // after them.
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            continue;
        const std::string text(1, static_cast<char>(c));
        EXPECT_TRUE(entryLess("\x01", text)) << std::hex << c;
    }
}

} // namespace
