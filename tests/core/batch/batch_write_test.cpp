// SPDX-License-Identifier: GPL-3.0-or-later
// The changed rows written as one step: each file with the one-file write's
// guarantees, every question asked once before anything is written.
#include "batch_fixture.h"
#include "batch_write.h"
#include "file_times.h"
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "plain_fitter.h"

#include <filesystem>

#ifndef _WIN32
#include "file_size_limit.h"
#include "unprivileged_scope.h"

#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using Answer = BatchQuestions::ChangedFilesAnswer;

// Flattens a batch result to its per-file outcomes, in the batch's order. Comparing whole lists
// also catches a file too many or too few, which separate checks by index would miss.
std::vector<FileOutcome> outcomesOf(const BatchOutcome& outcome)
{
    std::vector<FileOutcome> outcomes;
    for (const BatchFileResult& file : outcome.files)
        outcomes.push_back(file.outcome);
    return outcomes;
}

std::string titleIn(const std::string& path) { return readTag(path).texts[TagField::Title]; }

// A test stages its changes in the edits, sets the options and the scripted answers, then calls
// write(). The batch works on the fixture's own edits, so after the call they tell which rows
// still wait to be written.
class BatchWriting : public FolderFixture {
protected:
    BatchOptions options;
    // The undo is taken after run(), since it describes what that run wrote, and before the local
    // batch goes out of scope. Each call replaces the undo of the one before.
    BatchOutcome write()
    {
        BatchWrite batch(edits, asked, options);
        BatchOutcome outcome = batch.run();
        undo = batch.takeUndo();
        return outcome;
    }
    // Counts written files, not attempted ones: three after a batch of four with one failure, none
    // when the only file failed.
    BatchUndo undo;
};

// Three cells are set in two of the four rows, so the batch has two files to write: two opens, two
// progress calls and two outcomes.
TEST_F(BatchWriting, WritesTheChangedRowsOnlyInOneOpenEach)
{
    addFiles(4);
    const std::vector<std::string> before = contents();
    edits.set(0, CellField::Title, "Un");
    edits.set(2, CellField::Title, "Trois");
    edits.set(2, CellField::Track, "3");
    std::vector<std::size_t> progress;
    options.progress = [&](std::size_t done, std::size_t total) {
        // The total is the number of changed rows, not the four rows of the table.
        EXPECT_EQ(total, 2u);
        progress.push_back(done);
    };
    // The counter keeps running for the whole process, so only a difference means something. It is
    // taken before the checks below, which read the files again.
    const std::uint64_t opensBefore = BinaryFile::openCount();
    const BatchOutcome outcome = write();
    EXPECT_EQ(BinaryFile::openCount() - opensBefore, 2u);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcomesOf(outcome), (std::vector{FileOutcome::Done, FileOutcome::Done}));
    // Results are indexed by position among the changed rows: entry 1 is row 2 of the table.
    EXPECT_EQ(outcome.files[1].path, paths[2]);
    EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(titleIn(paths[0]), "Un");
    EXPECT_EQ(readTag(paths[2]).track, 3);
    EXPECT_EQ(readFile(paths[1]), before[1]);
    EXPECT_EQ(readFile(paths[3]), before[3]);
    // The rows now show the files as read, with nothing left to write.
    EXPECT_TRUE(edits.changedRows().empty());
    EXPECT_EQ(edits.row(2).content.texts[TagField::Title], "Trois");
    EXPECT_EQ(edits.row(2).content.track, 3);
    // The row must remember the file as the batch left it. With the older snapshot, the next batch
    // would take this write for a change made by another program.
    EXPECT_EQ(edits.row(2).seen.end, takeSnapshot(paths[2]));
    EXPECT_EQ(undo.size(), 2u);
}

TEST_F(BatchWriting, AnUntaggedFileGetsItsFirstTag)
{
    add("a.mp3", kAudio);
    edits.set(0, CellField::Artist, "Nouveau");
    EXPECT_EQ(outcomesOf(write()), std::vector{FileOutcome::Done});
    // An ID3v1 tag is 128 bytes at the end of the file, so the audio is followed by exactly one
    // new tag.
    EXPECT_EQ(readFile(paths[0]).size(), kAudio.size() + 128);
    EXPECT_TRUE(edits.row(0).endsWithTag);
}

