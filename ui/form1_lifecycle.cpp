// What the window does when it is created and when it is closed.
#include "cp1252.h"
#include "editing_state.h"
#include "form1.h"
#include "genres.h"

#include <QListWidget>

void TForm1::FormCreate()
{
    QStringList years;
    for (int year = 1950; year <= 2050; ++year)
        years << QString::number(year);
    LbAnnee->addItems(years);
    QStringList genres;
    for (const std::string_view name : Genres)
        genres << FromCp1252(std::string(name));
    lbGenre->addItems(genres);
    TagModifie = false;
    artistes_->load(listFolder_);
    albums_->load(listFolder_);
    commentaires_->load(listFolder_);
}

void TForm1::FormClose()
{
    if (TagModifie)
        DemandeEnregistrer();
    artistes_->save(listFolder_);
    albums_->save(listFolder_);
    commentaires_->save(listFolder_);
}
