// SPDX-License-Identifier: GPL-3.0-or-later
// tagueur-cli run as a user runs it: in a folder of MP3 files, with no
// display, each option and each refusal, its messages and exit status, and
// the files checked byte for byte afterwards. On Windows, under Wine, the
// same with tagueur-cli.exe, but for what needs a second user or names that
// are no UTF-8.
#include "file_times.h"
#include "id3v2_bytes.h"
#include "program_run.h"
#include "tag_bytes.h"
#include "tag_record.h"
#include "test_files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "unprivileged_scope.h"

#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kStart = kAudio + tagBytes("Old");

// What the file's last 128 bytes say, as the core reads a tag.
std::optional<TagContent> tagOf(const std::string& bytes)
{
    if (bytes.size() < sizeof(TagRecord))
        return std::nullopt;
    TagRecord record;
    std::memcpy(&record, bytes.data() + bytes.size() - sizeof record, sizeof record);
    if (!isTag(record))
        return std::nullopt;
    return readTagContent(record);
}

// The tag of kStart with some of its texts changed.
TagContent startWith(std::initializer_list<std::pair<TagField, std::string>> changes, std::uint8_t track = 0)
{
    TagContent content = *tagOf(kStart);
    for (const auto& [field, text] : changes)
        content.texts[field] = text;
    content.track = track;
    return content;
}

class Cli : public ::testing::Test {
protected:
    ProgramRun cli(const std::vector<std::string>& arguments) const
    {
        return runProgram(TAGUEUR_CLI, arguments, dir.path().string());
    }
    std::string file(const std::string& name, const std::string& bytes = kStart) const
    {
        const std::string path = dir.file(name);
        writeFile(path, bytes);
        return path;
    }
#ifndef _WIN32
    // The records of show in that format, as the script reads them back.
    std::string readBack(const std::string& format, const std::vector<std::string>& names) const
    {
        std::vector<std::string> arguments{"show", "--format=" + format, "--"};
        arguments.insert(arguments.end(), names.begin(), names.end());
        const ProgramRun shown = cli(arguments);
        EXPECT_EQ(shown.status, 0) << shown.err;
        const ProgramRun read = runProgram(TAGUEUR_READ_RECORDS, {format}, dir.path().string(), shown.out);
        EXPECT_EQ(read.status, 0) << read.err;
        return read.out;
    }
#endif

    TempDir dir;
};

struct SetCase {
    const char* name;
    std::vector<std::string> options;
    TagContent expected;
    std::string said; // on standard error; empty when nothing is
};