#ifndef _WIN32
// The disk fills at the third file, which grows: it stays as it was, keeps
// its changes, and the files after it are written.
TEST_F(BatchWriting, AFailedFileStaysAsItWasAndTheNextGoOn)
{
    addFiles(2);
    // The 200 extra bytes make this the largest file: the others are the audio plus 128 bytes. A
    // limit set at its size therefore stops only the write that appends.
    add("c.mp3", kAudio + std::string(200, '\x66')); // no tag: the write appends one
    add("d.mp3", kAudio + tagBytes("d"));
    const std::vector<std::string> before = contents();
    edits.apply({0, 1, 2, 3}, CellField::Album, "Disque");
    BatchOutcome outcome;
    {
        // The limit equals the third file's present size. Tagged files are rewritten within their
        // length and pass, while this one would need 128 bytes more. The inner scope lifts the
        // limit before the checks.
        FileSizeLimit limit(before[2].size());
        outcome = write();
    }
    EXPECT_EQ(outcomesOf(outcome),
              (std::vector{FileOutcome::Done, FileOutcome::Done, FileOutcome::Failed, FileOutcome::Done}));
    ASSERT_TRUE(outcome.files[2].failure);
    EXPECT_EQ(outcome.files[2].failure->kind, FileFailure::Kind::Io);
    EXPECT_NE(outcome.files[2].failure->ioCode, 0);
    // Byte for byte as before: no part of the appended tag may remain after the failure.
    EXPECT_EQ(readFile(paths[2]), before[2]);
    EXPECT_EQ(edits.shown(2, CellField::Album), "Disque");
    EXPECT_EQ(edits.changedRows(), std::vector<std::size_t>{2});
    EXPECT_EQ(readTag(paths[3]).texts[TagField::Album], "Disque");
    // The failed file has nothing to take back, so three of the four are kept for undo.
    EXPECT_EQ(undo.size(), 3u);
}
#endif

#ifndef _WIN32
// Past what the process may hold open, a file is closed after its check and
// opened again for its write: every file is still written.
TEST_F(BatchWriting, MoreFilesThanCanBeHeldOpenAreWrittenAll)
{
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    // Only the soft limit is lowered. The hard one stays, which lets the process raise the soft
    // limit again without privileges. Beyond the reserve, ten files can be held open.
    low.rlim_cur = HeldFiles::kLeftForTheRest + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    addFiles(25);
    std::vector<std::size_t> rows(25);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    edits.apply(rows, CellField::Artist, "Tous");
    const std::uint64_t opensBefore = BinaryFile::openCount();
    const BatchOutcome outcome = write();
    // Counted before the tags are read back below, so the figure covers the batch alone.
    const std::uint64_t opens = BinaryFile::openCount() - opensBefore;
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // Each of the 25 files is opened once for its check. Ten stay open until their write, and the
    // other 15 are opened a second time: 40 in all.
    EXPECT_EQ(opens, 25u + 15u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(outcome.files[i].outcome, FileOutcome::Done);
        EXPECT_EQ(readTag(paths[i]).texts[TagField::Artist], "Tous");
    }
}
#endif

TEST_F(BatchWriting, AFileThatVanishedFailsAlone)
{
    addFiles(3);
    edits.apply({0, 1, 2}, CellField::Year, "2001");
    // Removed after the row was read and changed, so the batch is the first to find it missing.
    std::filesystem::remove(pathOf(paths[1]));
    const BatchOutcome outcome = write();
    EXPECT_EQ(outcomesOf(outcome), (std::vector{FileOutcome::Done, FileOutcome::Failed, FileOutcome::Done}));
    // The failure carries the exact code, and the files on either side are still written.
    EXPECT_EQ(outcome.files[1].failure, (FileFailure{FileFailure::Kind::Io, io_code::FileNotFound}));
}

// One scripted answer and what it leads to. The outcomes hold one entry for each of the four
// files, in table order; entries 1 and 3 are the files altered from outside.
struct ChangedCase {
    const char* name;
    Answer answer;
    std::vector<FileOutcome> outcomes;
    bool cancelled;
};

class ChangedBehind : public BatchWriting, public ::testing::WithParamInterface<ChangedCase> {};

