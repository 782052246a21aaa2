// SPDX-License-Identifier: GPL-3.0-or-later
// A file changed by another program after the session read it: a write or a
// removal asks first, and offers to read it again.
#include "file_times.h"
#include "session_fixture.h"

#include <functional>

namespace {

using Answer = EditingSession::ChangedFileAnswer;
using Operation = EditingSession::FileOperation;

// What another program does to the file; each touches one of the three
// things compared, the other two put back as they were.
struct Change {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

std::vector<Change> changes()
{
    const auto keepingTime = [](std::function<void(const std::string&)> change) {
        return [change](const std::string& path) {
            const FileTime time = modificationTimeOf(path);
            change(path);
            setModificationTimeOf(path, time);
        };
    };
    return {
        {"size: a byte more ahead of the tag", keepingTime([](const std::string& path) {
             writeFile(path, "\x55" + readFile(path));
         })},
        {"time only", [](const std::string& path) {
             FileTime time = modificationTimeOf(path);
             time.nanoseconds = time.nanoseconds == 0 ? 100 : 0;
             setModificationTimeOf(path, time);
         }},
        {"a byte of the tag", keepingTime([](const std::string& path) {
             std::string bytes = readFile(path);
             bytes[bytes.size() - 128 + 3] = 'X';
             writeFile(path, bytes);
         })},
        {"the track byte", keepingTime([](const std::string& path) {
             std::string bytes = readFile(path);
             bytes[bytes.size() - 2] = '\x06';
             writeFile(path, bytes);
         })},
    };
}

TEST_F(SessionQuestions, EachKindOfChangeIsSeenBeforeAWriteAndARemoval)
{
    for (const Change& change : changes()) {
        for (const Operation operation : {Operation::WriteTag, Operation::RemoveTag}) {
            SCOPED_TRACE(std::string(change.name) + (operation == Operation::WriteTag ? ", write" : ", removal"));
            ScriptedQuestions<> script;
            EditingSession fresh(CodePage(1252), script);
            writeFile(mp3, kAudio + withTrack(tagBytes("Song"), 5));
            setModificationTimeOf(mp3, pastTime());
            fresh.openFile(mp3);
            fresh.edit(TagField::Title, "Typed");
            change.apply(mp3);
            const std::string changed = readFile(mp3);

            script.changedFileAnswers = {Answer::Cancel};
            script.removeAnswers = {true};
            EXPECT_FALSE(operation == Operation::WriteTag ? fresh.write() : fresh.removeTag());
            EXPECT_EQ(script.changedFileQuestions, std::vector<Operation>{operation});
            EXPECT_EQ(readFile(mp3), changed);
            EXPECT_EQ(fresh.text(TagField::Title), "Typed");
            EXPECT_TRUE(fresh.isModified());
            EXPECT_TRUE(script.unexpected.empty());
        }
    }
}

TEST_F(SessionQuestions, TheAnswerToAChangedFile)
{
    const std::string other = kAudio + tagBytes("Other");
    const struct { const char* name; Answer answer; bool written; const char* title; bool modified; } cases[] = {
        {"cancel", Answer::Cancel, false, "Typed", true},
        {"read again", Answer::ReadAgain, false, "Other", false},
        {"write anyway", Answer::Proceed, true, "Typed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        writeFile(mp3, kAudio + tagBytes("Song"));
        fresh.openFile(mp3);
        fresh.edit(TagField::Title, "Typed");
        writeFile(mp3, other);

        script.changedFileAnswers = {c.answer};
        EXPECT_EQ(fresh.write(), c.written);
        EXPECT_EQ(readTag(mp3).texts[TagField::Title], c.written ? "Typed" : "Other");
        EXPECT_EQ(fresh.text(TagField::Title), c.title);
        EXPECT_EQ(fresh.isModified(), c.modified);
        // Asked once: what the session saw is now the file as it is.
        if (c.answer != Answer::Cancel) {
            EXPECT_TRUE(fresh.write());
        }
        EXPECT_EQ(script.changedFileQuestions.size(), 1u);
        EXPECT_TRUE(script.unexpected.empty());
    }
}

TEST_F(SessionQuestions, AChangedFileStopsTheOpenWhenTheSaveIsCancelled)
{
    const std::string other = dir.file("other.mp3");
    writeFile(other, kAudio + tagBytes("Other"));
    open(kAudio + tagBytes("Song"));
    session.edit(TagField::Title, "Typed");
    writeFile(mp3, kAudio + tagBytes("Changed"));
    asked.saveAnswers = {true};
    asked.changedFileAnswers = {Answer::Cancel};
    session.openFile(other);
    EXPECT_EQ(session.filePath(), mp3);
    EXPECT_EQ(session.text(TagField::Title), "Typed");
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Changed");
}

// The program's own writes and removals are no change made behind it, with
// the time kept or not.
TEST_F(SessionQuestions, ItsOwnChangesAskNothing)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "time kept" : "time updated");
        session.setKeepModificationTime(keep);
        open(kAudio + tagBytes("Song"));
        for (const char* title : {"One", "Two"}) {
            session.edit(TagField::Title, title);
            EXPECT_TRUE(session.write());
        }
        asked.removeAnswers = {true};
        EXPECT_TRUE(session.removeTag());
        session.edit(TagField::Title, "Three");
        EXPECT_TRUE(session.write());
        EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Three");
    }
    EXPECT_EQ(asked.changedFileQuestions.size(), 0u);
}

