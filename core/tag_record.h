// The 128-byte ID3v1 record at the end of an MP3 file, and the rules that
// turn its fields into the texts shown to the user and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct TTagID3v1 {
    char Signature[3];
    char Titre[30];
    char Artiste[30];
    char Album[30];
    char Annee[4];
    char Commentaire[30];
    std::uint8_t Genre;
};
static_assert(sizeof(TTagID3v1) == 128, "an ID3v1 tag is exactly 128 bytes");
static_assert(offsetof(TTagID3v1, Titre) == 3 && offsetof(TTagID3v1, Artiste) == 33 &&
              offsetof(TTagID3v1, Album) == 63 && offsetof(TTagID3v1, Annee) == 93 &&
              offsetof(TTagID3v1, Commentaire) == 97 && offsetof(TTagID3v1, Genre) == 127,
              "the fields stand where the file format puts them");

// The six texts of a tag, as cp1252 bytes.
struct TagTexts {
    std::string titre, artiste, album, annee, commentaire, genre;
    bool operator==(const TagTexts&) const = default;
};

bool IsTag(const TTagID3v1& record);

// Up to the first zero byte, then without bytes <= 32 at either end.
std::string ReadFieldText(const char* field, std::size_t width);
std::string GenreText(std::uint8_t genre);
TagTexts ReadTagTexts(const TTagID3v1& record);

// ID3v1.1 keeps a track number in the last comment byte behind a zero byte;
// 0 when the record holds none.
std::uint8_t TrackNumber(const TTagID3v1& record);

// Builds a record from the texts; throws EConvertError for a genre text that
// is no whole number. A non-zero track is kept when the comment leaves room.
TTagID3v1 BuildTag(const TagTexts& texts, std::uint8_t track = 0);
