#include "tag_record.h"

#include "int_conversion.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kSignature[3] = {'T', 'A', 'G'};
constexpr std::size_t kTrackCommentWidth = 28;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// A text ends at a NUL it may hold, as an edit box's text does, so that no
// zero byte gets into a text field.
void FillField(char* field, std::size_t width, const std::string& text)
{
    const std::size_t length = std::min(text.find('\0'), text.size());
    for (std::size_t i = 0; i < width; ++i)
        field[i] = i < length ? text[i] : ' ';
}

} // namespace

bool IsTag(const TTagID3v1& record)
{
    return std::memcmp(record.Signature, kSignature, sizeof kSignature) == 0;
}

std::string ReadFieldText(const char* field, std::size_t width)
{
    const char* end = std::find(field, field + width, '\0');
    const char* first = std::find_if_not(field, end, IsBlank);
    while (end != first && IsBlank(end[-1]))
        --end;
    return std::string(first, end);
}

std::string GenreText(std::uint8_t genre) { return std::to_string(genre); }

TagTexts ReadTagTexts(const TTagID3v1& r)
{
    return {ReadFieldText(r.Titre, sizeof r.Titre),
            ReadFieldText(r.Artiste, sizeof r.Artiste),
            ReadFieldText(r.Album, sizeof r.Album),
            ReadFieldText(r.Annee, sizeof r.Annee),
            ReadFieldText(r.Commentaire, sizeof r.Commentaire),
            GenreText(r.Genre)};
}

std::uint8_t TrackNumber(const TTagID3v1& r)
{
    return r.Commentaire[28] == '\0' ? static_cast<std::uint8_t>(r.Commentaire[29]) : 0;
}

TTagID3v1 BuildTag(const TagTexts& t, std::uint8_t track)
{
    TTagID3v1 r{};
    std::memcpy(r.Signature, kSignature, sizeof kSignature);
    FillField(r.Titre, sizeof r.Titre, t.titre);
    FillField(r.Artiste, sizeof r.Artiste, t.artiste);
    FillField(r.Album, sizeof r.Album, t.album);
    FillField(r.Annee, sizeof r.Annee, t.annee);
    if (track != 0 && t.commentaire.size() <= kTrackCommentWidth) {
        FillField(r.Commentaire, kTrackCommentWidth, t.commentaire);
        r.Commentaire[28] = '\0';
        r.Commentaire[29] = static_cast<char>(track);
    } else {
        FillField(r.Commentaire, sizeof r.Commentaire, t.commentaire);
    }
    if (!t.genre.empty())
        r.Genre = static_cast<std::uint8_t>(StrToInt(t.genre) & 0xFF);
    return r;
}
