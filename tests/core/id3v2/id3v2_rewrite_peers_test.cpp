// SPDX-License-Identifier: GPL-3.0-or-later
// Tags that the host's taggers made, every text rewritten, then read back
// by mutagen, eyeD3 and TagLib: each sees the new texts and the version it
// had, and every frame not changed is the same, the pictures too.
#include "id3v2_frames.h"
#include "id3v2_rewrite.h"
#include "made_files.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace {

using T = Id3v2Text;

// READER.FIELD to its value, as tests/id3v2/read_id3v2_peers prints them.
std::map<std::string, std::string> peersRead(const std::string& path)
{
    const std::string command = std::string(TAGUEUR_READ_ID3V2_PEERS) + " '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << out;
    std::map<std::string, std::string> values;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

std::uint64_t tagLength(const std::string& file)
{
    Id3v2HeaderBytes header{};
    std::copy_n(file.begin(), header.size(), header.begin());
    return id3v2TagLength(header);
}

// A comment whose description holds a character: one that players do not
// show, which no change touches.
bool described(Id3v2TagBody& body, const Id3v2FrameEntry& frame)
{
    const std::string start = body.read(frame.dataOffset(), 8);
    if (start.size() < 5)
        return false;
    if (start[0] == '\0' || start[0] == '\3')
        return start[4] != '\0';
    const std::string_view description = std::string_view(start).substr(4);
    const auto startsWith = [&](const char* bytes, std::size_t n) { return description.substr(0, n) == std::string_view(bytes, n); };
    return !startsWith("\0\0", 2) && !startsWith("\xFF\xFE\0\0", 4) && !startsWith("\xFE\xFF\0\0", 4);
}

// The bytes of every frame that no change touches, in order.
std::vector<std::string> framesNotChanged(const std::string& tag)
{
    static const std::set<std::string> changed = {"TIT2", "TPE1", "TALB", "TDRC", "TYER", "COMM", "TCON", "TRCK"};
    Id3v2BytesSource source(tag);
    std::optional<Id3v2TagBody> body = Id3v2TagBody::of(source);
    const std::optional<Id3v2Walk> walk = walkId3v2Frames(*body);
    std::vector<std::string> frames;
    for (const Id3v2FrameEntry& frame : walk->frames)
        if (!changed.count(frame.id) || (frame.id == "COMM" && described(*body, frame)))
            frames.push_back(body->read(frame.offset, frame.headerSize + frame.size));
    return frames;
}

class Id3v2RewritePeers : public testing::Test {
protected:
    void SetUp() override
    {
        if (madeFilesFolder().empty())
            GTEST_SKIP() << "TAGUEUR_ID3V2_FILES names no folder of files made by make_id3v2_files";
    }
};

TEST_F(Id3v2RewritePeers, EveryTextReadBackByEachReader)
{
    const std::array<std::string, kId3v2TextCount> texts = {"Łódź ∞ nouveau", "Ägypten Ω", "Ελλάδα 2", "2024",
                                                            "Un commentaire", "Synthwave", "5"};
    Id3v2Changes changes;
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        changes.byText[i] = texts[i];
    const struct {
        const char* file;
        const char* track;   // as written: the old total kept
        const char* total;   // as eyeD3 gives it
        const char* language;
    } cases[] = {
        {"v24_utf8.mp3", "5/12", "5/12", "fra"},   {"v23_utf16.mp3", "5", "5", "eng"},
        {"v24_utf16be.mp3", "5/20", "5/20", "eng"}, {"eyed3_v23.mp3", "5/09", "5/9", "fra"},
        {"v23_latin1.mp3", "5", "5", "fra"},        {"v23_windows_latin1.mp3", "5", "5", "fra"},
        {"v23_every_mark.mp3", "5", "5", "eng"},    {"v24_picture.mp3", "5", "5", "fra"},
        {"v24_extended.mp3", "5", "5", "fra"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string old = readFile(madeFile(c.file));
        const Id3v2Rewrite rewrite = rewriteId3v2Tag(old, changes);
        ASSERT_FALSE(rewrite.refusal) << static_cast<int>(*rewrite.refusal);
        const std::string oldTag = old.substr(0, tagLength(old));
        EXPECT_EQ(framesNotChanged(rewrite.tag), framesNotChanged(oldTag));
        const std::string path = dir.file(c.file);
        writeFile(path, rewrite.tag + old.substr(oldTag.size()));

        const std::string version = std::string("2.") + static_cast<char>('0' + old[3]);
        std::map<std::string, std::string> read = peersRead(path);
        for (const char* reader : {"mutagen", "eyed3"}) {
            SCOPED_TRACE(reader);
            const auto field = [&](const char* name) { return read[std::string(reader) + "." + name]; };
            EXPECT_EQ(field("version"), version);
            EXPECT_EQ(field("title"), texts[0]);
            EXPECT_EQ(field("artist"), texts[1]);
            EXPECT_EQ(field("album"), texts[2]);
            EXPECT_EQ(field("year"), texts[3]);
            EXPECT_EQ(field("comment"), texts[4]);
            EXPECT_EQ(field("genre"), texts[5]);
            EXPECT_EQ(field("track"), std::string(reader) == "eyed3" ? c.total : c.track);
        }
        EXPECT_EQ(read["mutagen.language"], c.language);
        // The pictures' data, as each reader finds it, is what it was.
        const std::map<std::string, std::string> before = peersRead(madeFile(c.file));
        for (const char* picture : {"mutagen.picture", "eyed3.picture"})
            EXPECT_EQ(read[picture], before.count(picture) ? before.at(picture) : "");

        TagLib::MPEG::File file(path.c_str(), false);
        TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->header()->majorVersion(), static_cast<unsigned>(old[3]));
        EXPECT_EQ(tag->title().to8Bit(true), texts[0]);
        EXPECT_EQ(tag->artist().to8Bit(true), texts[1]);
        EXPECT_EQ(tag->album().to8Bit(true), texts[2]);
        EXPECT_EQ(tag->year(), 2024u);
        EXPECT_EQ(tag->comment().to8Bit(true), texts[4]);
        EXPECT_EQ(tag->genre().to8Bit(true), texts[5]);
        EXPECT_EQ(tag->track(), 5u);
    }
}

// TagLib 1.13 reads these otherwise than our walk: it misreads version
// 2.3's extended header, and drops the last frame before a footer. They
// are left as they are.
TEST_F(Id3v2RewritePeers, TagsThatTagLibReadsOtherwiseAreRefused)
{
    Id3v2Changes changes;
    changes[T::Title] = "Nouveau";
    for (const char* file : {"v23_extended.mp3", "v24_footer.mp3"}) {
        SCOPED_TRACE(file);
        const Id3v2Rewrite rewrite = rewriteId3v2Tag(readFile(madeFile(file)), changes);
        EXPECT_EQ(rewrite.refusal, Id3v2RewriteRefusal::FramesDisagree);
        EXPECT_TRUE(rewrite.tag.empty());
    }
}

} // namespace
