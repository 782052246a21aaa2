// SPDX-License-Identifier: GPL-3.0-or-later
// "Conserver la date du fichier" on a file that this user may write but that
// belongs to another: the date cannot be kept, which is asked about before a
// write, a removal or an undo; "Non" changes nothing, "Oui" makes the change
// with a new date.
#include "file_times.h"
#include "session_fixture.h"
#include "unprivileged_scope.h"

#include <unistd.h>

#include <filesystem>

namespace {

using Change = EditingSession::FileChange;

struct KeptDateCase {
    const char* name;
    Change change;
    std::string changed; // the file once the change is made
};

const std::string kStart = kAudio + tagBytes("Old");

class KeptDateRefused : public SessionQuestions, public ::testing::WithParamInterface<KeptDateCase> {
protected:
    bool make(Change change)
    {
        switch (change) {
        case Change::WriteTag:
            return session.write();
        case Change::RemoveTag:
            asked.removeAnswers = {true};
            return session.removeTag();
        case Change::Undo:
            return session.undo();
        }
        return false;
    }
};

TEST_P(KeptDateRefused, IsAskedBeforeAnythingChanges)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file owned by another user";
    const KeptDateCase& c = GetParam();
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::all);
    writeFile(mp3, kStart);
    fs::permissions(mp3, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    setModificationTimeOf(mp3, pastTime());
    session.setKeepModificationTime(true);
    session.openFile(mp3);
    if (c.change != Change::RemoveTag)
        session.edit(TagField::Title, "New");
    if (c.change == Change::Undo) {
        ASSERT_TRUE(session.write()); // by the file's owner: its date is kept
    }
    const std::string before = readFile(mp3);
    ASSERT_EQ(modificationTimeOf(mp3), pastTime());

    const UnprivilegedScope otherUser;
    ASSERT_TRUE(otherUser.active());
    asked.withoutKeptDateAnswers = {false};
    EXPECT_FALSE(make(c.change));
    EXPECT_EQ(asked.keptDateChanges, std::vector{c.change});
    EXPECT_EQ(readFile(mp3), before);
    EXPECT_EQ(modificationTimeOf(mp3), pastTime());
    // Nothing happened: what was to be written, removed or undone still is.
    EXPECT_EQ(session.isModified(), c.change == Change::WriteTag);
    EXPECT_TRUE(session.canRemove());
    EXPECT_EQ(session.undoableOperation().has_value(), c.change == Change::Undo);

    asked.withoutKeptDateAnswers = {true};
    EXPECT_TRUE(make(c.change));
    EXPECT_EQ(asked.keptDateChanges.size(), 2u);
    EXPECT_EQ(readFile(mp3), c.changed);
    EXPECT_NE(modificationTimeOf(mp3), pastTime());
    EXPECT_TRUE(session.keepsModificationTime());
}

INSTANTIATE_TEST_SUITE_P(, KeptDateRefused,
                         ::testing::Values(KeptDateCase{"write", Change::WriteTag, kAudio + tagBytes("New")},
                                           KeptDateCase{"removal", Change::RemoveTag, kAudio},
                                           KeptDateCase{"undo", Change::Undo, kStart}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