// A second open would let another program's change slip in between the
// check and the change, or between the tag read and the snapshot that the
// check compares: each read and each change opens the file once, and a
// keystroke never.
TEST_F(SessionQuestions, EachReadAndEachChangeOpensTheFileOnce)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "time kept" : "time updated");
        session.setKeepModificationTime(keep);
        writeFile(mp3, kAudio + tagBytes("Song"));
        const struct {
            const char* name;
            std::function<void()> step;
        } steps[] = {
            {"open", [&] { session.openFile(mp3); }},
            {"write", [&] {
                 session.edit(TagField::Title, "Typed");
                 EXPECT_TRUE(session.write());
             }},
            {"removal", [&] {
                 asked.removeAnswers = {true};
                 EXPECT_TRUE(session.removeTag());
             }},
            {"undo", [&] { EXPECT_TRUE(session.undo()); }},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.name);
            const std::uint64_t opens = BinaryFile::openCount();
            s.step();
            EXPECT_EQ(BinaryFile::openCount() - opens, 1u);
        }
        EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Typed");
    }
    EXPECT_EQ(asked.changedFileQuestions.size(), 0u);
}

// A change from a shell follows its read at once: the file is read and
// changed through the one open, whether the change is a write, one that
// keeps the date, or a removal, and the change is in the file.
TEST_F(SessionQuestions, AFileOpenedToChangeIsOpenedOnceForItsChange)
{
    const struct {
        const char* name;
        bool keepDate;
        std::function<void()> change;
        std::string after;
    } cases[] = {
        {"write", false, [&] {
             session.edit(TagField::Title, "Typed");
             EXPECT_TRUE(session.write());
         }, kAudio + tagBytes("Typed")},
        {"write keeping the date", true, [&] {
             session.edit(TagField::Title, "Typed");
             EXPECT_TRUE(session.write());
         }, kAudio + tagBytes("Typed")},
        {"removal", false, [&] {
             asked.removeAnswers = {true};
             EXPECT_TRUE(session.removeTag());
         }, kAudio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(mp3, kAudio + tagBytes("Song"));
        setModificationTimeOf(mp3, pastTime());
        session.setKeepModificationTime(c.keepDate);
        const std::uint64_t opens = BinaryFile::openCount();
        session.openFileToChange(mp3);
        EXPECT_EQ(session.text(TagField::Title), "Song");
        c.change();
        EXPECT_EQ(BinaryFile::openCount() - opens, 1u);
        EXPECT_EQ(readFile(mp3), c.after);
        EXPECT_EQ(modificationTimeOf(mp3) == pastTime(), c.keepDate);
    }
    EXPECT_EQ(asked.changedFileQuestions.size(), 0u);
}

// A session that asks nothing gets the answers that change nothing: nothing
// written into a changed file, no tag removed.
TEST_F(SessionQuestions, UnansweredQuestionsChangeNothing)
{
    EditingSession plain(CodePage(1252));
    writeFile(mp3, kAudio + tagBytes("Song"));
    plain.openFile(mp3);
    EXPECT_FALSE(plain.removeTag());
    plain.edit(TagField::Title, "Typed");
    writeFile(mp3, kAudio + tagBytes("Changed"));
    EXPECT_FALSE(plain.write());
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Changed");
}

TEST_F(SessionQuestions, TheFileDateIsKeptOnRequest)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "updated");
        session.setKeepModificationTime(keep);
        EXPECT_EQ(session.keepsModificationTime(), keep);
        writeFile(mp3, kAudio + tagBytes("Song"));
        setModificationTimeOf(mp3, pastTime());
        const FileTime before = modificationTimeOf(mp3);
        session.openFile(mp3);
        session.edit(TagField::Title, "Typed");
        ASSERT_TRUE(session.write());
        EXPECT_EQ(modificationTimeOf(mp3) == before, keep);
        asked.removeAnswers = {true};
        setModificationTimeOf(mp3, pastTime());
        session.openFile(mp3);
        ASSERT_TRUE(session.removeTag());
        EXPECT_EQ(readFile(mp3), kAudio);
        EXPECT_EQ(modificationTimeOf(mp3) == before, keep);
    }
}

} // namespace
