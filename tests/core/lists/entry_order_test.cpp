// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_order.h"

#include "code_page.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The page of most tests.
const EntryOrder entryLess{CodePage(1252)};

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
void expectStrictWeakOrder(const EntryOrder& less, const std::string& a, const std::string& b,
                           const std::string& c)
{
    const auto equivalent = [&](const std::string& x, const std::string& y) { return !less(x, y) && !less(y, x); };
    ASSERT_FALSE(less(a, a)) << a;
    if (less(a, b) && less(b, c)) {
        ASSERT_TRUE(less(a, c)) << a << " < " << b << " < " << c;
    }
    if (equivalent(a, b) && equivalent(b, c)) {
        ASSERT_TRUE(equivalent(a, c)) << a << " ~ " << b << " ~ " << c;
    }
}

// Every triple of texts of up to two characters that expand, carry accents
// or differ only in case.
void expectStrictWeakOrderOnEveryShortText(const EntryOrder& order, const std::string& alphabet)
{
    std::vector<std::string> texts = {""};
    for (const char x : alphabet) {
        texts.emplace_back(1, x);
        for (const char y : alphabet)
            texts.push_back({x, y});
    }
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            for (const std::string& c : texts)
                expectStrictWeakOrder(order, a, b, c);
}

TEST(EntryOrder, IsAStrictWeakOrderOnEveryShortText)
{
    expectStrictWeakOrderOnEveryShortText(entryLess, "eE\xE9o\xF8\x9C" "a\xE6s\xDF");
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
        expectStrictWeakOrder(entryLess, text(), text(), text());
}

// The letters of each page: Latin letters with accents sort with their base
// letters, Greek and Cyrillic ones follow the Latin ones in their alphabets'
// order, and case never decides.
struct PageCase {
    int page;
    const char* alphabet; // the letters that matter, for the order's laws
    std::vector<std::pair<std::string, std::string>> inOrder;
    std::vector<std::pair<std::string, std::string>> equal;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << "cp" << c.page; }

class EntryOrderOfPage : public ::testing::TestWithParam<PageCase> {
protected:
    const EntryOrder entryLess{CodePage(GetParam().page)};
};

TEST_P(EntryOrderOfPage, PairsInOrder)
{
    for (const auto& [before, after] : GetParam().inOrder) {
        EXPECT_TRUE(entryLess(before, after)) << before << " < " << after;
        EXPECT_FALSE(entryLess(after, before)) << after << " !< " << before;
    }
    for (const auto& [a, b] : GetParam().equal)
        EXPECT_TRUE(!entryLess(a, b) && !entryLess(b, a)) << a << " ~ " << b;
}

TEST_P(EntryOrderOfPage, IsAStrictWeakOrderOnEveryShortText)
{
    expectStrictWeakOrderOnEveryShortText(entryLess, GetParam().alphabet);
}

