// SPDX-License-Identifier: GPL-3.0-or-later
// The row of one file, read in one open, or the error that stopped it.
#include "batch_fixture.h"
#include "file_layer.h"
#include "io_error.h"
#include "tags_look.h"

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include "unprivileged_child.h"
#endif

namespace {

const std::string kId3v2Header("ID3\x03\x00\x00\x00\x00\x00\x00", 10);

struct RowCase {
    const char* name;
    std::function<std::string(const TempDir&)> make; // the file's path
    std::optional<int> error;
    std::string title;
    std::uint8_t track = 0;
    bool endsWithTag = false;
    bool startsWithId3v2 = false;
};

std::string madeFile(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    writeFile(dir.file(name), bytes);
    return dir.file(name);
}

#ifdef _WIN32
std::string nonUtf8Name() { return "\xc3\xa9t\xc3\xa9.mp3"; } // Windows names are UTF-16: UTF-8 here
#else
std::string nonUtf8Name() { return "\xe9t\xe9.mp3"; }
#endif

class FolderRowRead : public ::testing::TestWithParam<RowCase> {
protected:
    TempDir dir;
};

TEST_P(FolderRowRead, ReadsTheTagInOneOpenOrSaysWhyNot)
{
    const RowCase& c = GetParam();
    const std::string path = c.make(dir);
    const std::uint64_t opensBefore = BinaryFile::openCount();
    const FolderRow row = readFolderRow(path);
    EXPECT_EQ(BinaryFile::openCount() - opensBefore, 1u);
    EXPECT_EQ(row.path, path);
    EXPECT_EQ(row.error, c.error);
    EXPECT_EQ(row.content.texts[TagField::Title], c.title);
    EXPECT_EQ(row.content.track, c.track);
    EXPECT_EQ(row.endsWithTag, c.endsWithTag);
    EXPECT_EQ(row.startsWithId3v2, c.startsWithId3v2);
    EXPECT_FALSE(row.id3v2LookedAt);
    if (!c.error) {
        // What the check before a write compares: the file as it is now.
        EXPECT_EQ(row.seen.end, takeSnapshot(path));
    }
}

// The look that show makes reads what the row reads, in one open too.
TEST_P(FolderRowRead, LooksAtTheTagsAsTheRowReadsThem)
{
    const RowCase& c = GetParam();
    const std::string path = c.make(dir);
    const std::uint64_t opensBefore = BinaryFile::openCount();
    try {
        const TagsLook look = lookAtTags(path);
        EXPECT_EQ(BinaryFile::openCount() - opensBefore, 1u);
        EXPECT_FALSE(c.error);
        EXPECT_EQ(look.tag.has_value(), c.endsWithTag);
        EXPECT_EQ(look.tag ? look.tag->texts[TagField::Title] : "", c.title);
        EXPECT_EQ(look.tag ? look.tag->track : 0, c.track);
        EXPECT_EQ(look.startsWithId3v2, c.startsWithId3v2);
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FolderRowRead,
    ::testing::Values(
        RowCase{"Tagged", [](const TempDir& d) { return madeFile(d, "a.mp3", kAudio + tagBytes("Titre")); },
                std::nullopt, "Titre", 0, true},
        RowCase{"WithTrack",
                [](const TempDir& d) { return madeFile(d, "a.mp3", kAudio + withTrack(tagBytes("Piste"), 7)); },
                std::nullopt, "Piste", 7, true},
        RowCase{"Untagged", [](const TempDir& d) { return madeFile(d, "a.mp3", kAudio); }, std::nullopt, "", 0, false},
        // As the main window shows it: up to the first line break.
        RowCase{"TwoLineTitle", [](const TempDir& d) { return madeFile(d, "a.mp3", kAudio + tagBytes("Un\nDeux")); },
                std::nullopt, "Un", 0, true},
        RowCase{"StartsWithId3v2",
                [](const TempDir& d) { return madeFile(d, "a.mp3", kId3v2Header + kAudio + tagBytes("Deux")); },
                std::nullopt, "Deux", 0, true, true},
        RowCase{"Short", [](const TempDir& d) { return madeFile(d, "a.mp3", std::string(100, 'x')); },
                io_code::NegativeSeek, ""},
        RowCase{"Vanished", [](const TempDir& d) { return d.file("gone.mp3"); }, io_code::FileNotFound, ""},
        // A name in another encoding than UTF-8, as an old disc's files
        // have (Linux): the name's bytes are the path's.
        RowCase{"NonUtf8Name",
                [](const TempDir& d) { return madeFile(d, nonUtf8Name(), kAudio + tagBytes("Latin")); },
                std::nullopt, "Latin", 0, true},
        RowCase{"Folder",
                [](const TempDir& d) {
                    std::filesystem::create_directory(pathOf(d.file("dir.mp3")));
                    return d.file("dir.mp3");
                },
                io_code::AccessDenied, ""}),
    [](const auto& test) { return std::string(test.param.name); });

#ifndef _WIN32
// Music on a read-only share reads as any other.
TEST(FolderRowReadOnly, ReadsFine)
{
    TempDir dir;
    const std::string path = madeFile(dir, "a.mp3", kAudio + tagBytes("Lu"));
    namespace fs = std::filesystem;
    fs::permissions(pathOf(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::all);
    EXPECT_TRUE(asUnprivilegedUser([&] {
        const FolderRow row = readFolderRow(path);
        return !row.error && row.content.texts[TagField::Title] == "Lu";
    }));
}
#endif

} // namespace
