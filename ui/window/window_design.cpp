// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_design.h"

#include "etched_line.h"
#include "fit_label.h"
#include "link_label.h"
#include "pick_list_panel.h"
#include "push_button.h"
#include "remembered_list_panel.h"
#include "tag_edit.h"

#include <QCheckBox>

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
    {&WindowControls::fileNameLabel, "fileNameLabel", {86, 25}, "", LabelStyle::Plain, "Cliquer pour choisir le titre"},
    {&WindowControls::fileNameCaption, "fileNameCaption", {26, 25}, "Morceau :", LabelStyle::Bold, nullptr},
    {&WindowControls::folderCaption, "folderCaption", {5, 7}, "Dossier : ", LabelStyle::Bold, nullptr},
    {&WindowControls::folderLabel, "folderLabel", {57, 7}, "", LabelStyle::Plain, nullptr},
    {&WindowControls::genreNameLabel, "genreNameLabel", {234, 333}, "", LabelStyle::Plain, nullptr},
    {&WindowControls::id3v2Notice, "id3v2Notice", {8, 436}, "", LabelStyle::Plain, nullptr},
};

const Button kButtons[] = {
    {&WindowControls::openButton, "openButton", {531, 142, 75, 25}, "Ouvrir MP3", nullptr},
    {&WindowControls::writeButton, "writeButton", {531, 219, 75, 25}, "Ecrire Tag", nullptr},
    // As far under "Ecrire Tag" as that is under "Ouvrir MP3", centred under
    // both, and wider: its longer words fit in fonts wider than Arial too.
    {&WindowControls::removeButton, "removeButton", {521, 296, 95, 25}, "Supprimer Tag",
     "Enlève le tag ID3v1 du fichier : ses 128 derniers octets, rien d'autre"},
    // Under the picture buttons' line, in the column of the buttons that
    // change the file; clear of the bottom line of notices.
    {&WindowControls::undoButton, "undoButton", {521, 384, 95, 25}, "Annuler",
     "Remet le fichier comme avant la dernière écriture ou suppression de son tag faite ici (Ctrl+R)"},
    // At the right end of the file name's line, the size of the button at its left end.
    {&WindowControls::previousFileButton, "previousFileButton", {590, 23, 18, 18}, "\u25C4",
     "MP3 précédent du dossier (Ctrl+Page préc.)"},
    {&WindowControls::nextFileButton, "nextFileButton", {610, 23, 18, 18}, "\u25BA",
     "MP3 suivant du dossier (Ctrl+Page suiv.)"},
    {&WindowControls::genreListButton, "genreListButton", {180, 332, 18, 18}, "", "lListe des genres"},
    {&WindowControls::titleFromFileButton, "titleFromFileButton", {4, 23, 18, 18}, "", "Met le titre"},
    {&WindowControls::artistListButton, "artistListButton", {180, 119, 18, 18}, "", "Liste des artistes"},
    {&WindowControls::yearListButton, "yearListButton", {180, 225, 18, 18}, "", "Liste des années"},
    {&WindowControls::albumListButton, "albumListButton", {180, 173, 18, 18}, "", "Liste des albums"},
    {&WindowControls::commentListButton, "commentListButton", {180, 278, 18, 18}, "", "Liste des commentaires"},
    {&WindowControls::addArtistButton, "addArtistButton", {485, 109, 22, 18}, "A", "Ajoute cet artiste à la liste"},
    {&WindowControls::removeArtistButton, "removeArtistButton", {485, 131, 22, 18}, "S", "Supprime l'artiste sélectionné dans la liste"},
    {&WindowControls::addAlbumButton, "addAlbumButton", {485, 162, 22, 18}, "A", "Ajoute cet album à la liste"},
    {&WindowControls::removeAlbumButton, "removeAlbumButton", {485, 184, 22, 18}, "S", "Supprime l'album sélectionné de la liste"},
    {&WindowControls::addCommentButton, "addCommentButton", {484, 267, 22, 18}, "A", "Ajoute ce commentaire à la liste"},
    {&WindowControls::removeCommentButton, "removeCommentButton", {484, 289, 22, 18}, "S", "Supprime le commentaire sélectionné de la liste"},
};

