// The editing flow's rules, with no window: a scripted chooser and answers
// stand in for the dialogs.
#include "editing_session.h"
#include "int_conversion.h"
#include "io_error.h"
#include "tag_io_fixture.h"

#include <deque>
#include <optional>
#include <vector>

namespace {

class Session : public ::testing::Test {
protected:
    TempDir dir;
    const std::string first = dir.file("first.mp3");
    const std::string second = dir.file("second.mp3");
    std::deque<bool> answers;
    int questions = 0;
    int chooserCalls = 0;
    int notifications = 0;
    EditingSession session{[this] {
        ++questions;
        if (answers.empty()) {
            ADD_FAILURE() << "an unexpected save question";
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }};

    void SetUp() override
    {
        WriteFile(first, kAudio + TagBytes("First"));
        WriteFile(second, kAudio + TagBytes("Second", 0));
        session.onChanged = [this] { ++notifications; };
    }

    EditingSession::PathChooser Choose(std::optional<std::string> path)
    {
        return [this, path] {
            ++chooserCalls;
            return path;
        };
    }

    std::string TitleInFile(const std::string& path) const { return ReadFile(path).substr(kAudio.size() + 3, 7); }
};

TEST_F(Session, OpeningReadsTheTagAndNamesTheGenre)
{
    session.Open(Choose(first));
    EXPECT_EQ(session.NomFichier(), first);
    EXPECT_EQ(session.text(TagField::Titre), "First");
    EXPECT_EQ(session.text(TagField::Genre), "17");
    EXPECT_EQ(session.genreLabel(), "Rock");
    EXPECT_EQ(session.folderPart(), dir.path().string());
    EXPECT_EQ(session.fileNamePart(), "first.mp3");
    EXPECT_TRUE(session.canWrite());
    EXPECT_FALSE(session.TagModifie()); // although reading changed every field
    EXPECT_GT(notifications, 0);
    EXPECT_EQ(questions, 0);
}

TEST_F(Session, TextTypedBeforeAnyFileIsNeverAskedAbout)
{
    session.edit(TagField::Titre, "typed");
    EXPECT_TRUE(session.TagModifie());
    session.Close();
    session.Open(Choose(first));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(session.text(TagField::Titre), "First");
    EXPECT_FALSE(session.TagModifie());
}

// A file current and its title changed; then another open.
TEST_F(Session, TheSaveQuestionAroundTheDialog)
{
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
        SetUp();
        EditingSession fresh([this] {
            ++questions;
            const bool answer = !answers.empty() && answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
        fresh.Open(Choose(first));
        fresh.edit(TagField::Titre, "Changed");
        questions = 0;
        answers.assign(c.answers.begin(), c.answers.end());

        fresh.Open(Choose(c.chosen));
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(TitleInFile(first), c.firstWritten ? "Changed" : "First  ");
        EXPECT_EQ(TitleInFile(second), "Second ");
        EXPECT_EQ(fresh.text(TagField::Titre), c.title);
        EXPECT_EQ(fresh.TagModifie(), c.modified);
        EXPECT_EQ(fresh.NomFichier(), c.current);
    }
}

TEST_F(Session, AFailedReadLeavesNothingToAskOrWrite)
{
    const struct { const char* name; bool readBefore; std::string path; std::string bytes; int code; } cases[] = {
        {"missing, first open", false, dir.file("missing.mp3"), "", io_code::FileNotFound},
        {"127 bytes, after a good read", true, dir.file("short.mp3"), std::string(127, 'x'), io_code::NegativeSeek},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditingSession fresh([this] { ++questions; return true; });
        if (c.readBefore)
            fresh.Open(Choose(first));
        if (!c.bytes.empty())
            WriteFile(c.path, c.bytes);
        fresh.edit(TagField::Titre, "typed");
        fresh.edit(TagField::Genre, "0");
        questions = 0;
        int notified = 0;
        fresh.onChanged = [&] { ++notified; };

        const int code = ErrorCodeOf([&] { fresh.Open(Choose(c.path)); });
        EXPECT_EQ(code, c.code);
        EXPECT_GT(notified, 0); // the window shows the emptied fields
        EXPECT_EQ(fresh.NomFichier(), c.path);
        for (const TagField f : kAllTagFields)
            EXPECT_EQ(fresh.text(f), "");
        EXPECT_EQ(fresh.genreLabel(), "");
        EXPECT_EQ(fresh.canWrite(), c.readBefore);
        EXPECT_FALSE(fresh.TagModifie());
        fresh.Close();
        EXPECT_EQ(questions, c.readBefore ? 1 : 0); // the open's own question only
        if (!c.bytes.empty()) {
            EXPECT_EQ(ReadFile(c.path), c.bytes);
        }
    }
}

TEST_F(Session, AFailedWriteKeepsTheFlag)
{
    session.Open(Choose(first));
    session.edit(TagField::Genre, "");
    EXPECT_THROW(session.edit(TagField::Genre, "x"), EConvertError);
    EXPECT_EQ(session.text(TagField::Genre), "x");
    EXPECT_THROW(session.Write(), EConvertError);
    EXPECT_TRUE(session.TagModifie());
    EXPECT_EQ(ReadFile(first), kAudio + TagBytes("First"));
}

TEST_F(Session, AWriteThatFailsInTheQuestionStopsTheOpen)
{
    session.Open(Choose(first));
    session.edit(TagField::Genre, "");
    EXPECT_THROW(session.edit(TagField::Genre, "x"), EConvertError);
    session.edit(TagField::Titre, "Changed");
    answers = {true};
    EXPECT_THROW(session.Open(Choose(second)), EConvertError);
    EXPECT_EQ(chooserCalls, 1); // the first open only: no dialog after the failure
    EXPECT_TRUE(session.TagModifie());
    EXPECT_EQ(session.NomFichier(), first);
}

TEST_F(Session, WritingClearsTheFlagAndKeepsTheTexts)
{
    session.Open(Choose(first));
    session.edit(TagField::Annee, "84");
    session.edit(TagField::Genre, "300");
    session.Write();
    EXPECT_FALSE(session.TagModifie());
    EXPECT_EQ(session.text(TagField::Annee), "84"); // not read back
    const std::string bytes = ReadFile(first);
    EXPECT_EQ(bytes.substr(kAudio.size() + 93, 4), "84  ");
    EXPECT_EQ(bytes.back(), char(44));
    session.Write();
    EXPECT_EQ(questions, 0);
}

TEST_F(Session, ClosingAsksOnlyAboutAChangedCurrentFile)
{
    const struct { const char* name; bool open; bool change; std::vector<bool> answers; int questions; bool written; } cases[] = {
        {"nothing changed", true, false, {}, 0, false},
        {"changed, no", true, true, {false}, 1, false},
        {"changed, yes", true, true, {true}, 1, true},
        {"no file", false, true, {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EditingSession fresh([this] {
            ++questions;
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
        if (c.open)
            fresh.Open(Choose(first));
        if (c.change)
            fresh.edit(TagField::Titre, "Changed");
        questions = 0;
        answers.assign(c.answers.begin(), c.answers.end());
        fresh.Close();
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(TitleInFile(first), c.written ? "Changed" : "First  ");
    }
}

TEST_F(Session, OnlyARealChangeCounts)
{
    session.Open(Choose(first));
    const int before = notifications;
    session.edit(TagField::Titre, "First");
    EXPECT_FALSE(session.TagModifie());
    EXPECT_EQ(notifications, before);
    session.edit(TagField::Commentaire, "");
    EXPECT_TRUE(session.TagModifie());
    EXPECT_GT(notifications, before);
}

TEST_F(Session, AFieldKeepsItsFirstLine)
{
    const struct { std::string text; std::string kept; } cases[] = {
        {"ab\ncd", "ab"}, {"ab\r\ncd", "ab"}, {"ab\rcd", "ab"}, {std::string("ab\0cd", 5), "ab"},
        {"\nab", ""}, {"plain", "plain"},
    };
    for (const auto& c : cases) {
        session.edit(TagField::Commentaire, c.text);
        EXPECT_EQ(session.text(TagField::Commentaire), c.kept);
    }
#ifndef _WIN32 // a line break in a file name
    WriteFile(dir.file("two\nlines.mp3"), kAudio);
    session.Open(Choose(dir.file("two\nlines.mp3")));
    session.TitleFromFileName();
    EXPECT_EQ(session.text(TagField::Titre), "two");
#endif
}

TEST_F(Session, TellsWhenTheFileAlsoHoldsAnId3v2Tag)
{
    const std::string tagged = dir.file("v2.mp3");
    WriteFile(tagged, std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + kAudio + TagBytes("Both"));
    session.Open(Choose(tagged));
    EXPECT_TRUE(session.hasId3v2());
    session.Open(Choose(first));
    EXPECT_FALSE(session.hasId3v2());
    session.Open(Choose(tagged));
    EXPECT_THROW(session.Open(Choose(dir.file("missing.mp3"))), EInOutError);
    EXPECT_FALSE(session.hasId3v2()); // nothing after a failed read
}

TEST_F(Session, TheGenreNamesItself)
{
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
        EXPECT_EQ(session.genreLabel(), s.label) << s.typed;
    }
}

TEST_F(Session, AGenreThatIsNoNumberKeepsTheNameAndIsNoChange)
{
    session.edit(TagField::Genre, "13");
    session.Open(Choose(second));
    session.edit(TagField::Genre, "");
    session.Write();
    try {
        session.edit(TagField::Genre, "1a");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1a' n'est pas une valeur enti\xE8re correcte");
    }
    EXPECT_EQ(session.text(TagField::Genre), "1a");
    EXPECT_EQ(session.genreLabel(), "Blues");
    EXPECT_FALSE(session.TagModifie());
}

TEST_F(Session, TitleFromTheFileName)
{
    session.edit(TagField::Titre, "x");
    session.TitleFromFileName();
    EXPECT_EQ(session.text(TagField::Titre), ""); // no file yet

    const struct { std::string name; std::string title; } cases[] = {
        {"Artiste - Titre.mp3", "Artiste - Titre"},
        {"a.b.mp3", "a.b"},
        {"sans extension", "sans extension"},
        {std::string(40, 'n') + ".mp3", std::string(30, 'n')},
        {".mp3", ""},
        {"\xC3\xA9t\xC3\xA9.mp3", "\xE9t\xE9"},                         // UTF-8 name, cp1252 title
        {"\xD0\x9F" + std::string(30, 'x') + ".mp3", "?" + std::string(29, 'x')}, // a letter cp1252 lacks
    };
    for (const auto& c : cases) {
        WriteFile(dir.file(c.name), kAudio);
        session.Open(Choose(dir.file(c.name)));
        session.TitleFromFileName();
        EXPECT_EQ(session.text(TagField::Titre), c.title) << c.name;
        EXPECT_EQ(session.TagModifie(), !c.title.empty());
        session.edit(TagField::Titre, "");
        session.Write();
    }
}

} // namespace
