// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_list.h"
#include "entry_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const CodePage kPage(1252);

std::vector<std::string> entriesOf(const EntryList& list)
{
    std::vector<std::string> entries;
    for (std::size_t row = 0; row < list.size(); ++row)
        entries.emplace_back(list[row]);
    return entries;
}

TEST(EntryList, ReadsEveryKindOfLineEnd)
{
    const std::string big(5000, 'x');
    const struct { std::string bytes; std::vector<std::string> entries; } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\rb", {"", "a", "b"}},            // LF then CR: two line ends (then sorted)
        {"a\r\nb", {"a", "b"}},                // no end on the last line
        {"\r\n\r\n", {"", ""}},                // empty lines are entries
        {"a\r\n\r\nb\r\n", {"", "a", "b"}},
        {" a \t\r\n", {" a \t"}},              // no trimming
        {"\x80\xE9\xFF\r\n", {"\x80\xE9\xFF"}},
        {big + "\r\n" + big, {big, big}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entriesOf(EntryList::fromFile(c.bytes, kPage)), c.entries) << '"' << c.bytes.substr(0, 20) << '"';
}

// A NUL ends its entry, not the file: nothing after it is lost at the next save.
TEST(EntryList, ANulEndsOnlyItsEntry)
{
    const struct { std::string bytes; std::vector<std::string> entries; } cases[] = {
        {"Abba\r\nBeatles\0junk\r\nCure\r\nDepeche Mode\r\n"s, {"Abba", "Beatles", "Cure", "Depeche Mode"}},
        {"\0a\r\nb"s, {"", "b"}},
        {"a\0\r\n\0\0\r\n"s, {"", "a"}},
    };
    for (const auto& c : cases) {
        const EntryList list = EntryList::fromFile(c.bytes, kPage);
        EXPECT_EQ(entriesOf(list), c.entries);
        EXPECT_EQ(EntryList::fromFile(list.toFile(), kPage), list);
    }
}

TEST(EntryList, WritesCrLfAfterEveryEntry)
{
    EXPECT_EQ(EntryList(kPage).toFile(), "");
    EXPECT_EQ(EntryList(kPage, {""}).toFile(), "\r\n");
    EXPECT_EQ(EntryList(kPage, {"c", "A", "b"}).toFile(), "A\r\nb\r\nc\r\n");
}

TEST(EntryList, WhatIsWrittenReadsBackTheSame)
{
    const EntryList list(kPage, {"", " ", "\xE9t\xE9", std::string(5000, 'z'), "x"});
    EXPECT_EQ(EntryList::fromFile(list.toFile(), kPage), list);
}

TEST(EntryList, AFileOutOfOrderIsSortedStably)
{
    EXPECT_EQ(entriesOf(EntryList::fromFile("b\r\nABC\r\na\r\nabc\r\nAbc\r\n", kPage)),
              (std::vector<std::string>{"a", "ABC", "abc", "Abc", "b"}));
}

// Only a file that a save would write again byte for byte may be left alone.
TEST(EntryList, KnowsWhetherItsFileWasInTheWrittenForm)
{
    const struct { std::string bytes; bool asWritten; } cases[] = {
        {"", true},
        {"A\r\nb\r\n", true},
        {"\r\nA\r\n", true},
        {"b\r\nA\r\n", false},  // out of order
        {"A\nb\n", false},        // LF
        {"A\rb\r", false},        // CR
        {"A\r\nb", false},        // a last line without its end
        {"A\r\n\r\r\n", false}, // a lone CR among CR LFs
        {"A\0x\r\nb\r\n"s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryList::fromFile(c.bytes, kPage).readAsWritten(), c.asWritten) << '"' << c.bytes << '"';
}

// A long beginning that entries share does not change their order: they
// sort as what follows it does, accents and expansions ("\xE6" as "ae") too.
TEST(EntryList, EntriesSharingALongBeginningSortAsTheirEnds)
{
    const std::string shared = "Enregistrement numero " + std::string(300, 'x');
    std::vector<std::string> ends = {"b", "B", "a", "\xE9", "e", "", "\xE6", "ae", "A", "\xE6z", "aez"};
    std::string file;
    for (const std::string& end : ends)
        file += shared + end + "\r\n";
    std::stable_sort(ends.begin(), ends.end(), EntryOrder(kPage));
    std::vector<std::string> expected;
    for (const std::string& end : ends)
        expected.push_back(shared + end);
    EXPECT_EQ(entriesOf(EntryList::fromFile(file, kPage)), expected);
}

// The sort of a file out of order gives what a stable sort by the order
// gives, for texts alike in every way it works with: shared beginnings,
// case, accents, expansions, ends within a key, ties.
TEST(EntryList, AFileOutOfOrderSortsAsAStableSortWould)
{
    const struct { const char* name; std::string letters; int length; /* 0: any up to 8 */ } cases[] = {
        {"few letters, long shared beginnings", "ab", 12},
        {"case and accents", "aA\xE0\xC0" "e\xE9", 9},
        {"expansions", "ae\xE6\xC6", 10},
        {"blanks and punctuation", "a -.", 7},
        {"ends anywhere", "ab\xE6", 0},
    };
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> entries(3000);
        for (std::string& entry : entries) {
            const int length = c.length == 0 ? static_cast<int>(random() % 9) : c.length;
            for (int i = 0; i < length; ++i)
                entry += c.letters[random() % c.letters.size()];
        }
        std::string file;
        for (const std::string& entry : entries)
            file += entry + "\r\n";
        std::stable_sort(entries.begin(), entries.end(), EntryOrder(kPage));
        EXPECT_EQ(entriesOf(EntryList::fromFile(file, kPage)), entries);
    }
}

