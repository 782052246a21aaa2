// SPDX-License-Identifier: GPL-3.0-or-later
#include "names_from_tags_dialog.h"

#include "file_name_building.h"
#include "new_names_preview_model.h"

#include <QPushButton>

namespace {

// Keeps a plan of renames in step with the pattern in the box. The constructor hands its texts to
// the base class and ends with start(); preview() then rebuilds plan_, has it checked, marks the
// refused rows and fills the model. The acting button only emits renameAsked(), and the receiver
// reads plan().
QString hintText()
{
    // arg() fills only %1: codes such as %t or %% are not followed by a digit, so they stay as
    // written.
    return QStringLiteral(
               "Codes : %t titre, %a artiste, %b album, %y année, %n piste (deux chiffres au moins), %c commentaire, "
               "%g genre, %% signe %, pris dans le tableau tel qu'il est affiché ; l'extension reste. Sur tous les "
               "systèmes, chaque caractère qu'un nom de fichier ne peut pas contenir sous Windows "
               "(\\ / : * ? \" < > | et les caractères de contrôle) devient « _ », comme un point ou une espace "
               "qui finit le nom ; un nom réservé (CON, PRN, AUX, NUL, COM1…, LPT1…) prend un « _ » ; un nom est "
               "raccourci avant l'extension à %1. Deux fichiers vers un même nom, ou un nom déjà pris, sont refusés "
               "avant que rien ne bouge.")
        .arg(kSystemNameUnits == NameUnits::Utf8Bytes ? QStringLiteral("255 octets")
                                                      : QStringLiteral("255 caractères UTF-16"));
}

} // namespace

// edits is kept by reference and must outlive the dialog. The rows are copied in and stay fixed,
// so only the pattern changes what is previewed.
NamesFromTagsDialog::NamesFromTagsDialog(const FolderEdits& edits, std::vector<std::size_t> rows,
                                         const QStringList& remembered, QWidget* parent)
    : NamePatternDialog({"names", QStringLiteral("Nom d'après les tags"), hintText(), QStringLiteral("&Renommer"),
                         QStringLiteral("Renomme les fichiers après confirmation ; « Annuler » dans la fenêtre du "
                                        "dossier leur rend leur nom"),
                         QStringLiteral("Aperçu des nouveaux noms"), QStringLiteral("%n - %a - %t")},
                        remembered, parent),
      edits_(edits),
      rows_(std::move(rows)),
      model_(new NewNamesPreviewModel(this))
{
    setObjectName(QStringLiteral("namesFromTagsDialog"));
    connect(actionButton(), &QPushButton::clicked, this, &NamesFromTagsDialog::renameAsked);
    // Comes last: the preview reads edits_, rows_ and model_, and the virtual preview() reaches
    // this class only once the base constructor is done.
    start(model_);
}

void NamesFromTagsDialog::preview(const QString& text)
{
    // Emptied before the pattern is parsed, so that a pattern with a problem leaves no renames
    // from the one before it.
    plan_.clear();
    const std::optional<FileNamePattern> pattern = parsed(text, false);
    if (!pattern) {
        model_->show({});
        return;
    }
    std::vector<NewNameRow> rows;
    rows.reserve(rows_.size());
    for (const std::size_t row : rows_)
        rows.push_back(newName(edits_, row, *pattern));
    plan_ = renamePlan(edits_, rows);
    // The plan is checked as a whole, since two files can be given the same name. It must be done
    // before show(), which moves the rows away.
    const std::vector<RenameProblem> problems = checkRenames(plan_);
    const std::size_t refused = markProblems(rows, problems);
    model_->show(std::move(rows));
    // The refused files are part of this count: five renames with two refused read "5 fichiers à
    // renommer ; 2 refusés", and so on.
    QString count = plan_.size() == 1 ? QStringLiteral("1 fichier à renommer")
                                      : QStringLiteral("%1 fichiers à renommer").arg(plan_.size());
    if (refused > 0)
        count += (refused == 1 ? QStringLiteral(" ; 1 refusé") : QStringLiteral(" ; %1 refusés").arg(refused)) +
                 QStringLiteral(" : rien ne sera renommé tant qu'il y en a");
    // A single problem holds back the whole plan, as does a plan with nothing to rename.
    showCount(count, !plan_.empty() && problems.empty());
}
