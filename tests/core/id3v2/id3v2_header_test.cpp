// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_header.h"
#include "io_error.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

TEST(Id3v2Header, RecognisedByItsFirstTenBytes)
{
    const struct { const char* name; std::string bytes; bool header; } cases[] = {
        {"version 2", std::string("ID3\x02\x00\x00\x00\x00\x10\x00", 10), true},
        {"version 3", std::string("ID3\x03\x00\x40\x00\x01\x7F\x7F", 10), true},
        {"version 4", std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10), true},
        {"version 1", std::string("ID3\x01\x00\x00\x00\x00\x10\x00", 10), false},
        {"version 5", std::string("ID3\x05\x00\x00\x00\x00\x10\x00", 10), false},
        {"revision 255", std::string("ID3\x03\xFF\x00\x00\x00\x10\x00", 10), false},
        {"a size byte with its high bit", std::string("ID3\x03\x00\x00\x00\x80\x10\x00", 10), false},
        {"small letters", std::string("id3\x03\x00\x00\x00\x00\x10\x00", 10), false},
        {"an MPEG frame", std::string("\xFF\xFB\x90\x64\x00\x00\x00\x00\x00\x00", 10), false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        Id3v2HeaderBytes bytes{};
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin());
        EXPECT_EQ(isId3v2Header(bytes), c.header) << c.name;
        const std::string path = dir.file("a.mp3");
        writeFile(path, c.bytes + std::string(300, '\x55'));
        EXPECT_EQ(startsWithId3v2Tag(path), c.header) << c.name;
        EXPECT_EQ(readFile(path), c.bytes + std::string(300, '\x55'));
    }
}

TEST(Id3v2Header, AShortFileHasNone)
{
    TempDir dir;
    const std::string path = dir.file("short.mp3");
    writeFile(path, "ID3\x03\x00\x00\x00\x00\x10");
    EXPECT_FALSE(startsWithId3v2Tag(path));
    EXPECT_THROW(startsWithId3v2Tag(dir.file("missing.mp3")), IoError);
}

} // namespace