// Two files retagged by another program, keeping their size and date: one
// question names both.
TEST_P(ChangedBehind, IsAskedOnceForAllSuchFiles)
{
    const ChangedCase& c = GetParam();
    addFiles(4);
    edits.apply({0, 1, 2, 3}, CellField::Artist, "Groupe");
    for (const std::size_t i : {1, 3}) {
        // The date is saved before the outside write and put back after it. The size does not move
        // either, as one 128-byte tag replaces another, so neither size nor date gives the change
        // away.
        const FileTime time = modificationTimeOf(paths[i]);
        writeFile(paths[i], kAudio + tagBytes("other"));
        setModificationTimeOf(paths[i], time);
    }
    // Taken after the outside change: a file left alone must keep the other program's bytes, not
    // the ones the table first read.
    const std::vector<std::string> before = contents();
    asked.changedFilesAnswers = {c.answer};
    const BatchOutcome outcome = write();
    // One inner list means one question, and it names both files in table order.
    EXPECT_EQ(asked.changedFilesAsked, (std::vector<std::vector<std::string>>{{paths[1], paths[3]}}));
    EXPECT_EQ(outcome.cancelled, c.cancelled);
    EXPECT_EQ(outcomesOf(outcome), c.outcomes);
    for (std::size_t i = 0; i < 4; ++i) {
        const bool done = c.outcomes[i] == FileOutcome::Done;
        // A file's bytes differ from before exactly when its outcome is Done, and its row stays
        // changed exactly when it is not.
        EXPECT_EQ(readFile(paths[i]) == before[i], !done) << paths[i];
        EXPECT_EQ(edits.isChanged(i), !done);
        if (done) {
            EXPECT_EQ(readTag(paths[i]).texts[TagField::Artist], "Groupe");
        }
    }
    if (c.answer == Answer::WriteAnyway) {
        EXPECT_EQ(titleIn(paths[1]), "b"); // the whole tag as the table shows it, as the main window writes it
    }
}

