// SPDX-License-Identifier: GPL-3.0-or-later
// The new ID3v2 tag put into the file: in place when it has the old one's
// length, else through a new file renamed over the old one; the audio and
// the picture the same after, and a file changed behind the write left as
// it is.
#include "file_times.h"
#include "id3v2_bytes.h"
#include "id3v2_writing.h"
#include "rewritten_tag.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {


std::string audioBytes()
{
    std::string audio;
    for (int i = 0; i < 3000; ++i)
        audio += static_cast<char>((i * 7919) % 251);
    return audio;
}

class Id3v2Writing : public testing::Test {
protected:
    Id3v2Writing()
    {
        const std::string picture = id3v2Frame(4, "APIC", std::string("\0image/png\0\x03\0", 13) + std::string(2000, '\x89'));
        oldTag = id3v2TagOf(4, id3v2Frame(4, "TIT2", utf8Text("Title")) + picture + std::string(200, '\0'));
        writeFile(mp3, oldTag + audio);
    }

    std::string newTag(const std::string& title) const { return rewrittenTag(oldTag, Id3v2Text::Title, title); }

    TempDir dir;
    const std::string mp3 = dir.file("song.mp3");
    const std::string audio = audioBytes();
    std::string oldTag;
};

// Within the padding the audio stays where it is; past it the file is made
// anew; either way with the date kept when asked.
TEST_F(Id3v2Writing, InPlaceWhenItFitsElseANewFile)
{
    const struct {
        const char* name;
        std::string title;
        Id3v2WriteOutcome placement;
        ModificationTime time;
    } cases[] = {
        {"fits", "A longer title", Id3v2WriteOutcome::InPlace, ModificationTime::Update},
        {"fits, date kept", "Another", Id3v2WriteOutcome::InPlace, ModificationTime::Keep},
        {"grows", std::string(500, 'g'), Id3v2WriteOutcome::NewFile, ModificationTime::Update},
        {"grows, date kept", std::string(500, 'k'), Id3v2WriteOutcome::NewFile, ModificationTime::Keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(mp3, oldTag + audio);
        setModificationTimeOf(mp3, pastTime());
        const std::string tag = newTag(c.title);
        ASSERT_FALSE(tag.empty());
        EXPECT_EQ(writeId3v2Tag(mp3, oldTag, tag, c.time), c.placement);
        EXPECT_EQ(readFile(mp3), tag + audio);
        EXPECT_EQ(modificationTimeOf(mp3) == pastTime(), c.time == ModificationTime::Keep);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.mp3"});
    }
}

// Another program retagged the file since it was read: nothing is written.
TEST_F(Id3v2Writing, AFileChangedBehindTheWriteStaysAsItIs)
{
    std::string changed = oldTag;
    changed[20] = 'X';
    writeFile(mp3, changed + audio);
    for (const std::string& tag : {newTag("Fits"), newTag(std::string(500, 'g'))}) {
        EXPECT_EQ(writeId3v2Tag(mp3, oldTag, tag), Id3v2WriteOutcome::FileChanged);
        EXPECT_EQ(readFile(mp3), changed + audio);
    }
    writeFile(mp3, oldTag.substr(0, 50));
    EXPECT_EQ(writeId3v2Tag(mp3, oldTag, newTag("Fits")), Id3v2WriteOutcome::FileChanged);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.mp3"});
}

} // namespace
