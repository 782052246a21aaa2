// SPDX-License-Identifier: GPL-3.0-or-later
// tag: the ID3v1 tag, its record, fields, genres and track, read and written in a file.
// The 128-byte ID3v1 record at the end of an MP3 file, and the rules that
// turn its fields into the texts shown to the user and back.
#pragma once

#include "tag_fields.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct TagRecord {
    char signature[3];
    char title[30];
    char artist[30];
    char album[30];
    char year[4];
    char comment[30];
    std::uint8_t genre;
};
static_assert(sizeof(TagRecord) == 128, "an ID3v1 tag is exactly 128 bytes");
static_assert(offsetof(TagRecord, title) == 3 && offsetof(TagRecord, artist) == 33 &&
              offsetof(TagRecord, album) == 63 && offsetof(TagRecord, year) == 93 &&
              offsetof(TagRecord, comment) == 97 && offsetof(TagRecord, genre) == 127,
              "the fields stand where the file format puts them");
static_assert(sizeof(TagRecord::comment) == kCommentWidth);


// The bytes that a text field's ID3v1 form holds; commentWidth is 28 beside
// a track, else 30. The genre's text has none: its number is one byte.
std::size_t fieldWidth(TagField field, std::size_t commentWidth);

// The genre byte of a tag that names no genre.
inline constexpr std::uint8_t kNoGenre = 255;

bool isTag(const TagRecord& record);

// Up to the first zero byte, then without bytes <= 32 at either end.
std::string readFieldText(const char* field, std::size_t width);
std::string genreText(std::uint8_t genre);
TagTexts readTagTexts(const TagRecord& record);

// ID3v1.1 keeps a track number in the last comment byte behind a zero byte;
// 0 when the record holds none.
std::uint8_t trackNumber(const TagRecord& record);
TagContent readTagContent(const TagRecord& record);

// A track and a comment longer than the 28 bytes left beside it: one of them
// would be lost, which the caller settles first.
bool trackAndCommentConflict(const std::string& comment, std::uint8_t track);

// Builds a record from the texts; throws ConvertError for a genre text that
// is no whole number, and writes kNoGenre for an empty one. A non-zero track
// makes an ID3v1.1 tag; with a comment too long for it, std::invalid_argument.
TagRecord buildTag(const TagTexts& texts, std::uint8_t track = 0);
TagRecord buildTag(const TagContent& content);