// A list out of order is sorted first by keys of four letters a byte each,
// which hold every page's letters, and agree with the order.
TEST_P(EntryOrderOfPage, KeysOfTheFirstLettersAgreeWithTheOrder)
{
    const CodePage page(GetParam().page);
    for (const SortWeight& weight : page.sortWeights())
        EXPECT_LT(std::max(weight.primary[0], weight.primary[1]), 255);
    const std::string alphabet = GetParam().alphabet;
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i) {
        std::string a, b;
        for (std::string* t : {&a, &b})
            for (int length = static_cast<int>(random() % 7); length > 0; --length)
                *t += alphabet[random() % alphabet.size()];
        if (entryLess.leadingKey(a) < entryLess.leadingKey(b)) {
            EXPECT_TRUE(entryLess(a, b)) << a << " < " << b;
        }
        if (entryLess(a, b)) {
            EXPECT_LE(entryLess.leadingKey(a), entryLess.leadingKey(b)) << a << " < " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, EntryOrderOfPage,
    ::testing::Values(
        // ą ł Ł ś č é; Polish and Czech
        PageCase{1250, "aA\xB9l\xB3\xA3s\x9C\xE8\xE9",
                 {{"a", "\xB9"}, {"\xB9" "b", "ac"}, {"l", "\xB3"}, {"\xB3z", "m"}, {"\x9C" "a", "sb"},
                  {"c", "\xE8"}, {"\xE8z", "d"}, {"\xFE" "a", "tb"}},
                 {{"\xB9", "\xA5"}, {"\xB3", "\xA3"}}},
        // Latin, then Cyrillic; ё with е; й, і, ї, ґ letters of their own
        PageCase{1251, "zA\xE0\xE5\xB8\xE8\xE9\xB3\xBF\xB4",
                 {{"z", "\xE0"}, {"\xE0", "\xE1"}, {"\xE5", "\xB8"}, {"\xB8\xE0", "\xE5\xE1"}, {"\xE8\xE1", "\xE9\xE0"},
                  {"\xE8", "\xB3"}, {"\xB3", "\xBF"}, {"\xBF", "\xE9"}, {"\xE3", "\xB4"}, {"\xB4", "\xE4"},
                  {"\xFE", "\xFF"}, {"9", "\xE0"}},
                 {{"\xC0", "\xE0"}, {"\xA8", "\xB8"}, {"\xDF", "\xFF"}}},
        // Latin, then Greek; accented vowels with their base; ς with σ
        PageCase{1253, "zA\xE1\xDC\xC1\xF3\xF2\xE9\xDF\xC0",
                 {{"z", "\xE1"}, {"\xE1", "\xE2"}, {"\xE1", "\xDC"}, {"\xDC\xE2", "\xE1\xE3"}, {"\xF2\xE1", "\xF3\xE2"},
                  {"\xE9", "\xDF"}, {"\xF8", "\xF9"}},
                 {{"\xC1", "\xE1"}, {"\xD3", "\xF3"}}},
        // ğ ı İ ş ç
        PageCase{1254, "gG\xF0iI\xFD\xDDs\xFE\xE7",
                 {{"g", "\xF0"}, {"\xF0z", "h"}, {"i", "\xFD"}, {"\xFDz", "j"}, {"s", "\xFE"}, {"\xFE" "a", "sb"}},
                 {{"\xF0", "\xD0"}, {"i", "I"}}},
        // ą ē ģ ķ ļ ņ ū š
        PageCase{1257, "aA\xE0\xE7\xEC\xED\xEF\xF2\xFB\xF0",
                 {{"a", "\xE0"}, {"\xE0z", "b"}, {"e", "\xE7"}, {"g", "\xEC"}, {"k", "\xED"}, {"\xEFz", "m"},
                  {"\xF2z", "o"}, {"u", "\xFB"}, {"\xF0" "a", "sb"}},
                 {{"\xE0", "\xC0"}}}),
    [](const ::testing::TestParamInfo<PageCase>& page) { return "cp" + std::to_string(page.param.page); });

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

// The private-use characters of the bytes a page leaves undefined sort among
// the symbols, each in a place of its own: not as a letter, nor as controls.
TEST(EntryOrder, UndefinedBytesSortAsSymbolsOfTheirOwn)
{
    const struct { int page; std::string bytes; } cases[] = {{1253, "\xAA\xD2\xFF"}, {1257, "\xA1\xA5"}};
    for (const auto& c : cases) {
        const EntryOrder order{CodePage(c.page)};
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            const std::string byte = c.bytes.substr(i, 1);
            EXPECT_TRUE(order("\x01", byte)) << c.page << " " << i;
            EXPECT_TRUE(order("!", byte)) << c.page << " " << i;
            EXPECT_TRUE(order(byte, "0")) << c.page << " " << i;
            if (i > 0) {
                EXPECT_TRUE(order(c.bytes.substr(i - 1, 1), byte)) << c.page << " " << i;
            }
        }
    }
}

} // namespace