TEST(EntryList, AddsAfterEqualEntriesAndRemovesByRow)
{
    EntryList list = EntryList::fromFile("a\r\nABC\r\nabc\r\nb\r\n", kPage);
    EXPECT_EQ(list.add("Abc"), 3u);
    EXPECT_EQ(list.add(""), 0u);
    EXPECT_EQ(list.add("z"), 6u);
    EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"", "a", "ABC", "abc", "Abc", "b", "z"}));
    list.removeAt(2);
    list.removeAt(0);
    EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"a", "abc", "Abc", "b", "z"}));
    EXPECT_EQ(list.toFile(), "a\r\nabc\r\nAbc\r\nb\r\nz\r\n");
}

TEST(EntryList, FindsTheSameBytesAmongEqualEntries)
{
    const EntryList list(kPage, {"a", "ABC", "abc", "Abc", "b"});
    EXPECT_EQ(list.find("abc"), 2u);
    EXPECT_EQ(list.find("Abc"), 3u);
    EXPECT_EQ(list.find("aBc"), std::nullopt); // equal in order, other bytes
    EXPECT_EQ(list.find("c"), std::nullopt);
    EXPECT_EQ(EntryList(kPage).find(""), std::nullopt);
}

// The same file in two pages at once: each list sorts and adds by its own
// page's letters.
TEST(EntryList, EachListSortsInItsOwnPage)
{
    const std::string file = "z\r\n\xE0\r\n"; // "à" in 1252, "а" in 1251
    EntryList western = EntryList::fromFile(file, kPage);
    EntryList cyrillic = EntryList::fromFile(file, CodePage(1251));
    EXPECT_EQ(entriesOf(western), (std::vector<std::string>{"\xE0", "z"}));
    EXPECT_EQ(entriesOf(cyrillic), (std::vector<std::string>{"z", "\xE0"}));
    EXPECT_EQ(western.add("m"), 1u);  // between "à" and "z"
    EXPECT_EQ(cyrillic.add("m"), 0u); // Latin, before "z" and the Cyrillic "а"
    EXPECT_NE(EntryList::fromFile("a\r\n", kPage), EntryList::fromFile("a\r\n", CodePage(1251)));
}

// Runs of entries equal in order, some with the same bytes, all through a
// long list: each search agrees with a walk over every row.
TEST(EntryList, SearchesALongListAsAWalkWould)
{
    std::string file;
    std::vector<std::string> probes;
    for (int n = 0; n < 200; ++n) {
        const std::string name = "k" + std::to_string(n * 7 % 200);
        const std::string variants[] = {name, "K" + name.substr(1), name};
        for (int copy = 0; copy < n % 4; ++copy)
            file += variants[copy] + "\r\n";
        probes.insert(probes.end(), std::begin(variants), std::end(variants));
    }
    const EntryList list = EntryList::fromFile(file, kPage);
    for (const std::string& probe : probes) {
        std::optional<std::size_t> same;
        std::size_t after = 0;
        for (std::size_t row = list.size(); row-- > 0;) {
            if (list[row] == probe)
                same = row;
            if (after == 0 && !EntryOrder(kPage)(probe, list[row]))
                after = row + 1;
        }
        EXPECT_EQ(list.find(probe), same) << probe;
        EXPECT_EQ(list.rowFor(probe), after) << probe;
    }
}

} // namespace
