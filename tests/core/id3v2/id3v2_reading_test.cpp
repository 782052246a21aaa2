// SPDX-License-Identifier: GPL-3.0-or-later
// The seven texts taken from tags that hold a picture far larger than any
// text, wherever it stands, or frames whose sizes lie: only the frames'
// headers and the seven frames are read, whatever the rest holds.
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "id3v2_synchronised_reader.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// A tag of pieces, some of them runs of a pattern that are never held in
// memory, as a picture of hundreds of megabytes would be; it counts what the
// reading asks of it.
class LargeSource : public Id3v2Source {
public:
    struct Piece {
        std::string bytes;
        std::uint64_t runLength = 0; // bytes repeated up to this length, when set
    };
    explicit LargeSource(std::vector<Piece> pieces) : pieces_(std::move(pieces))
    {
        for (Piece& p : pieces_) {
            size_ += p.runLength ? p.runLength : p.bytes.size();
            // Long enough to be copied a block at a time.
            if (p.runLength)
                while (p.bytes.size() < 4096)
                    p.bytes += p.bytes;
        }
    }

    std::uint64_t size() override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override
    {
        std::string out;
        std::uint64_t start = 0;
        for (const Piece& p : pieces_) {
            const std::uint64_t end = start + (p.runLength ? p.runLength : p.bytes.size());
            for (std::uint64_t at = offset + out.size(); out.size() < length && at >= start && at < end;
                 at = offset + out.size()) {
                const auto from = static_cast<std::size_t>((at - start) % p.bytes.size());
                out.append(p.bytes, from, static_cast<std::size_t>(std::min<std::uint64_t>(
                                              {p.bytes.size() - from, length - out.size(), end - at})));
            }
            start = end;
        }
        bytesRead += out.size();
        longestRead = std::max(longestRead, out.size());
        return out;
    }

    std::uint64_t bytesRead = 0;
    std::size_t longestRead = 0;

private:
    std::vector<Piece> pieces_;
    std::uint64_t size_ = 0;
};

// A frame header of that version claiming size bytes, its data not with it.
std::string frameHeader(int version, const std::string& id, std::uint32_t size)
{
    return id3v2Frame(version, id, "").substr(0, version == 2 ? 3 : 4) +
           (version == 2 ? bigEndian(size, 3) : version == 4 ? syncsafe(size) : bigEndian(size)) +
           (version == 2 ? "" : std::string(2, '\0'));
}

std::string tagHeader(int version, std::uint32_t size, unsigned char flags = 0)
{
    return id3v2TagOf(version, "", flags).substr(0, 6) + syncsafe(size);
}

constexpr std::uint32_t kPicture = 200 * 1024 * 1024;
// Version 2.2's sizes have three bytes.
std::uint32_t largestPicture(int version) { return version == 2 ? 0xFFFFFF : kPicture; }
using T = Id3v2Text;

struct Texts {
    const char* title;
    const char* artist;
    const char* track;
};

void expectTexts(const Id3v2Texts& read, const Texts& texts)
{
    const std::pair<T, const char*> expected[] = {{T::Title, texts.title}, {T::Artist, texts.artist}, {T::Track, texts.track}};
    for (const auto& [text, utf8] : expected) {
        SCOPED_TRACE(static_cast<int>(text));
        ASSERT_EQ(read[text].has_value(), utf8 != nullptr);
        if (utf8) {
            EXPECT_EQ(read[text]->utf8, utf8);
        }
    }
}

