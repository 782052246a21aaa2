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
    const ProgramRun run = cli({"set", "--title=New", "a.mp3", "missing.mp3", "folder", "c.mp3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tagueur-cli : missing.mp3 : "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("tagueur-cli : folder : c'est un dossier"), std::string::npos) << run.err;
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

TEST_F(Cli, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Utilisation : tagueur-cli show", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--dry-run"), std::string::npos);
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