// The envelope's hint says "Ecrire": it writes a mail, not the tag.
const PictureButton kPictureButtons[] = {
    {&WindowControls::webPageButton, "webPageButton", {240, 384}, Glyph::Globe, "Mises à jours"},
    {&WindowControls::mailButton, "mailButton", {351, 384}, Glyph::Envelope, "Ecrire"},
};

const Line kLines[] = {
    {&WindowControls::topLine, "topLine", {-8, 48, 639, 9}},
    {&WindowControls::bottomLine, "bottomLine", {-7, 368, 639, 9}},
};

const Field kFields[] = {
    {TagField::Title, &WindowControls::titleEdit, "titleEdit", {201, 62, 277, 22}, 30, false, &WindowControls::titleCaption, "titleCaption", "Titre", 70},
    {TagField::Artist, &WindowControls::artistEdit, "artistEdit", {201, 116, 277, 22}, 30, false, &WindowControls::artistCaption, "artistCaption", "Artiste", 121},
    {TagField::Album, &WindowControls::albumEdit, "albumEdit", {201, 169, 277, 22}, 30, false, &WindowControls::albumCaption, "albumCaption", "Album", 174},
    {TagField::Year, &WindowControls::yearEdit, "yearEdit", {201, 223, 42, 22}, 4, true, &WindowControls::yearCaption, "yearCaption", "Année", 228},
    {TagField::Comment, &WindowControls::commentEdit, "commentEdit", {201, 274, 277, 22}, 30, false, &WindowControls::commentCaption, "commentCaption", "Commentaire", 282},
    {TagField::Genre, &WindowControls::genreEdit, "genreEdit", {201, 330, 30, 22}, 3, true, &WindowControls::genreCaption, "genreCaption", "Genre", 333},
};

// Its caption has room for fonts wider than Arial.
const TrackField kTrackField = {&WindowControls::trackEdit, "trackEdit", {320, 223, 30, 22}, 3,
                                "Numéro de la piste, de 1 à 255 ; vide pour aucun",
                                &WindowControls::trackCaption, "trackCaption", "Piste", {313, 228}};

const CheckBox kCheckBoxes[] = {
    {&WindowControls::keepDateBox, "keepDateBox", {420, 332, 205, 17}, "Conserver la date du fichier",
     "Ecrire ou supprimer le tag sans changer la date de modification du fichier"},
};

// Left of the picture buttons, under the line above them.
const Notice kNotices[] = {
    {&WindowControls::vanishedNotice, "vanishedNotice", {8, 384, 226, 48}},
};

// On the notice's line, at its right end, shown with it.
const Link kLinks[] = {
    {&WindowControls::id3v2Link, "id3v2Link", {624, 436}, "Reprendre l'ID3v2",
     "Remplit les champs avec le titre, l'artiste, l'album, l'année, le commentaire, le genre et la piste du tag "
     "ID3v2 ; rien n'est écrit avant « Ecrire Tag »"},
};

// Just right of each field, or of its "A" and "S" buttons, where the space
// is free. The genre's takes the genre name's place, which is empty when
// the genre could not be taken.
const FillMark kFillMarks[] = {
    {Id3v2Text::Title, &WindowControls::titleMark, "titleMark", {482, 66, 14, 14}, "Titre changé"},
    {Id3v2Text::Artist, &WindowControls::artistMark, "artistMark", {511, 120, 14, 14}, "Artiste changé"},
    {Id3v2Text::Album, &WindowControls::albumMark, "albumMark", {511, 173, 14, 14}, "Album changé"},
    {Id3v2Text::Year, &WindowControls::yearMark, "yearMark", {247, 227, 14, 14}, "Année changée"},
    {Id3v2Text::Track, &WindowControls::trackMark, "trackMark", {354, 227, 14, 14}, "Piste changée"},
    {Id3v2Text::Comment, &WindowControls::commentMark, "commentMark", {511, 278, 14, 14}, "Commentaire changé"},
    {Id3v2Text::Genre, &WindowControls::genreMark, "genreMark", {235, 334, 14, 14}, "Genre changé"},
};

