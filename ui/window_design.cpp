// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_design.h"

namespace design {

namespace {

// Builds a font for listFont() and panelTitleFont(). Qt tries the families in order, so the later
// names are fallbacks. Adding 0.5 before the truncating cast rounds a positive size to the nearest
// pixel: 11 at scale 1.5 gives 16.5, then 17. The scale must leave at least one pixel, as Qt
// rejects a pixel size of zero or less.
QFont fontOf(const QStringList& families, int pixelSize, double scale, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(pixelSize * scale + 0.5));
    font.setBold(bold);
    return font;
}

// The hints keep their spellings: "lListe des genres" and "Mises à jours"
// are the program's own.
const Label kLabels[] = {
    {"fileNameLabel", {86, 25}, "", LabelStyle::Plain, "Cliquer pour choisir le titre"},
    {"fileNameCaption", {26, 25}, "Morceau :", LabelStyle::Bold, nullptr},
    {"folderCaption", {5, 7}, "Dossier : ", LabelStyle::Bold, nullptr},
    {"folderLabel", {57, 7}, "", LabelStyle::Plain, nullptr},
    {"genreNameLabel", {234, 333}, "", LabelStyle::Plain, nullptr},
    {"id3v2Notice", {8, 436}, "", LabelStyle::Plain, nullptr},
};

// The first string of a row is the key that the panel tables and both order tables repeat, so a
// rename has to be made in each of them. A null hint differs from the empty caption of the 18 x 18
// buttons.
const Button kButtons[] = {
    {"openButton", {531, 142, 75, 25}, "Ouvrir MP3", nullptr},
    {"writeButton", {531, 219, 75, 25}, "Ecrire Tag", nullptr},
    {"genreListButton", {180, 332, 18, 18}, "", "lListe des genres"},
    {"titleFromFileButton", {4, 23, 18, 18}, "", "Met le titre"},
    {"artistListButton", {180, 119, 18, 18}, "", "Liste des artistes"},
    {"yearListButton", {180, 225, 18, 18}, "", "Liste des années"},
    {"albumListButton", {180, 173, 18, 18}, "", "Liste des albums"},
    {"commentListButton", {180, 278, 18, 18}, "", "Liste des commentaires"},
    {"addArtistButton", {485, 109, 22, 18}, "A", "Ajoute cet artiste à la liste"},
    {"removeArtistButton", {485, 131, 22, 18}, "S", "Supprime l'artiste sélectionné dans la liste"},
    {"addAlbumButton", {485, 162, 22, 18}, "A", "Ajoute cet album à la liste"},
    {"removeAlbumButton", {485, 184, 22, 18}, "S", "Supprime l'album sélectionné de la liste"},
    {"addCommentButton", {484, 267, 22, 18}, "A", "Ajoute ce commentaire à la liste"},
    {"removeCommentButton", {484, 289, 22, 18}, "S", "Supprime le commentaire sélectionné de la liste"},
};

// The envelope's hint says "Ecrire": it writes a mail, not the tag.
const PictureButton kPictureButtons[] = {
    {"webPageButton", {240, 384}, Glyph::Globe, "Mises à jours"},
    {"mailButton", {351, 384}, Glyph::Envelope, "Ecrire"},
};

// Both start left of zero, at -8 and -7, and run 639 wide, so they end at x = 631 and 632.
const Line kLines[] = {
    {"topLine", {-8, 48, 639, 9}},
    {"bottomLine", {-7, 368, 639, 9}},
};

// The lengths 30 and 4 match the text fields of an ID3v1 tag; the genre is a single byte there, so
// three digits are enough. The flag is true for the two numeric fields. A row's last number lies 3
// to 8 below the top of its edit (62 and 70 for the title), so it can't be derived from the
// rectangle.
const Field kFields[] = {
    {TagField::Title, "titleEdit", {201, 62, 277, 22}, 30, false, "titleCaption", "Titre", 70},
    {TagField::Artist, "artistEdit", {201, 116, 277, 22}, 30, false, "artistCaption", "Artiste", 121},
    {TagField::Album, "albumEdit", {201, 169, 277, 22}, 30, false, "albumCaption", "Album", 174},
    {TagField::Year, "yearEdit", {201, 223, 42, 22}, 4, true, "yearCaption", "Année", 228},
    {TagField::Comment, "commentEdit", {201, 274, 277, 22}, 30, false, "commentCaption", "Commentaire", 282},
    {TagField::Genre, "genreEdit", {201, 330, 30, 22}, 3, true, "genreCaption", "Genre", 333},
};

// A year is picked by its text but a genre by its row number, so reordering the genre list changes
// what a pick means. Each list leaves one pixel free at the right and bottom of its panel: 1 + 55
// = 56 of 57 for the year.
const PickList kPickLists[] = {
    {{"yearPanel", {1, 56, 57, 330}, PanelColour::ActiveCaption, "Année", {9, 2}, "yearListButton", false, Qt::red},
     TagField::Year, Picked::ItemText, "yearList", {1, 16, 55, 313}, 60},
    {{"genrePanel", {7, 111, 169, 321}, PanelColour::Highlight, "Genre", {62, 1}, "genreListButton", false},
     TagField::Genre, Picked::RowNumber, "genreList", {1, 15, 167, 305}, 175},
};

// These panels overlap: artistPanel and commentPanel share x 402 to 557 and y 329 to 347, so their
// places in kStackingOrder matter.
const RememberedList kRememberedLists[] = {
    {{"artistPanel", {338, 329, 219, 40}, PanelColour::Highlight, "Artiste", {84, 1}, "artistListButton", true},
     TagField::Artist, "artistList", "Artiste.txt", "addArtistButton", "removeArtistButton"},
    {{"albumPanel", {274, 362, 219, 40}, PanelColour::Highlight, "Album", {90, 1}, "albumListButton", true},
     TagField::Album, "albumList", "Album.txt", "addAlbumButton", "removeAlbumButton"},
    {{"commentPanel", {402, 307, 219, 40}, PanelColour::Highlight, "Commentaire", {71, 1}, "commentListButton", true},
     TagField::Comment, "commentList", "Commentaire.txt", "addCommentButton", "removeCommentButton"},
};

// Names the widgets of the tables above, but of a panel and its list only the panel, since
// stacking holds among siblings.
const char* const kStackingOrder[] = {
    "titleCaption", "artistCaption", "albumCaption", "yearCaption", "commentCaption", "genreCaption",
    "fileNameLabel", "fileNameCaption", "folderCaption", "folderLabel", "genreNameLabel", "id3v2Notice",
    "topLine", "bottomLine", "webPageButton", "mailButton", "openButton", "writeButton",
    "titleEdit", "artistEdit", "albumEdit", "yearEdit", "commentEdit", "genreEdit",
    "genreListButton", "titleFromFileButton", "yearPanel", "artistPanel", "addArtistButton",
    "removeArtistButton", "genrePanel", "artistListButton", "yearListButton", "addAlbumButton",
    "removeAlbumButton", "addCommentButton", "removeCommentButton", "albumListButton", "commentListButton",
    "albumPanel", "commentPanel",
};

// Here the lists stand in for their panels, and captions, labels and lines are left out, as they
// take no typing.
const char* const kTabOrder[] = {
    "openButton", "writeButton", "titleEdit", "artistEdit", "albumEdit", "yearEdit", "commentEdit",
    "genreEdit", "yearList", "genreList", "genreListButton", "titleFromFileButton", "artistList",
    "addArtistButton", "removeArtistButton", "artistListButton", "yearListButton", "addAlbumButton",
    "removeAlbumButton", "addCommentButton", "removeCommentButton", "albumListButton", "commentListButton",
    "albumList", "commentList", "webPageButton", "mailButton",
};

} // namespace

