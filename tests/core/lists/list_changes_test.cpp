// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_changes.h"

#include <gtest/gtest.h>

namespace {

EntryList listOf(const std::vector<std::string>& entries)
{
    EntryList list(CodePage(1252));
    for (const std::string& entry : entries)
        list.add(entry);
    return list;
}

TEST(ListChanges, AppliedToAnotherWindowsFile)
{
    const struct {
        const char* name;
        std::vector<std::pair<char, std::string>> steps; // '+' added, '-' removed
        std::vector<std::string> file;
        std::vector<std::string> saved;
        bool nothingToApply;
    } cases[] = {
        {"nothing done", {}, {"b", "a"}, {"a", "b"}, true},
        {"an addition joins the other's", {{'+', "x"}}, {"a", "y"}, {"a", "x", "y"}, false},
        {"twice added, twice there", {{'+', "x"}, {'+', "x"}}, {"x"}, {"x", "x", "x"}, false},
        {"a removal takes one occurrence", {{'-', "a"}}, {"a", "a", "b"}, {"a", "b"}, false},
        {"removed there already", {{'-', "a"}}, {"b"}, {"b"}, false},
        {"added then removed: nothing", {{'+', "x"}, {'-', "x"}}, {"b"}, {"b"}, true},
        {"removed then added back: nothing", {{'-', "a"}, {'+', "a"}}, {"a", "b"}, {"a", "b"}, true},
        {"exact bytes, not case", {{'-', "A"}}, {"a"}, {"a"}, false},
        {"an empty entry counts", {{'+', ""}}, {"a"}, {"", "a"}, false},
    };
    for (const auto& c : cases) {
        ListChanges changes;
        for (const auto& [kind, entry] : c.steps)
            kind == '+' ? changes.added(entry) : changes.removed(entry);
        EntryList file = listOf(c.file);
        changes.applyTo(file);
        EXPECT_EQ(file, listOf(c.saved)) << c.name;
        EXPECT_EQ(changes.empty(), c.nothingToApply) << c.name;
    }
}

// A save writes the changes it was given; those made while it ran are left
// for the next one.
TEST(ListChanges, WhatASaveWroteIsTakenOffTheRest)
{
    ListChanges changes;
    changes.added("a");
    changes.removed("b");
    const ListChanges saved = changes;
    changes.added("a");
    changes.added("c");
    changes.subtract(saved);
    EntryList file = listOf({"b"});
    changes.applyTo(file);
    EXPECT_EQ(file, listOf({"a", "b", "c"}));

    const ListChanges all = changes;
    changes.subtract(all);
    EXPECT_TRUE(changes.empty());
}

} // namespace
