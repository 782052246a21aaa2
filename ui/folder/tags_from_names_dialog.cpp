// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags_from_names_dialog.h"

#include "name_tags_preview_model.h"

#include <QPushButton>

namespace {

// Previews the tags a pattern reads from the files' names and hands over those to fill in. The
// constructor ends with start(); preview() then parses the pattern, builds one row for each file
// and gives the rows to the model. The model is the only store of the result: fills() reads it
// back after the dialog is accepted, so what is applied is what was last shown.
QString hintText()
{
    return QStringLiteral(
        "Codes : %t titre, %a artiste, %b album, %y année, %n piste, %c commentaire, %g genre (son numéro), "
        "%% signe %. Le reste du modèle doit se trouver tel quel dans le nom, extension à part. Quand un nom se "
        "découpe de plusieurs façons, chaque code prend, de gauche à droite, le texte le plus court qui laisse la "
        "suite correspondre ; le dernier prend ce qui reste.");
}

} // namespace

// edits is kept by reference and must outlive the dialog; its code page is passed to the model
// once, here.
TagsFromNamesDialog::TagsFromNamesDialog(const FolderEdits& edits, std::vector<std::size_t> rows,
                                         const QStringList& remembered, QWidget* parent)
    : NamePatternDialog({"tags", QStringLiteral("Tags d'après le nom"), hintText(), QStringLiteral("A&ppliquer"),
                         QStringLiteral("Remplit les cellules du tableau ; rien n'est écrit avant « Écrire »"),
                         QStringLiteral("Aperçu des tags d'après les noms"), QStringLiteral("%n - %a - %t")},
                        remembered, parent),
      edits_(edits),
      rows_(std::move(rows)),
      model_(new NameTagsPreviewModel(edits.codePage(), this))
{
    setObjectName(QStringLiteral("tagsFromNamesDialog"));
    // Accepting only closes the dialog: no cell is changed here.
    connect(actionButton(), &QPushButton::clicked, this, &QDialog::accept);
    // Last, because the preview needs the model and the members set above.
    start(model_);
}

void TagsFromNamesDialog::preview(const QString& text)
{
    // true asks for the stricter check that matching needs, and tagsFromName() relies on it.
    const std::optional<FileNamePattern> pattern = parsed(text, true);
    if (!pattern) {
        // Emptying the model also leaves fills() with nothing to give.
        model_->show({}, {});
        return;
    }
    std::vector<NameTagsRow> rows;
    rows.reserve(rows_.size());
    std::size_t matching = 0;
    for (const std::size_t row : rows_) {
        rows.push_back(tagsFromName(edits_, row, *pattern));
        matching += rows.back().matches ? 1 : 0;
    }
    // The columns come from the pattern and not from the rows, so they are there even when no name
    // matches.
    model_->show(std::move(rows), patternFields(*pattern));
    // One matching name is enough to act; the names that do not match stay in the preview and are
    // counted in the total. With 3 of 10 it reads "3 noms sur 10 correspondent au modèle".
    showCount(rows_.size() == 1 ? QStringLiteral("%1 nom sur 1 correspond au modèle").arg(matching)
                                : QStringLiteral("%1 noms sur %2 correspondent au modèle").arg(matching).arg(rows_.size()),
              matching > 0);
}

std::vector<CellFill> TagsFromNamesDialog::fills() const
{
    std::vector<CellFill> fills;
    for (const NameTagsRow& row : model_->rows())
        for (const NameTagsCell& cell : row.cells)
            if (row.matches && !cell.refusal)
                fills.push_back({row.row, cell.field, cell.entry});
    return fills;
}
