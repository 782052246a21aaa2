// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_design.h"

namespace design {

namespace {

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
    {&WindowControls::fileNameLabel, {86, 25}, "", LabelStyle::Plain, "Cliquer pour choisir le titre"},
    {&WindowControls::fileNameCaption, {26, 25}, "Morceau :", LabelStyle::Bold, nullptr},
    {&WindowControls::folderCaption, {5, 7}, "Dossier : ", LabelStyle::Bold, nullptr},
    {&WindowControls::folderLabel, {57, 7}, "", LabelStyle::Plain, nullptr},
    {&WindowControls::genreNameLabel, {234, 333}, "", LabelStyle::Plain, nullptr},
    {&WindowControls::id3v2Notice, {8, 436}, "", LabelStyle::Plain, nullptr},
};

const Button kButtons[] = {
    {&WindowControls::openButton, {531, 142, 75, 25}, "Ouvrir MP3", nullptr},
    // Above "Ouvrir MP3" by as much as "Ecrire Tag" is under it, in the
    // column's free top, clear of the title's mark.
    {&WindowControls::folderButton, {531, 65, 75, 25}, "Dossier…",
     "Ouvre dans une deuxième fenêtre la liste des MP3 du dossier du fichier, avec leurs tags (Ctrl+D)"},
    {&WindowControls::writeButton, {531, 219, 75, 25}, "Ecrire Tag", nullptr},
    // As far under "Ecrire Tag" as that is under "Ouvrir MP3", centred under
    // both, and wider: its longer words fit in fonts wider than Arial too.
    {&WindowControls::removeButton, {521, 296, 95, 25}, "Supprimer Tag",
     "Enlève le tag ID3v1 du fichier : ses 128 derniers octets, rien d'autre"},
    // Under the picture buttons' line, in the column of the buttons that
    // change the file; clear of the bottom line of notices.
    {&WindowControls::undoButton, {521, 384, 95, 25}, "Annuler",
     "Remet le fichier comme avant la dernière écriture ou suppression de son tag faite ici (Ctrl+R)"},
    // At the right end of the file name's line, the size of the button at its left end.
    {&WindowControls::previousFileButton, {590, 23, 18, 18}, "\u25C4",
     "MP3 précédent du dossier (Ctrl+Page préc.)"},
    {&WindowControls::nextFileButton, {610, 23, 18, 18}, "\u25BA",
     "MP3 suivant du dossier (Ctrl+Page suiv.)"},
    {&WindowControls::genreListButton, {180, 332, 18, 18}, "", "lListe des genres"},
    {&WindowControls::titleFromFileButton, {4, 23, 18, 18}, "", "Met le titre"},
    {&WindowControls::artistListButton, {180, 119, 18, 18}, "", "Liste des artistes"},
    {&WindowControls::yearListButton, {180, 225, 18, 18}, "", "Liste des années"},
    {&WindowControls::albumListButton, {180, 173, 18, 18}, "", "Liste des albums"},
    {&WindowControls::commentListButton, {180, 278, 18, 18}, "", "Liste des commentaires"},
    {&WindowControls::addArtistButton, {485, 109, 22, 18}, "A", "Ajoute cet artiste à la liste"},
    {&WindowControls::removeArtistButton, {485, 131, 22, 18}, "S", "Supprime l'artiste sélectionné dans la liste"},
    {&WindowControls::addAlbumButton, {485, 162, 22, 18}, "A", "Ajoute cet album à la liste"},
    {&WindowControls::removeAlbumButton, {485, 184, 22, 18}, "S", "Supprime l'album sélectionné de la liste"},
    {&WindowControls::addCommentButton, {484, 267, 22, 18}, "A", "Ajoute ce commentaire à la liste"},
    {&WindowControls::removeCommentButton, {484, 289, 22, 18}, "S", "Supprime le commentaire sélectionné de la liste"},
};

// The envelope's hint says "Ecrire": it writes a mail, not the tag.
const PictureButton kPictureButtons[] = {
    {&WindowControls::webPageButton, {240, 384}, Glyph::Globe, "Mises à jours"},
    {&WindowControls::mailButton, {351, 384}, Glyph::Envelope, "Ecrire"},
};

const Line kLines[] = {
    {&WindowControls::topLine, {-8, 48, 639, 9}},
    {&WindowControls::bottomLine, {-7, 368, 639, 9}},
};

const Field kFields[] = {
    {TagField::Title, &WindowControls::titleEdit, {201, 62, 277, 22}, 30, false, &WindowControls::titleCaption, "Titre", 70},
    {TagField::Artist, &WindowControls::artistEdit, {201, 116, 277, 22}, 30, false, &WindowControls::artistCaption, "Artiste", 121},
    {TagField::Album, &WindowControls::albumEdit, {201, 169, 277, 22}, 30, false, &WindowControls::albumCaption, "Album", 174},
    {TagField::Year, &WindowControls::yearEdit, {201, 223, 42, 22}, 4, true, &WindowControls::yearCaption, "Année", 228},
    {TagField::Comment, &WindowControls::commentEdit, {201, 274, 277, 22}, 30, false, &WindowControls::commentCaption, "Commentaire", 282},
    {TagField::Genre, &WindowControls::genreEdit, {201, 330, 30, 22}, 3, true, &WindowControls::genreCaption, "Genre", 333},
};

// Its caption has room for fonts wider than Arial.
const TrackField kTrackField = {&WindowControls::trackEdit, {320, 223, 30, 22}, 3,
                                "Numéro de la piste, de 1 à 255 ; vide pour aucun",
                                &WindowControls::trackCaption, "Piste", {313, 228}};

const CheckBox kCheckBoxes[] = {
    {&WindowControls::keepDateBox, {420, 332, 205, 17}, "Conserver la date du fichier",
     "Ecrire ou supprimer le tag sans changer la date de modification du fichier"},
    // Under the date's box, above the bottom line.
    {&WindowControls::id3v2WriteBox, {420, 350, 205, 17}, "Écrire aussi dans l'ID3v2",
     "« Ecrire Tag » écrit aussi dans le tag ID3v2, que les lecteurs affichent, les champs changés ici depuis "
     "la lecture du fichier, tels qu'ils s'affichent ; les autres champs du tag ID3v2 restent tels quels"},
};

// Left of the picture buttons, under the line above them.
const Notice kNotices[] = {
    {&WindowControls::vanishedNotice, {8, 384, 226, 48}},
};

// On the notice's line, at its right end, shown with it.
const Link kLinks[] = {
    {&WindowControls::id3v2Link, {624, 436}, "Reprendre l'ID3v2",
     "Remplit les champs avec le titre, l'artiste, l'album, l'année, le commentaire, le genre et la piste du tag "
     "ID3v2 ; rien n'est écrit avant « Ecrire Tag »"},
};

// Just right of each field, or of its "A" and "S" buttons, where the space
// is free. The genre's takes the genre name's place, which is empty when
// the genre could not be taken.
const FieldMark kFillMarks[] = {
    {Id3v2Text::Title, &WindowControls::titleMark, {482, 66, 14, 14}, "Titre changé"},
    {Id3v2Text::Artist, &WindowControls::artistMark, {511, 120, 14, 14}, "Artiste changé"},
    {Id3v2Text::Album, &WindowControls::albumMark, {511, 173, 14, 14}, "Album changé"},
    {Id3v2Text::Year, &WindowControls::yearMark, {247, 227, 14, 14}, "Année changée"},
    {Id3v2Text::Track, &WindowControls::trackMark, {354, 227, 14, 14}, "Piste changée"},
    {Id3v2Text::Comment, &WindowControls::commentMark, {511, 278, 14, 14}, "Commentaire changé"},
    {Id3v2Text::Genre, &WindowControls::genreMark, {235, 334, 14, 14}, "Genre changé"},
};

// Where the field differs from the ID3v2 tag. Each in its fill mark's place,
// which the fill mark keeps while it shows: what the fill did to the field
// is said first. The genre's stands past the longest genre name, whose place
// its fill mark takes.
const FieldMark kPlayersMarks[] = {
    {Id3v2Text::Title, &WindowControls::titlePlayersMark, {482, 66, 14, 14}, "Titre différent dans le tag ID3v2"},
    {Id3v2Text::Artist, &WindowControls::artistPlayersMark, {511, 120, 14, 14}, "Artiste différent dans le tag ID3v2"},
    {Id3v2Text::Album, &WindowControls::albumPlayersMark, {511, 173, 14, 14}, "Album différent dans le tag ID3v2"},
    {Id3v2Text::Year, &WindowControls::yearPlayersMark, {247, 227, 14, 14}, "Année différente dans le tag ID3v2"},
    {Id3v2Text::Track, &WindowControls::trackPlayersMark, {354, 227, 14, 14}, "Piste différente dans le tag ID3v2"},
    {Id3v2Text::Comment, &WindowControls::commentPlayersMark, {511, 278, 14, 14},
     "Commentaire différent dans le tag ID3v2"},
    {Id3v2Text::Genre, &WindowControls::genrePlayersMark, {372, 334, 14, 14}, "Genre différent dans le tag ID3v2"},
};

const PickList kPickLists[] = {
    {&WindowControls::yearPanel, {{1, 56, 57, 330}, PanelColour::ActiveCaption, "Année", {9, 2}, &WindowControls::yearListButton, false, Qt::red},
     TagField::Year, Picked::ItemText, &WindowControls::yearList, {1, 16, 55, 313}, 60},
    {&WindowControls::genrePanel, {{7, 111, 169, 321}, PanelColour::Highlight, "Genre", {62, 1}, &WindowControls::genreListButton, false},
     TagField::Genre, Picked::RowNumber, &WindowControls::genreList, {1, 15, 167, 305}, 175},
};

const RememberedList kRememberedLists[] = {
    {&WindowControls::artistPanel, {{338, 329, 219, 40}, PanelColour::Highlight, "Artiste", {84, 1}, &WindowControls::artistListButton, true},
     TagField::Artist, &WindowControls::artistList, "Artiste.txt", &WindowControls::addArtistButton, &WindowControls::removeArtistButton},
    {&WindowControls::albumPanel, {{274, 362, 219, 40}, PanelColour::Highlight, "Album", {90, 1}, &WindowControls::albumListButton, true},
     TagField::Album, &WindowControls::albumList, "Album.txt", &WindowControls::addAlbumButton, &WindowControls::removeAlbumButton},
    {&WindowControls::commentPanel, {{402, 307, 219, 40}, PanelColour::Highlight, "Commentaire", {71, 1}, &WindowControls::commentListButton, true},
     TagField::Comment, &WindowControls::commentList, "Commentaire.txt", &WindowControls::addCommentButton, &WindowControls::removeCommentButton},
};

} // namespace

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

std::span<const Label> labels() { return kLabels; }
std::span<const Button> buttons() { return kButtons; }
std::span<const PictureButton> pictureButtons() { return kPictureButtons; }
std::span<const Line> lines() { return kLines; }
std::span<const Field> fields() { return kFields; }
const TrackField& trackField() { return kTrackField; }
std::span<const CheckBox> checkBoxes() { return kCheckBoxes; }
std::span<const Notice> notices() { return kNotices; }
std::span<const Link> links() { return kLinks; }
std::span<const FieldMark> fillMarks() { return kFillMarks; }
std::span<const FieldMark> playersMarks() { return kPlayersMarks; }
std::span<const PickList> pickLists() { return kPickLists; }
std::span<const RememberedList> rememberedLists() { return kRememberedLists; }
QStringList rememberedListFileNames()
{
    QStringList names;
    for (const RememberedList& list : kRememberedLists)
        names << QString::fromUtf8(list.fileName);
    return names;
}

} // namespace design
