// The editing flow: opening a file, writing its tag, and the field rules.
#include "cp1252.h"
#include "editing_state.h"
#include "form1.h"
#include "genres.h"
#include "int_conversion.h"
#include "interactions.h"
#include "links.h"
#include "open_file_dialog.h"
#include "path_parts.h"
#include "tag_edit.h"
#include "tag_io.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

std::string NomFichier;
bool TagModifie = false;

void DemandeEnregistrer()
{
    if (NomFichier.empty())
        return;
    if (Form1->interactions().askSaveTags()) {
        EcritTag(NomFichier, *Form1);
        TagModifie = false;
    }
}

namespace {

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

void TForm1::btnOuvrirClick()
{
    if (TagModifie)
        DemandeEnregistrer();
    if (!OpenDialog1->execute())
        return;
    if (TagModifie)
        DemandeEnregistrer();
    NomFichier = QFile::encodeName(OpenDialog1->fileName()).toStdString();
    lblDossier->setText(PathText(FolderPart(NomFichier)));
    LblMorceau->setText(PathText(FileNamePart(NomFichier)));
    LitTag(NomFichier, *this);
    btnEcrire->setEnabled(true);
    TagModifie = false;
}

void TForm1::btnEcrireClick()
{
    EcritTag(NomFichier, *this);
    TagModifie = false;
}

void TForm1::edTitreChange() { TagModifie = true; }

// A number outside the table names no genre: the label is emptied rather than
// left showing the genre before.
void TForm1::edGenreChange()
{
    const std::string text = fieldText(TagField::Genre);
    if (!text.empty()) {
        const auto name = GenreName(StrToInt(text));
        setGenreLabel(name ? std::string(*name) : std::string());
    }
    TagModifie = true;
}

void TForm1::edAnneeKeyPress(QChar& key)
{
    if (key == QChar(u'\b') || (key >= u'0' && key <= u'9'))
        return;
    key = QChar();
    interactions_.beep();
}

void TForm1::btnTitreClick()
{
    QString title = LblMorceau->text();
    const qsizetype dot = title.lastIndexOf(u'.');
    if (dot >= 0)
        title.truncate(dot);
    edTitre->setTextFromProgram(title.left(30));
}

void TForm1::BitBtn1Click() { interactions_.openUrl(QUrl(kMakerWebPage)); }

void TForm1::BitBtn2Click() { interactions_.openUrl(QUrl(kMakerMail)); }
