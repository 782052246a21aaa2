// The side lists: years and genres to pick from, and the remembered lists.
#include "dock_panel.h"
#include "form1.h"
#include "list_box.h"
#include "qt_text.h"

#include <stdexcept>

void TForm1::btnAnneeClick() { Panel1->toggleShown(); }
void TForm1::btnGenreClick() { Panel2->toggleShown(); }

void TForm1::LbAnneeClick()
{
    Panel1->raise();
    const int row = LbAnnee->itemIndex();
    if (row < 0)
        throw std::out_of_range("Indice de liste hors limites (" + std::to_string(row) + ")");
    session_.edit(TagField::Year, toCp1252(LbAnnee->item(row)->text()));
}

// The genre field takes the number, never the name; with nothing selected
// there is no number, and the click does nothing.
void TForm1::lbGenreClick()
{
    const int row = lbGenre->itemIndex();
    if (row < 0)
        return;
    Panel2->raise();
    session_.edit(TagField::Genre, std::to_string(row));
}

void TForm1::btnArtisteClick() { Panel3->toggleShown(); }
void TForm1::btnAlbumClick() { Panel4->toggleShown(); }
void TForm1::btnCommentaireClick() { Panel5->toggleShown(); }

void TForm1::cbArtisteChange() { rememberedList(TagField::Artist).pick(); }
void TForm1::cbAlbumChange() { rememberedList(TagField::Album).pick(); }
void TForm1::cbCommentaireChange() { rememberedList(TagField::Comment).pick(); }

void TForm1::btnAjouteArtisteClick() { rememberedList(TagField::Artist).add(); }
void TForm1::btnAjouteAlbumClick() { rememberedList(TagField::Album).add(); }
void TForm1::btnAjouteCommentaireClick() { rememberedList(TagField::Comment).add(); }

void TForm1::btnSupprimeArtisteClick() { rememberedList(TagField::Artist).remove(); }
void TForm1::btnSupprimeAlbumClick() { rememberedList(TagField::Album).remove(); }
void TForm1::btnSupprimeCommentaireClick() { rememberedList(TagField::Comment).remove(); }
