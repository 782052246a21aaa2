// SPDX-License-Identifier: GPL-3.0-or-later
// The way back through the session's writes and removals: each step undone
// gives the file back byte for byte, with its time when the date is kept;
// never over another program's change; opening a file ends the steps.
#include "file_times.h"
#include "session_fixture.h"
#include "undo_refused.h"

#include <functional>

namespace {

using Operation = EditingSession::FileOperation;

struct FileState {
    std::string bytes;
    FileTime time;
};

// A file whose time is set apart from now, so that a time put back shows.
FileState stateOf(const std::string& path) { return {readFile(path), modificationTimeOf(path)}; }

struct UndoCase {
    const char* name;
    bool startsTagged;
    bool keepDate;
};

class SessionUndo : public SessionQuestions, public ::testing::WithParamInterface<UndoCase> {};

// Write, write, remove and write again, then each undone in turn back to the
// start, giving the file as it was before its step. The steps move the
// file's time on; the kept-date box, when on at the undo, gives back the
// time each step found, the first a time long past.
TEST_P(SessionUndo, EachStepGoesBackByteForByte)
{
    const UndoCase& c = GetParam();
    const std::string start = c.startsTagged ? kAudio + withTrack(tagBytes("Start"), 4) : kAudio;
    writeFile(mp3, start);
    setModificationTimeOf(mp3, pastTime());
    session.openFile(mp3);
    std::vector<FileState> before;
    std::vector<Operation> done;
    const auto makeStep = [&](Operation operation, const std::string& title) {
        before.push_back(stateOf(mp3));
        if (operation == Operation::WriteTag) {
            session.edit(TagField::Title, title);
            EXPECT_TRUE(session.write());
        } else {
            asked.removeAnswers = {true};
            EXPECT_TRUE(session.removeTag());
        }
        done.push_back(operation);
        EXPECT_EQ(session.undoableOperation(), operation);
    };
    makeStep(Operation::WriteTag, "One");
    makeStep(Operation::WriteTag, "Two");
    makeStep(Operation::RemoveTag, "");
    makeStep(Operation::WriteTag, "Three");
    session.setKeepModificationTime(c.keepDate);
    while (!done.empty()) {
        SCOPED_TRACE(testing::Message() << "undo of step " << done.size());
        EXPECT_EQ(session.undoableOperation(), done.back());
        EXPECT_TRUE(session.undo());
        const FileState now = stateOf(mp3);
        EXPECT_EQ(now.bytes, before.back().bytes);
        if (c.keepDate) {
            EXPECT_EQ(now.time, before.back().time);
        } else if (done.size() == 1) {
            EXPECT_NE(now.time, pastTime());
        }
        // The fields show the file as it now is.
        EXPECT_EQ(session.texts(), readTag(mp3).texts);
        EXPECT_FALSE(session.isModified());
        EXPECT_EQ(session.canRemove(), endsWithTag(takeSnapshot(mp3)));
        before.pop_back();
        done.pop_back();
    }
    EXPECT_EQ(session.undoableOperation(), std::nullopt);
    EXPECT_FALSE(session.undo());
    EXPECT_EQ(readFile(mp3), start);
    // After the undo the file is the program's again: a write asks nothing.
    session.edit(TagField::Title, "Again");
    EXPECT_TRUE(session.write());
}

INSTANTIATE_TEST_SUITE_P(, SessionUndo,
                         ::testing::Values(UndoCase{"untagged", false, false}, UndoCase{"untagged_keptDate", false, true},
                                           UndoCase{"tagged", true, false}, UndoCase{"tagged_keptDate", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// What another program does after the step; each touches one of the three
// things the check compares.
struct OutsideChange {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

class RefusedUndo : public SessionQuestions, public ::testing::WithParamInterface<OutsideChange> {};

TEST_P(RefusedUndo, AnOutsideChangeIsNeverUndone)
{
    for (const Operation operation : {Operation::WriteTag, Operation::RemoveTag}) {
        SCOPED_TRACE(operation == Operation::WriteTag ? "write" : "removal");
        open(kAudio + tagBytes("Old"));
        if (operation == Operation::WriteTag) {
            session.edit(TagField::Title, "New");
            ASSERT_TRUE(session.write());
        } else {
            asked.removeAnswers = {true};
            ASSERT_TRUE(session.removeTag());
        }
        GetParam().apply(mp3);
        const FileState changed = stateOf(mp3);
        EXPECT_THROW(session.undo(), UndoRefused);
        const FileState after = stateOf(mp3);
        EXPECT_EQ(after.bytes, changed.bytes);
        EXPECT_EQ(after.time, changed.time);
        // The way back is closed for good.
        EXPECT_EQ(session.undoableOperation(), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedUndo,
    ::testing::Values(
        OutsideChange{"size", [](const std::string& path) {
                          const FileTime time = modificationTimeOf(path);
                          writeFile(path, "\x55" + readFile(path));
                          setModificationTimeOf(path, time);
                      }},
        OutsideChange{"time", [](const std::string& path) { setModificationTimeOf(path, pastTime()); }},
        OutsideChange{"tagBytes", [](const std::string& path) {
                          const FileTime time = modificationTimeOf(path);
                          std::string bytes = readFile(path);
                          bytes[bytes.size() - 1] ^= 1;
                          writeFile(path, bytes);
                          setModificationTimeOf(path, time);
                      }}),
    [](const auto& test) { return std::string(test.param.name); });

// Another program changes the byte just before those the step left at the
// file's end, and puts the date back: the undo takes back the step alone, and
// that byte stays as the other program made it. A tag that the write added
// is only cut off.
struct StepCase {
    const char* name;
    std::string start;
    Operation operation;
};

class UndoBesideAnOutsideChange : public SessionQuestions, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoBesideAnOutsideChange, KeepsTheChangeBeforeTheStepsBytes)
{
    const StepCase& c = GetParam();
    open(c.start);
    if (c.operation == Operation::WriteTag) {
        session.edit(TagField::Title, "New");
        ASSERT_TRUE(session.write());
    } else {
        asked.removeAnswers = {true};
        ASSERT_TRUE(session.removeTag());
    }
    const FileTime time = modificationTimeOf(mp3);
    std::string changed = readFile(mp3);
    const std::size_t outside = changed.size() - 129;
    changed[outside] ^= 1;
    writeFile(mp3, changed);
    setModificationTimeOf(mp3, time);
    EXPECT_TRUE(session.undo());
    std::string expected = c.start;
    expected[outside] ^= 1;
    EXPECT_EQ(readFile(mp3), expected);
}

INSTANTIATE_TEST_SUITE_P(, UndoBesideAnOutsideChange,
                         ::testing::Values(StepCase{"writeOverATag", kAudio + tagBytes("Old"), Operation::WriteTag},
                                           StepCase{"writeThatAddedATag", kAudio, Operation::WriteTag},
                                           StepCase{"removal", kAudio + tagBytes("Old"), Operation::RemoveTag}),
                         [](const auto& test) { return std::string(test.param.name); });

// Any open ends the steps, the same file's included.
TEST_F(SessionQuestions, OpeningAFileEndsTheSteps)
{
    const std::string other = dir.file("b.mp3");
    writeFile(other, kAudio);
    for (const std::string& next : {other, mp3}) {
        open(kAudio);
        session.edit(TagField::Title, "New");
        ASSERT_TRUE(session.write());
        ASSERT_TRUE(session.undoableOperation());
        session.openFile(next);
        EXPECT_EQ(session.undoableOperation(), std::nullopt);
        EXPECT_FALSE(session.undo());
    }
    open(kAudio);
    session.edit(TagField::Title, "New");
    ASSERT_TRUE(session.write());
    session.open([&]() -> std::optional<std::string> { return other; });
    EXPECT_EQ(session.undoableOperation(), std::nullopt);
}

// Changes typed since the step are asked about first, "Non" keeping them.
TEST_F(SessionQuestions, UndoAsksBeforeDroppingTypedChanges)
{
    open(kAudio);
    session.edit(TagField::Title, "Written");
    ASSERT_TRUE(session.write());
    const std::string written = readFile(mp3);
    session.edit(TagField::Album, "Typed");
    asked.dropEditsAnswers = {false};
    EXPECT_FALSE(session.undo());
    EXPECT_EQ(readFile(mp3), written);
    EXPECT_EQ(session.text(TagField::Album), "Typed");
    EXPECT_TRUE(session.isModified());
    asked.dropEditsAnswers = {true};
    EXPECT_TRUE(session.undo());
    EXPECT_EQ(readFile(mp3), kAudio);
    EXPECT_EQ(session.texts(), TagTexts{});
    EXPECT_EQ(asked.dropEditsQuestions, 2);
}

// Written over another program's change when the user said so: that step
// goes back to the other program's file, and no further.
TEST_F(SessionQuestions, StepsStopAtAnOutsideChangeWrittenOver)
{
    open(kAudio);
    session.edit(TagField::Title, "First");
    ASSERT_TRUE(session.write());
    writeFile(mp3, kAudio + tagBytes("Elsewhere"));
    const std::string outside = readFile(mp3);
    session.edit(TagField::Title, "Second");
    asked.changedFileAnswers = {EditingSession::ChangedFileAnswer::Proceed};
    ASSERT_TRUE(session.write());
    EXPECT_TRUE(session.undo());
    EXPECT_EQ(readFile(mp3), outside);
    EXPECT_EQ(session.undoableOperation(), std::nullopt);
}

} // namespace
