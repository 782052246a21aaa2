// SPDX-License-Identifier: GPL-3.0-or-later
// The editing flow's rules, with no window: a scripted chooser and answers
// stand in for the dialogs.
#include "editing_session.h"
#include "int_conversion.h"
#include "io_error.h"
#include "scripted_questions.h"
#include "tag_io_fixture.h"
#ifndef _WIN32
#include "unprivileged_child.h"
#endif

#include <optional>
#include <vector>

namespace {

// Runs an EditingSession through open, edit, write and close against real files in a temporary
// folder, and checks both what the session reports and what the files then hold. The fixture
// writes two tagged files before a test; a chooser lambda plays the file dialog, and a question
// script supplies the answers and counts how often the session asks. Table-driven tests build a
// new session and script for each case where questions are counted, so neither answers nor the
// modified flag leak from one case to the next. Those whose cases write to the shared files also
// call SetUp again to restore them.
class Session : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the two paths need dir, and asked
    // has to exist before the session that puts its questions to it, and outlive it.
    TempDir dir;
    const std::string first = dir.file("first.mp3");
    const std::string second = dir.file("second.mp3");
    ScriptedQuestions<> asked;
    int chooserCalls = 0;
    EditingSession session{CodePage(1252), asked};

    void SetUp() override
    {
        // Genre 17 is what this tag carries without a second argument; the one below passes 0.
        // Different genres let a test see which file a genre name came from, Rock or Blues.
        writeFile(first, kAudio + tagBytes("First"));
        writeFile(second, kAudio + tagBytes("Second", 0));
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    void TearDown() override { EXPECT_TRUE(asked.unexpected.empty()) << "an unexpected " << asked.unexpected.front(); }

    EditingSession::PathChooser choose(std::optional<std::string> path)
    {
        return [this, path] {
            ++chooserCalls;
            return path;
        };
    }

    // Skips the three letters TAG, then takes 7 of the title's 30 bytes. Seven is the length of
    // "Changed"; shorter titles show their padding, so "First" is compared as "First" and two
    // spaces.
    std::string titleInFile(const std::string& path) const { return readFile(path).substr(kAudio.size() + 3, 7); }
};

TEST_F(Session, OpeningReadsTheTagAndNamesTheGenre)
{
    session.open(choose(first));
    EXPECT_EQ(session.filePath(), first);
    EXPECT_EQ(session.text(TagField::Title), "First");
    EXPECT_EQ(session.text(TagField::Genre), "17");
    EXPECT_EQ(session.genreName(), "Rock");
    EXPECT_EQ(session.folderPart(), dir.path().string());
    EXPECT_EQ(session.fileNamePart(), "first.mp3");
    EXPECT_TRUE(session.canWrite());
    EXPECT_FALSE(session.isModified()); // although reading changed every field
    EXPECT_EQ(asked.saveQuestions, 0);
}

// The modified flag alone does not lead to a question: with no current file there is nothing to
// save into. The typed text is simply replaced by the open.
TEST_F(Session, TextTypedBeforeAnyFileIsNeverAskedAbout)
{
    session.edit(TagField::Title, "typed");
    EXPECT_TRUE(session.isModified());
    session.close();
    session.open(choose(first));
    EXPECT_EQ(asked.saveQuestions, 0);
    EXPECT_EQ(session.text(TagField::Title), "First");
    EXPECT_FALSE(session.isModified());
}

// A file current and its title changed; then another open.
TEST_F(Session, TheSaveQuestionAroundTheDialog)
{
    // The question comes before the dialog, and again after it if a file was chosen and the text
    // is still unsaved. So "no, no" counts 2, while "no, cancel" counts 1 because no file was
    // chosen. A "yes" writes at once and clears the flag, which is why "yes, cancel" leaves the
    // first file written although nothing else was opened.
    const struct {
        const char* name;
        std::vector<bool> answers;
        std::optional<std::string> chosen;
        int questions;
        bool firstWritten;
        const char* title;
        bool modified;
        std::string current;
    } cases[] = {
        {"no, no", {false, false}, second, 2, false, "Second", false, second},
        {"yes", {true}, second, 1, true, "Second", false, second},
        {"yes, cancel", {true}, std::nullopt, 1, true, "Changed", false, first},
        {"no, cancel", {false}, std::nullopt, 1, false, "Changed", true, first},
        {"no, yes: the current file is written", {false, true}, second, 2, true, "Second", false, second},
        {"yes, the same file again", {true}, first, 1, true, "Changed", false, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has called this once already; calling it again undoes the "Changed"
        // that an earlier case may have written to the first file.
        SetUp();
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        fresh.open(choose(first));
        fresh.edit(TagField::Title, "Changed");
        script.saveAnswers.assign(c.answers.begin(), c.answers.end());

        fresh.open(choose(c.chosen));
        EXPECT_EQ(script.saveQuestions, c.questions);
        EXPECT_TRUE(script.unexpected.empty());
        EXPECT_EQ(titleInFile(first), c.firstWritten ? "Changed" : "First  ");
        // The second file keeps its title in all cases: a save goes to the file that was current
        // before the open, not to the one just chosen.
        EXPECT_EQ(titleInFile(second), "Second ");
        EXPECT_EQ(fresh.text(TagField::Title), c.title);
        EXPECT_EQ(fresh.isModified(), c.modified);
        EXPECT_EQ(fresh.filePath(), c.current);
    }
}

TEST_F(Session, AFailedReadLeavesNothingToAskOrWrite)
{
    // The short file is one byte less than the 128 of a tag, so seeking back 128 bytes from its
    // end would land at position -1. Empty bytes mark the file that is never created.
    const struct { const char* name; bool readBefore; std::string path; std::string bytes; int code; } cases[] = {
        {"missing, first open", false, dir.file("missing.mp3"), "", io_code::FileNotFound},
        {"127 bytes, after a good read", true, dir.file("short.mp3"), std::string(127, 'x'), io_code::NegativeSeek},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        if (c.readBefore)
            fresh.open(choose(first));
        if (!c.bytes.empty())
            writeFile(c.path, c.bytes);
        // Both edits leave something to lose: the failed open must clear the typed title, and also
        // the name that genre 0 brought up.
        fresh.edit(TagField::Title, "typed");
        fresh.edit(TagField::Genre, "0");
        script.saveQuestions = 0;
        // Used just in the case with an earlier good read: the "yes" saves the first file and
        // clears the flag, so no second question follows the chooser. Without a current file the
        // answer stays unused.
        script.saveAnswers = {true};

        const int code = errorCodeOf([&] { fresh.open(choose(c.path)); });
        EXPECT_EQ(code, c.code);
        // The path that failed becomes the current one, although nothing could be read from it.
        EXPECT_EQ(fresh.filePath(), c.path);
        for (const TagField f : kAllTagFields)
            EXPECT_EQ(fresh.text(f), "");
        EXPECT_EQ(fresh.genreName(), "");
        // Writing stays possible once a file has been read, even after the later read failed; with
        // no good read before, it is not.
        EXPECT_EQ(fresh.canWrite(), c.readBefore);
        EXPECT_FALSE(fresh.isModified());
        fresh.close();
        EXPECT_EQ(script.saveQuestions, c.readBefore ? 1 : 0); // the open's own question only
        // The close after the failure must not have put a tag into the short file.
        if (!c.bytes.empty()) {
            EXPECT_EQ(readFile(c.path), c.bytes);
        }
    }
}

TEST_F(Session, AFailedWriteKeepsTheFlag)
{
    session.open(choose(first));
    session.edit(TagField::Title, "Changed");
    // Taking the file away after the read makes the write fail. The write must report that and not
    // create a new file holding a tag and no audio.
    std::filesystem::remove(pathOf(first));
    EXPECT_EQ(errorCodeOf([&] { session.write(); }), io_code::FileNotFound);
    EXPECT_TRUE(session.isModified());
    EXPECT_FALSE(std::filesystem::exists(pathOf(first)));
}

TEST_F(Session, AWriteThatFailsInTheQuestionStopsTheOpen)
{
    session.open(choose(first));
    session.edit(TagField::Title, "Changed");
    std::filesystem::remove(pathOf(first));
    // The "yes" starts a write to the removed file. Its error passes out through open() before the
    // chooser is called, so the unsaved title and the current path both survive.
    asked.saveAnswers = {true};
    EXPECT_THROW(session.open(choose(second)), IoError);
    EXPECT_EQ(chooserCalls, 1); // the first open only: no dialog after the failure
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.filePath(), first);
}

// A file handed to the program, with no dialog between, asks once.
TEST_F(Session, AFileHandedOverAsksOnce)
{
    const struct { const char* name; std::vector<bool> answers; bool firstWritten; } cases[] = {
        {"no", {false}, false},
        {"yes", {true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        fresh.openFile(first);
        fresh.edit(TagField::Title, "Changed");
        script.saveAnswers.assign(c.answers.begin(), c.answers.end());
        // With the path already known there is no dialog to ask around: one "no" is enough here,
        // where open() with a chosen file would ask a second time.
        fresh.openFile(second);
        EXPECT_EQ(script.saveQuestions, 1);
        EXPECT_EQ(titleInFile(first), c.firstWritten ? "Changed" : "First  ");
        EXPECT_EQ(fresh.text(TagField::Title), "Second");
        EXPECT_FALSE(fresh.isModified());
    }
}

TEST_F(Session, WritingClearsTheFlagAndKeepsTheTexts)
{
    session.open(choose(first));
    session.edit(TagField::Year, "84");
    // The genre is stored in one byte, so 300 ends up as 300 - 256 = 44 in the file.
    session.edit(TagField::Genre, "300");
    session.write();
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.text(TagField::Year), "84"); // not read back
    const std::string bytes = readFile(first);
    // The year starts at 93 in the tag: 3 bytes of TAG, then title, artist and album at 30 each.
    // Its four bytes are filled up with spaces, while the session goes on showing "84". The genre
    // is the tag's last byte, and so the file's.
    EXPECT_EQ(bytes.substr(kAudio.size() + 93, 4), "84  ");
    EXPECT_EQ(bytes.back(), char(44));
    session.write();
    EXPECT_EQ(asked.saveQuestions, 0);
}

TEST_F(Session, ClosingAsksOnlyAboutAChangedCurrentFile)
{
    // The last case has a change but no file: close() asks nothing, as there is nowhere to write.
    const struct { const char* name; bool open; bool change; std::vector<bool> answers; int questions; bool written; } cases[] = {
        {"nothing changed", true, false, {}, 0, false},
        {"changed, no", true, true, {false}, 1, false},
        {"changed, yes", true, true, {true}, 1, true},
        {"no file", false, true, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        if (c.open)
            fresh.open(choose(first));
        if (c.change)
            fresh.edit(TagField::Title, "Changed");
        script.saveAnswers.assign(c.answers.begin(), c.answers.end());
        fresh.close();
        EXPECT_EQ(script.saveQuestions, c.questions);
        EXPECT_TRUE(script.unexpected.empty());
        EXPECT_EQ(titleInFile(first), c.written ? "Changed" : "First  ");
    }
}

TEST_F(Session, OnlyARealChangeCounts)
{
    session.open(choose(first));
    // Setting the text that is already there leaves the flag alone. Emptying the comment counts,
    // because it differs from what was read.
    session.edit(TagField::Title, "First");
    EXPECT_FALSE(session.isModified());
    session.edit(TagField::Comment, "");
    EXPECT_TRUE(session.isModified());
}

TEST_F(Session, AFieldKeepsItsFirstLine)
{
    // The text ends at the first line feed, carriage return or zero byte, so a leading break
    // leaves nothing. The explicit length 5 is needed: without it the string would end at the zero
    // byte and the case would test plain "ab".
    const struct { std::string text; std::string kept; } cases[] = {
        {"ab\ncd", "ab"}, {"ab\r\ncd", "ab"}, {"ab\rcd", "ab"}, {std::string("ab\0cd", 5), "ab"},
        {"\nab", ""}, {"plain", "plain"},
    };
    for (const auto& c : cases) {
        session.edit(TagField::Comment, c.text);
        EXPECT_EQ(session.text(TagField::Comment), c.kept);
    }
#ifndef _WIN32 // a line break in a file name
    // A title taken from the file name is cut by the same rule as typed text.
    writeFile(dir.file("two\nlines.mp3"), kAudio);
    session.open(choose(dir.file("two\nlines.mp3")));
    session.titleFromFileName();
    EXPECT_EQ(session.text(TagField::Title), "two");
#endif
}

#ifndef _WIN32
// Music on a read-only share: shown, and a write refused with the file as it was.
TEST_F(Session, AReadOnlyFileIsShownAndItsWriteRefused)
{
    std::filesystem::permissions(pathOf(first), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    // The child runs as another user, who needs access to the folder to reach the file at all;
    // without it the open would fail, not the write.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    // Opened as the window opens it, and as a shell's change opens it.
    for (const bool toChange : {false, true}) {
        SCOPED_TRACE(toChange ? "opened to change" : "opened");
        // Permission bits do not hold back root, so the session runs as an unprivileged user. The
        // checks are folded into the one returned value, and the file is compared outside.
        EXPECT_TRUE(asUnprivilegedUser([&] {
            EditingSession readOnly(CodePage(1252));
            if (toChange)
                readOnly.openFileToChange(first);
            else
                readOnly.open([&] { return std::optional<std::string>(first); });
            readOnly.edit(TagField::Title, "Changed");
            try {
                readOnly.write();
            } catch (const IoError& e) {
                return readOnly.genreName() == "Rock" && readOnly.isModified() &&
                       e.code() == io_code::AccessDenied;
            }
            // Reached when write() did not throw, which means the read-only file was not refused.
            return false;
        }));
        EXPECT_EQ(readFile(first), kAudio + tagBytes("First"));
    }
}
#endif

TEST_F(Session, TellsWhenTheFileAlsoHoldsAnId3v2Tag)
{
    const std::string tagged = dir.file("v2.mp3");
    // The header contains zero bytes, so its length of 10 is given; otherwise the string would
    // stop after its fourth byte.
    writeFile(tagged, std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + kAudio + tagBytes("Both"));
    session.open(choose(tagged));
    EXPECT_TRUE(session.hasId3v2());
    session.open(choose(first));
    EXPECT_FALSE(session.hasId3v2());
    // Brings the answer back to true first, so that the false after the failed read shows it was
    // cleared and not left over from the first file.
    session.open(choose(tagged));
    EXPECT_THROW(session.open(choose(dir.file("missing.mp3"))), IoError);
    EXPECT_FALSE(session.hasId3v2()); // nothing after a failed read
}

TEST_F(Session, TheGenreNamesItself)
{
    // The steps run in order on one session: the empty text expects "Rock" because 17 came just
    // before it.
    const struct { const char* typed; const char* label; } steps[] = {
        {"1", "Classic Rock"},
        {"17", "Rock"},
        {"", "Rock"},      // an emptied field leaves the name
        {"147", "Synthpop"},
        {"255", ""},       // no name beyond the table
        {"0", "Blues"},
    };
    for (const auto& s : steps) {
        session.edit(TagField::Genre, s.typed);
        EXPECT_EQ(session.genreName(), s.label) << s.typed;
    }
}

TEST_F(Session, AGenreThatIsNoNumberKeepsTheNameAndIsNoChange)
{
    session.edit(TagField::Genre, "13");
    session.open(choose(second));
    session.edit(TagField::Genre, "");
    // Clears the flag set by emptying the genre, so the last check sees the refused edit alone.
    session.write();
    try {
        session.edit(TagField::Genre, "1a");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.text(), "1a");
    }
    // The number is checked before anything is stored: "1a" is not taken as 1, which would have
    // changed the name to "Classic Rock".
    EXPECT_EQ(session.text(TagField::Genre), ""); // refused whole: nothing stored
    EXPECT_EQ(session.genreName(), "Blues");
    EXPECT_FALSE(session.isModified());
}

TEST_F(Session, TitleFromTheFileName)
{
    session.edit(TagField::Title, "x");
    session.titleFromFileName();
    EXPECT_EQ(session.text(TagField::Title), ""); // no file yet

    // Only the last extension goes, and a name that is all extension gives an empty title. The
    // limit of 30 counts characters after conversion: the Cyrillic letter takes two bytes in UTF-8
    // but becomes one "?", leaving room for 29 of the 30 x.
    const struct { std::string name; std::string title; } cases[] = {
        {"Artiste - Titre.mp3", "Artiste - Titre"},
        {"a.b.mp3", "a.b"},
        {"sans extension", "sans extension"},
        {std::string(40, 'n') + ".mp3", std::string(30, 'n')},
        {".mp3", ""},
        {"\xC3\xA9t\xC3\xA9.mp3", "\xE9t\xE9"},                         // UTF-8 name, cp1252 title
        {"Cafe\xCC\x81 de\xCC\x81ja\xCC\x80 vu.mp3", "Caf\xE9 d\xE9j\xE0 vu"}, // decomposed, as from macOS
        {"\xD0\x9F" + std::string(30, 'x') + ".mp3", "?" + std::string(29, 'x')}, // a letter cp1252 lacks
    };
    for (const auto& c : cases) {
        writeFile(dir.file(c.name), kAudio);
        session.open(choose(dir.file(c.name)));
        session.titleFromFileName();
        EXPECT_EQ(session.text(TagField::Title), c.title) << c.name;
        // These files have no tag, so the title read is empty, and taking an empty one from ".mp3"
        // is no change.
        EXPECT_EQ(session.isModified(), !c.title.empty());
        // Leaves the session unmodified, so the next case's open does not ask a question the
        // script has no answer for.
        session.edit(TagField::Title, "");
        session.write();
    }
}

// Two sessions of one process, each in its own page, on the same file: each
// takes the title in its own, whichever asks last.
TEST_F(Session, TwoSessionsTakeTheTitleEachInItsPage)
{
    const std::string kino = dir.file("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.mp3"); // Кино
    writeFile(kino, kAudio);
    EditingSession cyrillic(CodePage(1251));
    session.open(choose(kino));
    cyrillic.openFile(kino);
    // The sessions are opened in one order and asked in the other, so a page shared between them
    // would spoil one of the two titles. Page 1252 has none of the four letters, hence four
    // question marks.
    cyrillic.titleFromFileName();
    session.titleFromFileName();
    EXPECT_EQ(cyrillic.text(TagField::Title), "\xCA\xE8\xED\xEE");
    EXPECT_EQ(session.text(TagField::Title), "????");
}

} // namespace