TEST(Id3v2Reading, APictureIsSkippedWhereverItStands)
{
    const std::string jpeg("\xFF\xD8\xFF\xE0", 4);
    for (const int version : {2, 3, 4}) {
        const char* picture = version == 2 ? "PIC" : "APIC";
        const std::string title = id3v2Frame(version, version == 2 ? "TT2" : "TIT2", latin1Text("Titre"));
        const std::string artist = id3v2Frame(version, version == 2 ? "TP1" : "TPE1", latin1Text("Artiste"));
        const std::string track = id3v2Frame(version, version == 2 ? "TRK" : "TRCK", latin1Text("3/12"));
        const std::uint32_t bytes = largestPicture(version);
        const std::string header = frameHeader(version, picture, bytes);
        const auto size = static_cast<std::uint32_t>(title.size() + artist.size() + track.size() + header.size()) + bytes;
        const struct {
            const char* name;
            std::vector<LargeSource::Piece> pieces;
        } cases[] = {
            {"before the texts", {{tagHeader(version, size) + header}, {jpeg, bytes}, {title + artist + track}}},
            {"among them", {{tagHeader(version, size) + title + header}, {jpeg, bytes}, {artist + track}}},
            {"after them", {{tagHeader(version, size) + title + artist + track + header}, {jpeg, bytes},
                            {std::string(1000, '\x55')}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "version 2." << version << ", " << c.name);
            LargeSource source(c.pieces);
            expectTexts(readId3v2Texts(source), {"Titre", "Artiste", "3/12"});
            EXPECT_LT(source.bytesRead, 16u * 1024);
        }
    }
}

// Sizes that no tagger writes are not read, nor allocated.
TEST(Id3v2Reading, SizesPastTheEndAreNotRead)
{
    const std::string title = id3v2Frame(4, "TIT2", latin1Text("Titre"));
    const std::string run(1, 'x');
    const struct {
        const char* name;
        std::vector<LargeSource::Piece> pieces;
        Texts texts;
        Id3v2Unreadable artist;
    } cases[] = {
        {"a picture claiming more than the tag and the file", {{tagHeader(4, 0x0FFFFFFF) + title + frameHeader(4, "APIC", 0x0FFFFFFF)},
                                                               {run, 5000}},
         {"Titre", nullptr, nullptr}, Id3v2Unreadable::RestOfTag},
        {"a text larger than any field needs", {{tagHeader(4, kPicture + 100) + title + frameHeader(4, "TPE1", kPicture)}, {run, kPicture}},
         {"Titre", nullptr, nullptr}, Id3v2Unreadable::TooLarge},
        {"a text claiming more than the tag holds", {{tagHeader(4, 100) + title + frameHeader(4, "TPE1", 0x0FFFFFFF)}, {run, 5000}},
         {"Titre", nullptr, nullptr}, Id3v2Unreadable::CutShort},
        {"an unsynchronised tag claiming more than the file", {{tagHeader(3, 0x0FFFFFFF, 0x80) +
                                                                unsynchronised(id3v2Frame(3, "TIT2", latin1Text("Titre")))}},
         {"Titre", nullptr, nullptr}, Id3v2Unreadable::RestOfTag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LargeSource source(c.pieces);
        const Id3v2Texts texts = readId3v2Texts(source);
        expectTexts(texts, c.texts);
        EXPECT_EQ(texts.unreadable[static_cast<std::size_t>(T::Artist)], c.artist);
        EXPECT_LT(source.bytesRead, 16u * 1024);
    }
}

// A version 2.2 or 2.3 tag unsynchronised as a whole has to be read through
// to find its frames: a block at a time, so that a picture larger than any
// copy the reading could keep costs no more memory than a small one.
TEST(Id3v2Reading, AnUnsynchronisedTagIsReadABlockAtATime)
{
    // Pictures with false syncs, each 0xFF followed by a zero that the
    // frame's size does not count, larger together than the 16 MB copy of
    // the tag that the reading once kept.
    const std::string stored = std::string("\xFF\x00\xE0", 3) + std::string(61, 'p');
    const std::uint32_t blocks = 10 * 1024 * 1024 / 63;
    for (const int version : {2, 3}) {
        SCOPED_TRACE(version);
        const std::string title = unsynchronised(id3v2Frame(version, version == 2 ? "TT2" : "TIT2", latin1Text("\xFF\xFF \xFF")));
        const std::string header = unsynchronised(frameHeader(version, version == 2 ? "PIC" : "APIC", 63 * blocks));
        const std::string rest = unsynchronised(id3v2Frame(version, version == 2 ? "TP1" : "TPE1", latin1Text("Artiste")) +
                                                id3v2Frame(version, version == 2 ? "TRK" : "TRCK", latin1Text("7")));
        const auto size = static_cast<std::uint32_t>(title.size() + 2 * (header.size() + 64 * blocks) + rest.size());
        LargeSource source({{tagHeader(version, size, 0x80) + title + header},
                            {stored, 64 * blocks},
                            {header},
                            {stored, 64 * blocks},
                            {rest}});
        expectTexts(readId3v2Texts(source), {"\u00FF\u00FF \u00FF", "Artiste", "7"});
        EXPECT_LE(source.longestRead, Id3v2SynchronisedReader::kBlockSize);
    }
}

// The file's own reads, over a picture that the file does not hold on disk.
TEST(Id3v2Reading, AFileWithAPictureLargerThanAnyText)
{
    TempDir dir;
    const std::string path = dir.file("picture.mp3");
    const std::string title = id3v2Frame(3, "TIT2", latin1Text("Titre"));
    const std::string rest = id3v2Frame(3, "TPE1", latin1Text("Artiste")) + id3v2Frame(3, "TRCK", latin1Text("1"));
    const std::string before = tagHeader(3, static_cast<std::uint32_t>(title.size() + 10 + kPicture + rest.size())) +
                               title + frameHeader(3, "APIC", kPicture);
    writeFile(path, before);
    std::filesystem::resize_file(pathOf(path), before.size() + kPicture);
    std::ofstream(pathOf(path), std::ios::binary | std::ios::app) << rest << std::string(1000, '\x55');
    expectTexts(readId3v2Texts(path), {"Titre", "Artiste", "1"});
}

} // namespace