// Sized in points, so it follows the screen's resolution and takes no scale, unlike the two
// pixel-sized fonts below.
QFont windowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

QFont listFont(double scale)
{
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, 11,
                  scale, false);
}

// Fixedsys is a bitmap font of 8 x 15 pixels a character; bold Liberation
// Mono at 13 pixels comes close.
QFont panelTitleFont(double scale)
{
    return fontOf({QStringLiteral("Fixedsys"), QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")}, 13,
                  scale, true);
}

// The spans view the static tables without copying, so they stay valid while the program runs.
// Their length comes from the array, so a new row needs no count changed.
std::span<const Label> labels() { return kLabels; }
std::span<const Button> buttons() { return kButtons; }
std::span<const PictureButton> pictureButtons() { return kPictureButtons; }
std::span<const Line> lines() { return kLines; }
std::span<const Field> fields() { return kFields; }
std::span<const PickList> pickLists() { return kPickLists; }
std::span<const RememberedList> rememberedLists() { return kRememberedLists; }
// Returns a new list in table order: Artiste.txt, Album.txt, Commentaire.txt. The names carry no
// directory.
QStringList rememberedListFileNames()
{
    QStringList names;
    for (const RememberedList& list : kRememberedLists)
        names << QString::fromUtf8(list.fileName);
    return names;
}

std::span<const char* const> stackingOrder() { return kStackingOrder; }
std::span<const char* const> tabOrder() { return kTabOrder; }

} // namespace design