// Cancel leaves even the two untouched files unwritten, because the question comes before the
// first write. LeaveOut drops only files 1 and 3; WriteAnyway writes all four.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedBehind,
    ::testing::Values(ChangedCase{"Cancel", Answer::Cancel,
                                  {FileOutcome::NotReached, FileOutcome::NotReached, FileOutcome::NotReached,
                                   FileOutcome::NotReached},
                                  true},
                      ChangedCase{"LeaveOut", Answer::LeaveOut,
                                  {FileOutcome::Done, FileOutcome::LeftOut, FileOutcome::Done, FileOutcome::LeftOut},
                                  false},
                      ChangedCase{"WriteAnyway", Answer::WriteAnyway,
                                  {FileOutcome::Done, FileOutcome::Done, FileOutcome::Done, FileOutcome::Done},
                                  false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BatchWriting, StopsBetweenTwoFiles)
{
    addFiles(4);
    edits.apply({0, 1, 2, 3}, CellField::Album, "Arrêté");
    std::size_t written = 0;
    options.progress = [&](std::size_t done, std::size_t) { written = done; };
    // The progress callback sets the count that this one reads. After the second file it returns
    // true, so the batch ends before the third.
    options.stop = [&] { return written == 2; };
    const BatchOutcome outcome = write();
    EXPECT_EQ(outcomesOf(outcome),
              (std::vector{FileOutcome::Done, FileOutcome::Done, FileOutcome::NotReached, FileOutcome::NotReached}));
    // Stopping takes nothing back: the first two files stay written, the third keeps its original
    // bytes, and rows 2 and 3 keep their changes for a later batch.
    EXPECT_EQ(readFile(paths[2]), kAudio + tagBytes("c"));
    EXPECT_EQ(edits.changedRows(), (std::vector<std::size_t>{2, 3}));
}

#ifndef _WIN32
TEST_F(BatchWriting, KeepsTheDatesWhenAsked)
{
    addFiles(2);
    for (const std::string& path : paths)
        setModificationTimeOf(path, pastTime());
    // The rows were read before the dates were moved back. The table is built again so that each
    // row has seen its file with the date it now has.
    edits = FolderEdits(CodePage(1252));
    for (const std::string& path : paths)
        edits.addRow(readFolderRow(path));
    edits.apply({0, 1}, CellField::Title, "Daté");
    options.keepModificationTime = true;
    EXPECT_EQ(outcomesOf(write()), (std::vector{FileOutcome::Done, FileOutcome::Done}));
    for (const std::string& path : paths) {
        EXPECT_EQ(modificationTimeOf(path), pastTime());
        EXPECT_EQ(titleIn(path), "Daté");
    }
}

// The scripted reply, true to write even though the date will be new, and the outcome that both
// files then share.
struct KeptDateCase {
    const char* name;
    bool withoutDate;
    FileOutcome othersFiles;
};

class KeptDateRefused : public BatchWriting, public ::testing::WithParamInterface<KeptDateCase> {};

// Files that this user may write but that belong to another: their date
// cannot be kept, which one question asks about for them all.
TEST_P(KeptDateRefused, IsAskedOnceBeforeAnythingIsWritten)
{
    // Only root can create files here and then act as a user who does not own them, so the test is
    // skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs files owned by another user";
    const KeptDateCase& c = GetParam();
    namespace fs = std::filesystem;
    // The folder is opened to all as well, so that the unprivileged user can reach the files in
    // it.
    fs::permissions(dir.path(), fs::perms::all);
    addFiles(2);
    for (const std::string& path : paths) {
        // Read and write for all lets the other user change the contents. Setting a chosen
        // modification time still takes the owner or a privileged process, which is the refusal
        // this test needs.
        fs::permissions(pathOf(path), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        setModificationTimeOf(path, pastTime());
    }
    edits = FolderEdits(CodePage(1252));
    for (const std::string& path : paths)
        edits.addRow(readFolderRow(path));
    edits.apply({0, 1}, CellField::Title, "Autre");
    options.keepModificationTime = true;
    asked.withoutKeptDateAnswers = {c.withoutDate};
    BatchOutcome outcome;
    {
        // Privileges are dropped for the batch alone; the setup above and the checks below run
        // outside this scope.
        UnprivilegedScope nobody;
        ASSERT_TRUE(nobody.active());
        outcome = write();
    }
    EXPECT_EQ(asked.keptDateAsked, (std::vector<std::vector<std::string>>{paths}));
    EXPECT_EQ(outcomesOf(outcome), (std::vector{c.othersFiles, c.othersFiles}));
    for (const std::string& path : paths) {
        // The character five from the end stands just before ".mp3": for "a.mp3" it is "a", the
        // title the file was created with. A file left out must still show it.
        EXPECT_EQ(titleIn(path), c.withoutDate ? "Autre" : std::string(1, path[path.size() - 5]));
        // The old date survives only where the file was left out; a write without the kept date
        // gives a new one.
        EXPECT_EQ(modificationTimeOf(path) == pastTime(), !c.withoutDate);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, KeptDateRefused,
                         ::testing::Values(KeptDateCase{"WriteWithANewDate", true, FileOutcome::Done},
                                           KeptDateCase{"LeaveThemOut", false, FileOutcome::LeftOut}),
                         [](const auto& test) { return std::string(test.param.name); });
#endif

std::string frame(const std::string& id, const std::string& body) { return id3v2Frame(3, id, body); }

// A version 2.3 tag with a title and a comment longer than the ID3v1 field.
std::string v23Tag(const std::string& title)
{
    // The length is passed with "fra\0" because the literal holds a zero byte that belongs to the
    // frame. The 300 zero bytes at the end are padding, room for a longer title without moving the
    // audio.
    return id3v2TagOf(3, frame("TIT2", latin1Text(title)) +
                             frame("COMM", latin1Text(std::string("fra\0", 4) + std::string(40, 'z'))) +
                             std::string(300, '\0'));
}

// A missing frame gives nullopt, which a test can tell from a frame with empty text.
std::optional<std::string> id3v2TextOf(const std::string& path, Id3v2Text text)
{
    const std::optional<Id3v2Frame> frame = readId3v2Texts(path)[text];
    return frame ? std::optional(frame->utf8) : std::nullopt;
}

class BatchId3v2 : public BatchWriting {
protected:
    void SetUp() override { options.writeId3v2 = true; }
    // Lays the file out as ID3v2 tag, audio, then an ID3v1 tag titled "v1". The row must then be
    // given its look at the ID3v2 tag, taken from the path just added.
    std::size_t addWithId3v2(const std::string& name, const std::string& tag)
    {
        const std::size_t row = add(name, tag + kAudio + tagBytes("v1"));
        edits.takeId3v2Look(row, lookAtId3v2Tag(paths.back(), edits.codePage(), plainFitter(edits.codePage())));
        return row;
    }
};

TEST_F(BatchId3v2, TheTypedFieldsGoIntoTheTagAndARefusedTagIsSaid)
{
    addWithId3v2("a.mp3", v23Tag("Ancien"));
    // Version 2.2 is read, never written back.
    const std::string v22 = id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("Vieux")) + std::string(100, '\0'));
    addWithId3v2("b.mp3", v22);
    // Two forms of one value: the short bytes go to the ID3v1 tag and the full text to the ID3v2
    // tag.
    edits.apply({0, 1}, CellField::Title, "Nouv", "Nouveau titre");
    const std::vector<std::string> before = contents();
    const BatchOutcome outcome = write();
    // A refused ID3v2 tag does not fail the file. Its ID3v1 tag is written, the outcome is Done,
    // and the refusal is reported beside it.
    EXPECT_EQ(outcomesOf(outcome), (std::vector{FileOutcome::Done, FileOutcome::Done}));
    EXPECT_EQ(id3v2TextOf(paths[0], Id3v2Text::Title), "Nouveau titre");
    // "Nouveau titre" is seven bytes longer than "Ancien", which the 300 bytes of padding absorb.
    EXPECT_EQ(outcome.files[0].id3v2Write, Id3v2WriteOutcome::InPlace);
    EXPECT_EQ(titleIn(paths[0]), "Nouv");
    EXPECT_EQ(outcome.files[1].id3v2Refusal, Id3v2RewriteRefusal::Version22);
    EXPECT_EQ(titleIn(paths[1]), "Nouv");
    EXPECT_EQ(readFile(paths[1]).substr(0, v22.size()), v22);
    // The row's record of the file must cover both writes, the ID3v2 tag's as well as the ID3v1
    // tag's.
    EXPECT_EQ(edits.row(0).seen, *seeFileOrNone(paths[0]));
}

struct LongTextCase {
    const char* name;
    bool answer;
};

class LongTexts : public BatchId3v2, public ::testing::WithParamInterface<LongTextCase> {};

TEST_P(LongTexts, AreAskedAboutOnceForTheBatch)
{
    addWithId3v2("a.mp3", v23Tag("Un"));
    addWithId3v2("b.mp3", v23Tag("Deux"));
    // The short text would replace the 40 characters held in each ID3v2 tag, which is what the
    // question is about.
    edits.apply({0, 1}, CellField::Comment, "Court");
    asked.longTextAnswers = {GetParam().answer};
    EXPECT_EQ(outcomesOf(write()), (std::vector{FileOutcome::Done, FileOutcome::Done}));
    // Two files are concerned but one question is asked. The assertion also guards the indexing on
    // the next line.
    ASSERT_EQ(asked.longTextsAsked.size(), 1u);
    EXPECT_EQ(asked.longTextsAsked[0].field, TagField::Comment);
    // The answer decides only the ID3v2 comment: false keeps the 40 characters, though both files
    // still count as Done.
    for (const std::string& path : paths)
        EXPECT_EQ(id3v2TextOf(path, Id3v2Text::Comment), GetParam().answer ? "Court" : std::string(40, 'z'));
}

INSTANTIATE_TEST_SUITE_P(Answers, LongTexts,
                         ::testing::Values(LongTextCase{"Shorten", true}, LongTextCase{"Keep", false}),
                         [](const auto& test) { return std::string(test.param.name); });

#ifndef _WIN32
// The ID3v2 tag must grow into a new file, which the disk cannot hold: the
// ID3v1 tag written at the end goes back too.
TEST_F(BatchId3v2, AFailedId3v2WriteLeavesBothTagsAsTheyWere)
{
    // No padding here: going from "Old" to "A longer title" takes eleven bytes that the tag does
    // not have.
    const std::string tight = id3v2TagOf(3, frame("TIT2", latin1Text("Old")));
    addWithId3v2("a.mp3", tight);
    edits.set(0, CellField::Title, "A longer title");
    const std::string before = readFile(paths[0]);
    BatchOutcome outcome;
    {
        // At the file's own size, rewriting the ID3v1 tag in place still fits, while any longer
        // copy of the file does not.
        FileSizeLimit limit(before.size());
        outcome = write();
    }
    EXPECT_EQ(outcomesOf(outcome), std::vector{FileOutcome::Failed});
    EXPECT_EQ(readFile(paths[0]), before);
    EXPECT_TRUE(edits.isChanged(0));
    EXPECT_TRUE(undo.empty());
}
#endif

} // namespace
