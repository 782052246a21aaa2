// The editing flow: what the user does with the file and the fields goes to
// the editing session.
#include "form1.h"
#include "interactions.h"
#include "links.h"
#include "open_file_dialog.h"
#include "qt_text.h"
#include "tag_edit.h"

void TForm1::btnOuvrirClick()
{
    // The dialog runs only if the session calls this function; nullopt tells it that the user
    // cancelled.
    session_.open([this]() -> std::optional<std::string> {
        if (!OpenDialog1->execute())
            return std::nullopt;
        return toUtf8Path(OpenDialog1->fileName());
    });
}

void TForm1::btnEcrireClick() { session_.write(); }

// Serves whichever field it is given, as edGenreChange shows; the session receives the text as
// cp1252 bytes.
void TForm1::edTitreChange(TagField field) { session_.edit(field, toCp1252(edit(field)->text())); }

void TForm1::edGenreChange() { edTitreChange(TagField::Genre); }

void TForm1::edAnneeKeyPress(QChar& key)
{
    // The key is changed through its reference: '7' and backspace come back as they were, while
    // 'a' becomes the null character and beeps.
    if (key == QChar(u'\b') || (key >= u'0' && key <= u'9'))
        return;
    key = QChar();
    interactions_.beep();
}

void TForm1::btnTitreClick() { session_.titleFromFileName(); }

void TForm1::BitBtn1Click() { interactions_.openUrl(QUrl(kMakerWebPage)); }

void TForm1::BitBtn2Click() { interactions_.openUrl(QUrl(kMakerMail)); }
