// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_changes.h"

#include <gtest/gtest.h>

namespace {

TEST(ListChanges, AppliedToAnotherWindowsFile)
{
    const struct {
        const char* name;
        std::vector<std::pair<char, std::string>> steps; // '+' added, '-' removed
        Entries file;
        Entries saved;
    } cases[] = {
        {"nothing done", {}, {"b", "a"}, {"a", "b"}},
        {"an addition joins the other's", {{'+', "x"}}, {"a", "y"}, {"a", "x", "y"}},
        {"twice added, twice there", {{'+', "x"}, {'+', "x"}}, {"x"}, {"x", "x", "x"}},
        {"a removal takes one occurrence", {{'-', "a"}}, {"a", "a", "b"}, {"a", "b"}},
        {"removed there already", {{'-', "a"}}, {"b"}, {"b"}},
        {"added then removed: nothing", {{'+', "x"}, {'-', "x"}}, {"b"}, {"b"}},
        {"removed then added back: nothing", {{'-', "a"}, {'+', "a"}}, {"a", "b"}, {"a", "b"}},
        {"exact bytes, not case", {{'-', "A"}}, {"a"}, {"a"}},
        {"an empty entry counts", {{'+', ""}}, {"a"}, {"", "a"}},
    };
    for (const auto& c : cases) {
        ListChanges changes;
        for (const auto& [kind, entry] : c.steps)
            kind == '+' ? changes.added(entry) : changes.removed(entry);
        EXPECT_EQ(changes.appliedTo(c.file), c.saved) << c.name;
    }
}

} // namespace
