// What the window does when it is created and when it is closed.
#include "form1.h"
#include "genres.h"
#include "list_box.h"
#include "qt_text.h"

void TForm1::FormCreate()
{
    QStringList years;
    for (int year = 1950; year <= 2050; ++year)
        years << QString::number(year);
    LbAnnee->addItems(years);
    QStringList genres;
    for (const std::string_view name : genreNames)
        genres << fromCp1252(std::string(name));
    lbGenre->addItems(genres);
    for (RememberedList& list : rememberedLists_)
        list.load(listFolders_);
}

void TForm1::FormClose()
{
    session_.close();
    for (RememberedList& list : rememberedLists_)
        list.save(listFolders_);
}
