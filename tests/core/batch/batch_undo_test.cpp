// SPDX-License-Identifier: GPL-3.0-or-later
// A batch taken back file by file, exactly; a file changed since is refused
// and named, and the others still go back.
#include "batch_fixture.h"
#include "batch_undo.h"
#include "batch_write.h"
#include "file_times.h"
#include "id3v2_bytes.h"
#include "plain_fitter.h"

namespace {

// Checks that undoing a batch restores the files byte for byte. Each test adds files, edits their
// rows, then calls writeAll, which keeps the bytes from before, runs the batch and takes its undo.
// The undo is then run against the same edits and scripted questions, and the files are compared
// with the kept bytes. Edits have to be made before writeAll, since that is the step that writes
// them to disk.
class BatchUndoing : public FolderFixture {
protected:
    BatchOptions options;
    BatchUndo undo;
    std::vector<std::string> before;

    void writeAll()
    {
        // Must come before the run: these bytes are what every later comparison means by restored.
        before = contents();
        BatchWrite batch(edits, asked, options);
        batch.run();
        undo = batch.takeUndo();
    }
};

TEST_F(BatchUndoing, PutsEveryFileBackButOneChangedSince)
{
    addFiles(3);
    add("d.mp3", kAudio); // no tag: the undo takes the new one off
    edits.apply({0, 1, 2, 3}, CellField::Album, "Lot");
    edits.number({0, 1, 2, 3});
    writeAll();
    ASSERT_EQ(undo.size(), 4u);
    // The time is put back after the change, and one byte replaces one byte, so neither time nor
    // size gives the change away; the undo has to notice it by content.
    const FileTime time = modificationTimeOf(paths[1]);
    std::string changed = readFile(paths[1]);
    // The tag is the last 128 bytes and opens with the three letters TAG, so the title starts 128
    // - 3 = 125 bytes from the end.
    changed.replace(changed.size() - 125, 1, "X"); // the title's first byte
    writeFile(paths[1], changed);
    setModificationTimeOf(paths[1], time);
    const BatchOutcome outcome = undo.undo(edits, asked, options);
    ASSERT_EQ(outcome.files.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        if (i == 1) {
            EXPECT_EQ(outcome.files[i].outcome, FileOutcome::Failed);
            EXPECT_EQ(outcome.files[i].failure, FileFailure{FileFailure::Kind::ChangedSince});
            EXPECT_EQ(outcome.files[i].path, paths[1]);
            EXPECT_EQ(readFile(paths[1]), changed);
        } else {
            EXPECT_EQ(outcome.files[i].outcome, FileOutcome::Done);
            EXPECT_EQ(readFile(paths[i]), before[i]) << paths[i];
        }
        // The rows show the files as they now are.
        EXPECT_EQ(edits.row(i).seen.end, takeSnapshot(paths[i]));
    }
    // Numbering had given this row a track; 0 shows that the row was refreshed along with the
    // file.
    EXPECT_EQ(edits.row(0).content.track, 0);
    // The refused file's row is refreshed too, and shows the outside change.
    EXPECT_EQ(edits.row(1).content.texts[TagField::Title], "X");
    // The refused file is not kept for another try.
    EXPECT_TRUE(undo.empty());
}

TEST_F(BatchUndoing, AsksOnceBeforeDroppingTheRowsChanges)
{
    addFiles(2);
    edits.apply({0, 1}, CellField::Title, "Écrit");
    writeAll();
    // Edits made after the write are not on disk, and undoing would lose them, hence the question.
    edits.apply({0, 1}, CellField::Artist, "Pas encore");
    // The first undo is refused and the second allowed.
    asked.dropEditsAnswers = {false, true};
    EXPECT_TRUE(undo.undo(edits, asked, options).cancelled);
    // A refusal leaves both the pending edits and the written files as they were.
    EXPECT_EQ(edits.changedRows(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(readTag(paths[0]).texts[TagField::Title], "Écrit");
    const BatchOutcome outcome = undo.undo(edits, asked, options);
    // One question per undo, naming both files together, not one per file.
    EXPECT_EQ(asked.dropEditsAsked, (std::vector<std::vector<std::string>>{paths, paths}));
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(contents(), before);
    EXPECT_TRUE(edits.changedRows().empty());
}

TEST_F(BatchUndoing, AStoppedUndoKeepsTheRestForLater)
{
    addFiles(3);
    edits.apply({0, 1, 2}, CellField::Year, "1970");
    writeAll();
    // Turns true once the first file has its old bytes back, so the undo stops between the first
    // file and the second.
    options.stop = [&] { return readFile(paths[0]) == before[0]; };
    const BatchOutcome stopped = undo.undo(edits, asked, options);
    EXPECT_EQ(stopped.files[0].outcome, FileOutcome::Done);
    EXPECT_EQ(stopped.files[1].outcome, FileOutcome::NotReached);
    // Of three files one went back, so two remain to be undone.
    EXPECT_EQ(undo.size(), 2u);
    // The first file still matches its old bytes, so the old condition would stop the second undo
    // too.
    options.stop = {};
    undo.undo(edits, asked, options);
    EXPECT_EQ(contents(), before);
}

TEST_F(BatchUndoing, TakesBackTheId3v2TagItWrote)
{
    // The 200 zero bytes are padding after the title frame, inside the tag.
    const std::string tag =
        id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text("Ancien")) + std::string(200, '\0'));
    add("a.mp3", tag + kAudio + tagBytes("v1"));
    // The row is given its look at the existing ID3v2 tag before the edit and the write.
    edits.takeId3v2Look(0, lookAtId3v2Tag(paths[0], edits.codePage(), plainFitter(edits.codePage())));
    options.writeId3v2 = true;
    edits.set(0, CellField::Title, "Neuf");
    writeAll();
    // Without this check the final comparison would also pass if the batch had written nothing.
    ASSERT_NE(readFile(paths[0]), before[0]);
    const BatchOutcome outcome = undo.undo(edits, asked, options);
    EXPECT_EQ(outcome.files[0].outcome, FileOutcome::Done);
    EXPECT_EQ(readFile(paths[0]), before[0]);
}

} // namespace