class SetOption : public Cli, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetOption, WritesTheTagAsTheWindowWould)
{
    const SetCase& c = GetParam();
    file("song.mp3");
    std::vector<std::string> arguments{"set"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("song.mp3");
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string bytes = readFile(dir.file("song.mp3"));
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    EXPECT_EQ(bytes.size(), kStart.size());
    EXPECT_EQ(tagOf(bytes), c.expected);
    if (c.said.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

const std::string k30(30, 'x');

INSTANTIATE_TEST_SUITE_P(
    , SetOption,
    ::testing::Values(
        SetCase{"title", {"--title=New"}, startWith({{TagField::Title, "New"}}), ""},
        SetCase{"title_as_next_argument", {"--title", "New"}, startWith({{TagField::Title, "New"}}), ""},
        SetCase{"artist", {"--artist=Beatles"}, startWith({{TagField::Artist, "Beatles"}}), ""},
        SetCase{"album", {"--album=Abbey Road"}, startWith({{TagField::Album, "Abbey Road"}}), ""},
        SetCase{"year", {"--year=1969"}, startWith({{TagField::Year, "1969"}}), ""},
        SetCase{"comment", {"--comment=" + k30}, startWith({{TagField::Comment, k30}}), ""},
        SetCase{"genre_number", {"--genre=20"}, startWith({{TagField::Genre, "20"}}), ""},
        SetCase{"genre_name_in_any_case", {"--genre=hIp-HoP"}, startWith({{TagField::Genre, "7"}}), ""},
        SetCase{"track", {"--track=7"}, startWith({}, 7), ""},
        SetCase{"track_zero_is_none", {"--track=0"}, startWith({}), ""},
        SetCase{"empty_value_empties", {"--title="}, startWith({{TagField::Title, ""}}), ""},
        SetCase{"several_at_once",
                {"--title=T", "--artist=A", "--year=2001", "--track=12"},
                startWith({{TagField::Title, "T"}, {TagField::Artist, "A"}, {TagField::Year, "2001"}}, 12),
                ""},
        // e and a combining acute, composed: one byte of 1252.
        SetCase{"composed", {"--title=Caf\x65\xcc\x81"}, startWith({{TagField::Title, "Caf\xe9"}}), ""},
        SetCase{"replaced_characters_said",
                {"--title=\xc5\x81\xc3\xb3\x64\xc5\xba"},
                startWith({{TagField::Title, "L\xf3" "dz"}}),
                "\xc5\x81 \xe2\x86\x92 L"},
        SetCase{"only_the_first_line", {"--title=One\nTwo"}, startWith({{TagField::Title, "One"}}), "Première ligne"},
        SetCase{"truncate_cuts_to_the_bytes",
                {"--truncate", "--album=" + k30 + "yz"},
                startWith({{TagField::Album, k30}}),
                "raccourci à 30 octets"},
        // Two combining accents after the cut: one character of two bytes,
        // which goes whole.
        SetCase{"truncate_cuts_whole_characters",
                {"--truncate", "--title=" + std::string(29, 'a') + "e\xcc\x81\xcc\x81"},
                startWith({{TagField::Title, std::string(29, 'a')}}),
                "raccourci"},
        SetCase{"comment_cut_beside_a_new_track_with_truncate",
                {"--truncate", "--track=3", "--comment=" + k30},
                startWith({{TagField::Comment, std::string(28, 'x')}}, 3),
                "raccourci à 28 octets"}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments; // the file song.mp3 after them
    int status;
    std::string said;
};

class Refusal : public Cli, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, IsSaidAndLeavesTheFile)
{
    const RefusalCase& c = GetParam();
    file("song.mp3");
    setModificationTimeOf(dir.file("song.mp3"), pastTime());
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("song.mp3");
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("tagueur-cli : ", 0), 0u) << run.err;
    if (c.status == 2) {
        EXPECT_NE(run.err.find("Utilisation : "), std::string::npos) << run.err;
    }
    EXPECT_EQ(readFile(dir.file("song.mp3")), kStart);
    EXPECT_EQ(modificationTimeOf(dir.file("song.mp3")), pastTime());
}

INSTANTIATE_TEST_SUITE_P(
    , Refusal,
    ::testing::Values(
        RefusalCase{"value_too_long", {"set", "--title=" + k30 + "y"}, 2, "trop long : 30 octets au plus"},
        RefusalCase{"year_too_long", {"set", "--year=19999"}, 2, "trop long : 4 octets au plus"},
        RefusalCase{"year_not_digits", {"set", "--year=19x9"}, 2, "des chiffres seulement"},
        RefusalCase{"bad_genre_name", {"set", "--genre=Nope"}, 2, "ni un nom de la liste des genres"},
        RefusalCase{"genre_above_255", {"set", "--genre=300"}, 2, "--genre « 300 » refusé"},
        RefusalCase{"track_above_255", {"set", "--track=256"}, 2, "255 au plus"},
        RefusalCase{"track_not_digits", {"set", "--track=3a"}, 2, "des chiffres seulement"},
        RefusalCase{"unknown_option", {"set", "--titel=x"}, 2, "Option inconnue : --titel=x"},
        RefusalCase{"flag_with_a_value", {"set", "--remove=yes"}, 2, "Option inconnue : --remove=yes"},
        RefusalCase{"missing_value", {"set", "--year", "--"}, 2, "L'option --year demande une valeur."},
        RefusalCase{"unknown_command", {"sett", "--title=x"}, 2, "Commande inconnue : sett"},
        RefusalCase{"no_command", {"--title=x", "--"}, 2, "Commande manquante"},
        RefusalCase{"nothing_to_change", {"set", "--truncate"}, 2, "Rien à changer"},
        RefusalCase{"number_and_track", {"set", "--number", "--track=2"}, 2, "--number et --track"},
        RefusalCase{"remove_with_a_field", {"set", "--remove", "--title=x"}, 2, "--remove ne va avec"},
        RefusalCase{"format_with_set", {"set", "--title=x", "--format=json"}, 2, "--format va avec la commande show"},
        RefusalCase{"field_with_show", {"show", "--title=x"}, 2, "--title va avec la commande set"},
        RefusalCase{"unknown_format", {"show", "--format=xml"}, 2, "Format inconnu : xml"},
        RefusalCase{"code_page", {"set", "--code-page=1200", "--title=x"}, 2, "Page de code non prise en charge : 1200"},
        RefusalCase{"empty_argument", {"set", "--title=x", ""}, 2, "Un argument vide"},
        RefusalCase{"comment_beside_the_track", {"set", "--track=3", "--comment=" + k30}, 1,
                    "song.mp3 : le commentaire ne tient pas à côté de la piste"},
        RefusalCase{"track_beside_a_long_comment", {"set", "--comment=" + k30, "--track=3"}, 1,
                    "ne tient pas à côté de la piste : 28 octets au plus (--truncate le coupe)"},
        RefusalCase{"from_id3v2_without_one", {"set", "--from-id3v2"}, 1,
                    "song.mp3 : le fichier n'a pas de tag ID3v2"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Cli, ALongCommentOnTheFileFailsBesideANewTrack)
{
    file("long.mp3", kAudio + tagBytes("T").replace(97, 30, k30));
    const std::string before = readFile(dir.file("long.mp3"));
    const ProgramRun run = cli({"set", "--track=4", "long.mp3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("long.mp3 : le commentaire ne tient pas"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(dir.file("long.mp3")), before);
    const ProgramRun cut = cli({"set", "--track=4", "--truncate", "long.mp3"});
    EXPECT_EQ(cut.status, 0) << cut.err;
    TagContent expected = *tagOf(before);
    expected.texts[TagField::Comment].resize(28);
    expected.track = 4;
    EXPECT_EQ(tagOf(readFile(dir.file("long.mp3"))), expected);
}

TEST_F(Cli, AFailedFileIsSaidAndTheNextGoesOn)
{
    file("a.mp3");
    file("c.mp3");
    fs::create_directory(dir.path() / "folder");
    // Read, changed or only tried: the same refusals, each in its place.
    const std::vector<std::vector<std::string>> commands = {
        {"show"}, {"set", "--dry-run", "--title=New"}, {"set", "--title=New"}};
    for (std::vector<std::string> command : commands) {
        SCOPED_TRACE(command.back());
        command.insert(command.end(), {"a.mp3", "missing.mp3", "folder", "c.mp3"});
        const ProgramRun run = cli(command);
        EXPECT_EQ(run.status, 1);
        const std::size_t missing = run.err.find("tagueur-cli : missing.mp3 : ");
        EXPECT_NE(missing, std::string::npos) << run.err;
        const std::size_t folder = run.err.find("tagueur-cli : folder : c'est un dossier");
        EXPECT_NE(folder, std::string::npos) << run.err;
        EXPECT_GT(folder, missing) << run.err;
    }
    for (const char* name : {"a.mp3", "c.mp3"})
        EXPECT_EQ(tagOf(readFile(dir.file(name))), startWith({{TagField::Title, "New"}})) << name;
}

TEST_F(Cli, AReadOnlyFileFailsWithTheReason)
{
#ifdef _WIN32
    // The read-only attribute, which holds for every user.
    file("locked.mp3");
    file("open.mp3");
    fs::permissions(pathOf(dir.file("locked.mp3")), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const ProgramRun run = cli({"set", "--album=New", "locked.mp3", "open.mp3"});
    fs::permissions(pathOf(dir.file("locked.mp3")), fs::perms::owner_write, fs::perm_options::add);
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs another user than the file's";
    fs::permissions(dir.path(), fs::perms::all);
    file("locked.mp3");
    file("open.mp3");
    fs::permissions(dir.file("locked.mp3"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.file("open.mp3"), fs::perms::all);
    ProgramRun run;
    {
        const UnprivilegedScope otherUser;
        ASSERT_TRUE(otherUser.active());
        run = cli({"set", "--album=New", "locked.mp3", "open.mp3"});
    }
#endif
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tagueur-cli : locked.mp3 : "), std::string::npos) << run.err;
    EXPECT_EQ(readFile(dir.file("locked.mp3")), kStart);
    EXPECT_EQ(tagOf(readFile(dir.file("open.mp3"))), startWith({{TagField::Album, "New"}}));
}

#ifndef _WIN32
TEST_F(Cli, ADateThatCannotBeKeptFailsThatFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file owned by another user";
    fs::permissions(dir.path(), fs::perms::all);
    file("theirs.mp3");
    fs::permissions(dir.file("theirs.mp3"), fs::perms::all);
    setModificationTimeOf(dir.file("theirs.mp3"), pastTime());
    ProgramRun run;
    {
        const UnprivilegedScope otherUser;
        ASSERT_TRUE(otherUser.active());
        run = cli({"set", "--keep-date", "--title=New", "theirs.mp3"});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("theirs.mp3 : sa date ne peut être conservée"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(dir.file("theirs.mp3")), kStart);
    EXPECT_EQ(modificationTimeOf(dir.file("theirs.mp3")), pastTime());
}
#endif

TEST_F(Cli, KeepDateKeepsTheModificationTime)
{
    file("song.mp3");
    setModificationTimeOf(dir.file("song.mp3"), pastTime());
    const ProgramRun run = cli({"set", "--keep-date", "--title=New", "song.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(tagOf(readFile(dir.file("song.mp3"))), startWith({{TagField::Title, "New"}}));
    EXPECT_EQ(modificationTimeOf(dir.file("song.mp3")), pastTime());
}

TEST_F(Cli, RemoveTakesOffTheTagOnly)
{
    file("song.mp3");
    file("bare.mp3", kAudio);
    const ProgramRun run = cli({"set", "--remove", "song.mp3", "bare.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(dir.file("song.mp3")), kAudio);
    EXPECT_EQ(readFile(dir.file("bare.mp3")), kAudio);
    EXPECT_NE(run.out.find("bare.mp3 : pas de tag ID3v1"), std::string::npos) << run.out;
}

TEST_F(Cli, NumberFollowsTheArguments)
{
    const std::vector<std::string> names = {"c.mp3", "a.mp3", "b.mp3"};
    for (const std::string& name : names)
        file(name);
    std::vector<std::string> arguments{"set", "--number"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(tagOf(readFile(dir.file(names[i]))), startWith({}, static_cast<std::uint8_t>(i + 1))) << names[i];
}

TEST_F(Cli, RecursiveTakesAFoldersFilesInNaturalOrder)
{
    // A folder's own files come before its folders', each in that order.
    for (const char* folder : {"album", "album/CD 10", "album/CD 2"})
        fs::create_directory(dir.path() / folder);
#ifndef _WIN32
    fs::create_directory_symlink(dir.path() / "album", dir.path() / "album/CD 2/back up");
#endif
    const std::vector<std::string> inOrder = {"2 - b.mp3", "10 - a.mp3", "11 - c.MP3", "CD 2/1.mp3", "CD 10/1.mp3"};
    for (const std::size_t i : {4, 2, 0, 3, 1})
        file("album/" + inOrder[i]);
    file("album/notes.txt", "not a song");
    const ProgramRun run = cli({"set", "--recursive", "--number", "album"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        EXPECT_EQ(tagOf(readFile(dir.file("album/" + inOrder[i]))), startWith({}, static_cast<std::uint8_t>(i + 1)))
            << inOrder[i];
    EXPECT_EQ(readFile(dir.file("album/notes.txt")), "not a song");
}

TEST_F(Cli, DryRunLeavesEveryByteAndTime)
{
    file("a.mp3");
    file("b.mp3", kAudio + withTrack(tagBytes("Two"), 9));
    file("c.mp3", kAudio);
    const std::vector<std::string> names = {"a.mp3", "b.mp3", "c.mp3"};
    std::vector<std::string> before;
    for (const std::string& name : names) {
        setModificationTimeOf(dir.file(name), pastTime());
        before.push_back(readFile(dir.file(name)));
    }
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--title=New", "--genre=Rock"}, {"--number"}, {"--remove"},
          {"--truncate", "--comment=" + k30 + "more"}, {"--keep-date", "--year=2020"}}) {
        std::vector<std::string> arguments{"set", "--dry-run"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), names.begin(), names.end());
        const ProgramRun run = cli(arguments);
        EXPECT_EQ(run.status, 0) << options.front() << run.err;
        EXPECT_NE(run.out.find("a.mp3\n"), std::string::npos) << run.out;
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(readFile(dir.file(names[i])), before[i]) << options.front() << ' ' << names[i];
            EXPECT_EQ(modificationTimeOf(dir.file(names[i])), pastTime()) << options.front() << ' ' << names[i];
        }
    }
    const ProgramRun said = cli({"set", "--dry-run", "--title=New", "--number", "a.mp3", "b.mp3"});
    EXPECT_NE(said.out.find("a.mp3\n  titre : « Old » → « New »\n  piste : (vide) → « 1 »\n"), std::string::npos)
        << said.out;
    EXPECT_NE(said.out.find("b.mp3\n  titre : « Two » → « New »\n  piste : « 9 » → « 2 »\n"), std::string::npos)
        << said.out;
}

// Wine gives a Linux script started from a Windows program no pipes: under
// Wine the records are read back by tests/cli/output_under_wine.
#ifndef _WIN32
// One record a file, read back by a script from TSV and from JSON alike.
TEST_F(Cli, ShowsRecordsThatScriptsReadBack)
{
    file("tagged.mp3", kAudio + withTrack(tagBytes("Caf\xe9\tbar\\baz", 17), 5));
    file("bare.mp3", kAudio);
    file("-dash name.mp3", kAudio + tagBytes("Dash", 0));
    const std::string odd = "odd \xff.mp3";
    file(odd, kAudio + tagBytes("Odd", static_cast<char>(200)));
    const std::vector<std::string> names = {"tagged.mp3", "bare.mp3", "-dash name.mp3", odd};
    const std::string json = readBack("json", names);
    EXPECT_EQ(json, readBack("tsv", names));
    const std::string tagged =
        R"({"file": "tagged.mp3", "id3v2": {}, "tag": {"album": "Album", "artist": "Artist", "comment": "Comment", )"
        R"("genre": 17, "genre_name": "Rock", "title": "Café\tbar\\baz", "track": 5, "year": "1999"}})";
    const std::string dash = R"({"file": "-dash name.mp3", "id3v2": {}, "tag": {"album": "Album", "artist": "Artist", )"
                             R"("comment": "Comment", "genre": 0, "genre_name": "Blues", "title": "Dash", )"
                             R"("track": null, "year": "1999"}})";
    // The name's bytes, in hexadecimal, beside it with U+FFFD in their place.
    const std::string oddRecord =
        R"({"file": "odd �.mp3", "file_bytes": "6f646420ff2e6d7033", "id3v2": {}, "tag": {"album": "Album", )"
        R"("artist": "Artist", "comment": "Comment", "genre": 200, "genre_name": null, "title": "Odd", )"
        R"("track": null, "year": "1999"}})";
    EXPECT_EQ(json, tagged + "\n" + R"({"file": "bare.mp3", "id3v2": {}, "tag": null})" + "\n" + dash + "\n" +
                        oddRecord + "\n");
}

TEST_F(Cli, ShowSaysWhatTheId3v2TagHoldsWhereItDiffers)
{
    const std::string id3v2 = id3v2TagOf(4, id3v2Frame(4, "TIT2", utf8Text("Łódź")) +
                                                id3v2Frame(4, "TPE1", utf8Text("Artist")));
    file("both.mp3", id3v2 + kStart);
    const std::string json = readBack("json", {"both.mp3"});
    EXPECT_NE(json.find(R"("id3v2": {"title": "Łódź"})"), std::string::npos) << json;
    const ProgramRun text = cli({"show", "both.mp3"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("titre       : Old   [ID3v2 : « Łódź »]\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("artiste     : Artist\n"), std::string::npos) << text.out;
}

TEST_F(Cli, FromId3v2FillsAndAlsoId3v2WritesBoth)
{
    const std::string id3v2 = id3v2TagOf(4, id3v2Frame(4, "TIT2", utf8Text("Łódź")) +
                                                id3v2Frame(4, "TRCK", latin1Text("4/12")));
    file("both.mp3", id3v2 + kStart);
    const ProgramRun fill = cli({"set", "--from-id3v2", "both.mp3"});
    EXPECT_EQ(fill.status, 0) << fill.err;
    EXPECT_NE(fill.err.find("both.mp3 : titre : Caractères remplacés : Ł → L"), std::string::npos) << fill.err;
    const std::string filled = readFile(dir.file("both.mp3"));
    EXPECT_EQ(filled.substr(0, id3v2.size()), id3v2);
    // What the tag lacks comes out empty, as a copy of the tag.
    TagContent expected;
    expected.texts[TagField::Title] = "L\xf3" "dz";
    expected.texts[TagField::Genre] = std::to_string(kNoGenre);
    expected.track = 4;
    EXPECT_EQ(tagOf(filled), expected);

    const ProgramRun both = cli({"set", "--also-id3v2", "--title=Zoë", "both.mp3"});
    EXPECT_EQ(both.status, 0) << both.err;
    const std::string json = readBack("json", {"both.mp3"});
    EXPECT_NE(json.find(R"("id3v2": {})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("title": "Zoë")"), std::string::npos) << json;
}

#endif

TEST_F(Cli, CodePageReadsAndWritesAnotherSystemsTags)
{
    file("ru.mp3");
    const ProgramRun set = cli({"set", "--code-page=1251", "--title=Привет", "ru.mp3"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(tagOf(readFile(dir.file("ru.mp3")))->texts[TagField::Title], "\xcf\xf0\xe8\xe2\xe5\xf2");
    const ProgramRun shown = cli({"show", "--code-page=1251", "--format=tsv", "ru.mp3"});
    EXPECT_NE(shown.out.find("ru.mp3\tПривет\t"), std::string::npos) << shown.out;
}

TEST_F(Cli, NamesWithSpacesDashesAndBytesThatAreNoUtf8)
{
    const std::vector<std::string> names = {"with space.mp3", "-starts with a dash.mp3", "--title=x.mp3",
#ifdef _WIN32
                                            "\xc5\x81\xc3\xb3" "d\xc5\xba \xe6\x9d\xb1\xe4\xba\xac.mp3"};
#else
                                            "bad \xc3\x28 utf8.mp3"};
#endif
    std::vector<std::string> arguments{"set", "--album=New", "--"};
    for (const std::string& name : names) {
        file(name);
        arguments.push_back(name);
    }
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& name : names)
        EXPECT_EQ(tagOf(readFile(dir.file(name))), startWith({{TagField::Album, "New"}})) << name;
}

struct NameTagsCase {
    const char* name;
    std::string fileName;
    std::vector<std::string> options; // --tags-from-name and any other, before "--"
    int status;
    std::optional<TagContent> expected; // nullopt: the file stays as it was
    std::string said;                  // on standard error; empty when nothing is
};

class TagsFromName : public Cli, public ::testing::WithParamInterface<NameTagsCase> {};

TEST_P(TagsFromName, FillsTheFieldsAsTheWindowWould)
{
    const NameTagsCase& c = GetParam();
    file(c.fileName);
    std::vector<std::string> arguments{"set"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"--", c.fileName});
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string bytes = readFile(dir.file(c.fileName));
    if (c.expected) {
        EXPECT_EQ(tagOf(bytes), c.expected);
    } else {
        EXPECT_EQ(bytes, kStart);
    }
    if (c.said.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.fileName + " : " + c.said), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TagsFromName,
    ::testing::Values(
        NameTagsCase{"each_code",
                     "03 - Artiste - Titre - Album - 2001 - Note - 13.mp3",
                     {"--tags-from-name=%n - %a - %t - %b - %y - %c - %g"},
                     0,
                     startWith({{TagField::Artist, "Artiste"},
                                {TagField::Title, "Titre"},
                                {TagField::Album, "Album"},
                                {TagField::Year, "2001"},
                                {TagField::Comment, "Note"},
                                {TagField::Genre, "13"}},
                               3),
                     ""},
        // The separator's dash inside a value stays there.
        NameTagsCase{"separator_inside_a_value", "T-Pain - Titre.mp3", {"--tags-from-name=%a - %t"}, 0,
                     startWith({{TagField::Artist, "T-Pain"}, {TagField::Title, "Titre"}}), ""},
        NameTagsCase{"ambiguous_split_said_with_its_rule", "A - B - C.mp3", {"--tags-from-name=%a - %t"}, 0,
                     startWith({{TagField::Artist, "A"}, {TagField::Title, "B - C"}}),
                     "Ce nom se découpe de plusieurs façons : chaque code a pris le texte le plus court"},
        NameTagsCase{"no_match_fails_the_file", "Titre seul.mp3", {"--tags-from-name=%a - %t"}, 1, std::nullopt,
                     "le nom ne correspond pas au modèle"},
        NameTagsCase{"literal_text_and_percent", "[100%] Titre.mp3", {"--tags-from-name=[100%%] %t"}, 0,
                     startWith({{TagField::Title, "Titre"}}), ""},
        NameTagsCase{"empty_value_empties_the_field", "01 -  - Titre.mp3", {"--tags-from-name=%n - %a - %t"}, 0,
                     startWith({{TagField::Artist, ""}, {TagField::Title, "Titre"}}, 1), ""},
        NameTagsCase{"code_page_replacement_said", "Łódź - Ville.mp3", {"--tags-from-name=%t - %a"}, 0,
                     startWith({{TagField::Title, "L\xf3" "dz"}, {TagField::Artist, "Ville"}}),
                     "titre : Caractères remplacés : \xc5\x81 \xe2\x86\x92 L"},
        NameTagsCase{"other_code_page", "Привет - x.mp3", {"--code-page=1251", "--tags-from-name=%t - %a"}, 0,
                     startWith({{TagField::Title, "\xcf\xf0\xe8\xe2\xe5\xf2"}, {TagField::Artist, "x"}}), ""},
        NameTagsCase{"bad_year_fails_the_file", "19x9 - Titre.mp3", {"--tags-from-name=%y - %t"}, 1, std::nullopt,
                     "« 19x9 », année d'après le nom, est refusé : "},
        NameTagsCase{"track_above_255_fails_the_file", "256 - Titre.mp3", {"--tags-from-name=%n - %t"}, 1,
                     std::nullopt, "« 256 », piste d'après le nom, est refusé : "},
        // As in a cell: a number, not a name of the list.
        NameTagsCase{"genre_by_name_fails_the_file", "Rock - Titre.mp3", {"--tags-from-name=%g - %t"}, 1,
                     std::nullopt, "« Rock », genre d'après le nom, est refusé : "},
        NameTagsCase{"too_long_fails_the_file", std::string(31, 'x') + ".mp3", {"--tags-from-name=%t"}, 1,
                     std::nullopt,
                     "« " + std::string(31, 'x') + " », titre d'après le nom, est refusé : trop long : 30 octets au plus "
                     "(--truncate le coupe)"},
        NameTagsCase{"too_long_cut_with_truncate", std::string(31, 'x') + ".mp3", {"--truncate", "--tags-from-name=%t"},
                     0, startWith({{TagField::Title, std::string(30, 'x')}}), "titre : "},
        // The comment keeps 28 bytes beside the track that the name gives too.
        NameTagsCase{"comment_beside_the_names_track", "4 - " + std::string(30, 'c') + ".mp3",
                     {"--tags-from-name=%n - %c"}, 1, std::nullopt, "le commentaire ne tient pas à côté de la piste"},
        NameTagsCase{"options_win_over_the_name", "05 - Artiste - Titre.mp3",
                     {"--tags-from-name=%n - %a - %t", "--title=Donné", "--track=9"}, 0,
                     startWith({{TagField::Artist, "Artiste"}, {TagField::Title, "Donn\xe9"}}, 9), ""},
        NameTagsCase{"spaces_and_a_leading_dash", "-07 - Le Groupe - Un titre.mp3", {"--tags-from-name=-%n - %a - %t"},
                     0, startWith({{TagField::Artist, "Le Groupe"}, {TagField::Title, "Un titre"}}, 7), ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Cli, APatternThatCannotReadNamesIsAUsageError)
{
    file("a - b.mp3");
    for (const auto& [option, said] : std::vector<std::pair<std::string, std::string>>{
             {"--tags-from-name=%a%t", "--tags-from-name refusé : Le code %t suit un autre code"},
             {"--tags-from-name=%a - %a", "--tags-from-name refusé : Le code %a apparaît deux fois"},
             {"--tags-from-name=sans code", "--tags-from-name refusé : Le modèle ne contient aucun code"},
             {"--rename=%x", "--rename refusé : « %x » n'est pas un code"},
             {"--rename=%t %", "--rename refusé : Le signe % final"},
             {"--rename=", "L'option --rename demande une valeur."},
             {"--remove", "--remove ne va avec"}}) {
        const ProgramRun run = cli({"set", "--rename=%t", option, "a - b.mp3"});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_NE(run.err.find(said), std::string::npos) << option << run.err;
        EXPECT_EQ(readFile(dir.file("a - b.mp3")), kStart) << option;
    }
    // Side by side, codes make a name all the same.
    const ProgramRun run = cli({"set", "--rename=%a%t", "a - b.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"ArtistOld.mp3"});
}

struct TaggedFile {
    std::string name;
    std::string title;
};

struct RenameCase {
    const char* name;
    std::vector<TaggedFile> files;    // given in this order
    std::vector<std::string> options; // --rename and any other
    int status;
    std::vector<TaggedFile> after; // what the folder then holds, sorted, with each tag's title
    std::string said;               // on standard error; empty when nothing is
    std::vector<TaggedFile> besides = {}; // in the folder, not given
};

class Rename : public Cli, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, MovesAllOrNothing)
{
    const RenameCase& c = GetParam();
    std::vector<std::string> arguments{"set"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("--");
    for (const TaggedFile& tagged : c.files) {
        file(tagged.name, kAudio + tagBytes(tagged.title));
        arguments.push_back(tagged.name);
    }
    for (const TaggedFile& tagged : c.besides)
        file(tagged.name, kAudio + tagBytes(tagged.title));
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::vector<std::string> names;
    for (const TaggedFile& tagged : c.after)
        names.push_back(tagged.name);
    EXPECT_EQ(namesIn(dir.path()), names);
    for (const TaggedFile& tagged : c.after)
        if (fs::exists(dir.path() / pathOf(tagged.name)))
            EXPECT_EQ(tagOf(readFile(dir.file(tagged.name)))->texts[TagField::Title], tagged.title) << tagged.name;
    if (c.said.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Rename,
    ::testing::Values(
        RenameCase{"from_the_tag", {{"a.mp3", "Titre"}}, {"--rename=%a - %t"}, 0, {{"Artist - Titre.mp3", "Titre"}},
                   ""},
        RenameCase{"from_the_values_the_set_writes",
                   {{"a.mp3", "Old"}},
                   {"--title=Neuf", "--track=4", "--rename=%n %t"},
                   0,
                   {{"04 Neuf.mp3", "Neuf"}},
                   ""},
        RenameCase{"numbered_with_two_digits",
                   {{"b.mp3", "B"}, {"a.mp3", "A"}},
                   {"--number", "--rename=%n - %t"},
                   0,
                   {{"01 - B.mp3", "B"}, {"02 - A.mp3", "A"}},
                   ""},
        RenameCase{"extension_kept", {{"a.MP3", "Titre"}}, {"--rename=%t"}, 0, {{"Titre.MP3", "Titre"}}, ""},
        RenameCase{"swap_of_two_files",
                   {{"one.mp3", "two"}, {"two.mp3", "one"}},
                   {"--rename=%t"},
                   0,
                   {{"one.mp3", "one"}, {"two.mp3", "two"}},
                   ""},
        RenameCase{"collision_refused_with_nothing_written_or_moved",
                   {{"a.mp3", "x"}, {"b.mp3", "y"}},
                   {"--title=Same", "--rename=%t"},
                   1,
                   {{"a.mp3", "x"}, {"b.mp3", "y"}},
                   "b.mp3 : renommer en « Same.mp3 » : même nouveau nom que « a.mp3 »"},
        RenameCase{"name_taken_refused_with_nothing_moved",
                   {{"a.mp3", "taken"}, {"b.mp3", "free"}},
                   {"--rename=%t"},
                   1,
                   {{"a.mp3", "taken"}, {"b.mp3", "free"}, {"taken.mp3", "Old"}},
                   "a.mp3 : renommer en « taken.mp3 » : le nom « taken.mp3 » est déjà pris par un autre fichier",
                   {{"taken.mp3", "Old"}}},
        RenameCase{"forbidden_characters_replaced_and_said",
                   {{"a.mp3", "AC/DC: Live?"}},
                   {"--rename=%t"},
                   0,
                   {{"AC_DC_ Live_.mp3", "AC/DC: Live?"}},
                   "a.mp3 : nom : 3 caractères qu'un nom de fichier ne peut pas contenir remplacés par « _ » : "
                   "« / », « : », « ? »"},
        RenameCase{"reserved_name", {{"a.mp3", "con"}}, {"--rename=%t"}, 0, {{"con_.mp3", "con"}},
                   "a.mp3 : nom : Nom réservé par Windows"},
        RenameCase{"unchanged_name_stays", {{"Titre.mp3", "Titre"}}, {"--rename=%t"}, 0, {{"Titre.mp3", "Titre"}}, ""},
        RenameCase{"dry_run_moves_nothing",
                   {{"a.mp3", "One"}, {"b.mp3", "Two"}},
                   {"--dry-run", "--title=New", "--rename=%t %n", "--number"},
                   0,
                   {{"a.mp3", "One"}, {"b.mp3", "Two"}},
                   ""},
        RenameCase{"spaces_and_leading_dashes",
                   {{"-old name.mp3", "-new name"}, {"--title=x.mp3", "--x"}},
                   {"--rename=%t"},
                   0,
                   {{"--x.mp3", "--x"}, {"-new name.mp3", "-new name"}},
                   ""},
        // A failed file keeps its name, and the name it holds stays taken.
        RenameCase{"a_failed_file_is_left_out",
                   {{"x - solo.mp3", "T"}, {"solo.mp3", "S"}},
                   {"--rename=%t", "--tags-from-name=%a - %t"},
                   1,
                   {{"solo.mp3", "S"}, {"x - solo.mp3", "T"}},
                   "x - solo.mp3 : renommer en « solo.mp3 » : le nom « solo.mp3 » est déjà pris"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Cli, RenameBuildsTheNameFromTheTagsTextInItsCodePage)
{
    file("ru.mp3", kAudio + tagBytes("\xcf\xf0\xe8\xe2\xe5\xf2"));
    const ProgramRun run = cli({"set", "--code-page=1251", "--rename=%t", "ru.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Привет.mp3"});
}

TEST_F(Cli, DryRunTellsEachFieldAndEachNewName)
{
    file("01 - Artiste - Titre.mp3");
    setModificationTimeOf(dir.file("01 - Artiste - Titre.mp3"), pastTime());
    const ProgramRun run =
        cli({"set", "--dry-run", "--tags-from-name=%n - %a - %t", "--rename=%t (%a)", "01 - Artiste - Titre.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "01 - Artiste - Titre.mp3\n"
                       "  titre : « Old » → « Titre »\n"
                       "  artiste : « Artist » → « Artiste »\n"
                       "  piste : (vide) → « 1 »\n"
                       "  nom : « 01 - Artiste - Titre.mp3 » → « Titre (Artiste).mp3 »\n");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"01 - Artiste - Titre.mp3"});
    EXPECT_EQ(readFile(dir.file("01 - Artiste - Titre.mp3")), kStart);
    EXPECT_EQ(modificationTimeOf(dir.file("01 - Artiste - Titre.mp3")), pastTime());
}

TEST_F(Cli, NamesAndTagsTogetherWriteThenMove)
{
    file("03 - Artiste - Titre.mp3");
    const ProgramRun run =
        cli({"set", "--tags-from-name=%n - %a - %t", "--album=Disque", "--rename=%b - %n - %t", "03 - Artiste - Titre.mp3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Disque - 03 - Titre.mp3"});
    EXPECT_EQ(tagOf(readFile(dir.file("Disque - 03 - Titre.mp3"))),
              startWith({{TagField::Artist, "Artiste"}, {TagField::Title, "Titre"}, {TagField::Album, "Disque"}}, 3));
}

TEST_F(Cli, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Utilisation : tagueur-cli show", 0), 0u) << help.out;
    for (const char* option : {"--dry-run", "--tags-from-name=MODÈLE", "--rename=MODÈLE"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProgramRun version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tagueur-cli ", 0), 0u) << version.out;
    const ProgramRun nothing = cli({});
    EXPECT_EQ(nothing.status, 2);
    EXPECT_NE(nothing.err.find("Commande manquante"), std::string::npos) << nothing.err;
}

// A file past 2 GiB, sparse: offsets that a 32-bit size would lose.
TEST_F(Cli, AFileOfTwoGibibytes)
{
    const std::string path = file("large.mp3", kAudio);
    fs::resize_file(path, (std::uintmax_t{2} << 30) + 4096);
    {
        const ProgramRun run = cli({"set", "--title=Large", "large.mp3"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(fs::file_size(path), (std::uintmax_t{2} << 30) + 4096 + 128);
    const ProgramRun shown = cli({"show", "--format=tsv", "large.mp3"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("large.mp3\tLarge\t"), std::string::npos) << shown.out;
    const ProgramRun removed = cli({"set", "--remove", "large.mp3"});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(fs::file_size(path), (std::uintmax_t{2} << 30) + 4096);
}

} // namespace