const PickList kPickLists[] = {
    {&WindowControls::yearPanel, {"yearPanel", {1, 56, 57, 330}, PanelColour::ActiveCaption, "Année", {9, 2}, &WindowControls::yearListButton, false, Qt::red},
     TagField::Year, Picked::ItemText, "yearList", {1, 16, 55, 313}, 60},
    {&WindowControls::genrePanel, {"genrePanel", {7, 111, 169, 321}, PanelColour::Highlight, "Genre", {62, 1}, &WindowControls::genreListButton, false},
     TagField::Genre, Picked::RowNumber, "genreList", {1, 15, 167, 305}, 175},
};

const RememberedList kRememberedLists[] = {
    {&WindowControls::artistPanel, {"artistPanel", {338, 329, 219, 40}, PanelColour::Highlight, "Artiste", {84, 1}, &WindowControls::artistListButton, true},
     TagField::Artist, "artistList", "Artiste.txt", &WindowControls::addArtistButton, &WindowControls::removeArtistButton},
    {&WindowControls::albumPanel, {"albumPanel", {274, 362, 219, 40}, PanelColour::Highlight, "Album", {90, 1}, &WindowControls::albumListButton, true},
     TagField::Album, "albumList", "Album.txt", &WindowControls::addAlbumButton, &WindowControls::removeAlbumButton},
    {&WindowControls::commentPanel, {"commentPanel", {402, 307, 219, 40}, PanelColour::Highlight, "Commentaire", {71, 1}, &WindowControls::commentListButton, true},
     TagField::Comment, "commentList", "Commentaire.txt", &WindowControls::addCommentButton, &WindowControls::removeCommentButton},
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
std::span<const FillMark> fillMarks() { return kFillMarks; }
std::span<const PickList> pickLists() { return kPickLists; }
std::span<const RememberedList> rememberedLists() { return kRememberedLists; }
QStringList rememberedListFileNames()
{
    QStringList names;
    for (const RememberedList& list : kRememberedLists)
        names << QString::fromUtf8(list.fileName);
    return names;
}

std::vector<QWidget*> stackingOrder(const WindowControls& c)
{
    return {c.titleCaption,    c.artistCaption,     c.albumCaption,     c.yearCaption,        c.commentCaption,
            c.genreCaption,    c.trackCaption,      c.fileNameLabel,    c.fileNameCaption,    c.folderCaption,
            c.folderLabel,     c.genreNameLabel,    c.id3v2Notice,      c.vanishedNotice,     c.id3v2Link,
            c.topLine,         c.bottomLine,        c.titleMark,        c.artistMark,         c.albumMark,
            c.yearMark,        c.trackMark,         c.commentMark,      c.genreMark,
            c.webPageButton,   c.mailButton,        c.openButton,       c.writeButton,        c.removeButton,
            c.keepDateBox,     c.undoButton,        c.titleEdit,        c.artistEdit,         c.albumEdit,
            c.yearEdit,        c.trackEdit,         c.commentEdit,      c.genreEdit,          c.genreListButton,
            c.titleFromFileButton, c.previousFileButton, c.nextFileButton, c.yearPanel,       c.artistPanel,
            c.addArtistButton, c.removeArtistButton, c.genrePanel,      c.artistListButton,   c.yearListButton,
            c.addAlbumButton,  c.removeAlbumButton, c.addCommentButton, c.removeCommentButton, c.albumListButton,
            c.commentListButton, c.albumPanel,      c.commentPanel};
}

std::vector<QWidget*> tabOrder(const WindowControls& c)
{
    return {c.openButton,          c.writeButton,        c.removeButton,        c.keepDateBox,
            c.undoButton,
            c.titleEdit,           c.artistEdit,         c.albumEdit,           c.yearEdit,
            c.trackEdit,           c.commentEdit,        c.genreEdit,
            c.yearPanel->tabStop(), c.genrePanel->tabStop(), c.genreListButton,  c.titleFromFileButton,
            c.previousFileButton,  c.nextFileButton,
            c.artistPanel->tabStop(), c.addArtistButton,  c.removeArtistButton,  c.artistListButton,
            c.yearListButton,      c.addAlbumButton,     c.removeAlbumButton,   c.addCommentButton,
            c.removeCommentButton, c.albumListButton,    c.commentListButton,   c.albumPanel->tabStop(),
            c.commentPanel->tabStop(), c.webPageButton,  c.mailButton,          c.id3v2Link};
}

} // namespace design
