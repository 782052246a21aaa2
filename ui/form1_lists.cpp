// The side lists: years and genres to pick from, and the remembered lists.
#include "dock_panel.h"
#include "form1.h"
#include "tag_edit.h"

#include <QListWidget>

#include <stdexcept>

void TForm1::btnAnneeClick() { Panel1->toggleShown(); }
void TForm1::btnGenreClick() { Panel2->toggleShown(); }

void TForm1::LbAnneeClick()
{
    Panel1->raise();
    const int row = LbAnnee->currentRow();
    if (row < 0)
        throw std::out_of_range("Indice de liste hors limites (" + std::to_string(row) + ")");
    edAnnee->setTextFromProgram(LbAnnee->item(row)->text());
}

// The genre field takes the number, never the name; with nothing selected
// there is no number, and the click does nothing.
void TForm1::lbGenreClick()
{
    const int row = lbGenre->currentRow();
    if (row < 0)
        return;
    Panel2->raise();
    edGenre->setTextFromProgram(QString::number(row));
}

void TForm1::btnArtisteClick() { Panel3->toggleShown(); }
void TForm1::btnAlbumClick() { Panel4->toggleShown(); }
void TForm1::btnCommentaireClick() { Panel5->toggleShown(); }

void TForm1::cbArtisteChange() { artistes_->pick(); }
void TForm1::cbAlbumChange() { albums_->pick(); }
void TForm1::cbCommentaireChange() { commentaires_->pick(); }

void TForm1::btnAjouteArtisteClick() { artistes_->add(); }
void TForm1::btnAjouteAlbumClick() { albums_->add(); }
void TForm1::btnAjouteCommentaireClick() { commentaires_->add(); }

void TForm1::btnSupprimeArtisteClick() { artistes_->remove(); }
void TForm1::btnSupprimeAlbumClick() { albums_->remove(); }
void TForm1::btnSupprimeCommentaireClick() { commentaires_->remove(); }
