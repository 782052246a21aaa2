// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags_from_names_dialog.h"

#include "file_name_pattern.h"
#include "name_pattern_box.h"
#include "name_tags_preview_model.h"
#include "pattern_problem_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kFirstPattern = QStringLiteral("%n - %a - %t");

QString hintText()
{
    return QStringLiteral(
        "Codes : %t titre, %a artiste, %b album, %y année, %n piste, %c commentaire, %g genre (son numéro), "
        "%% signe %. Le reste du modèle doit se trouver tel quel dans le nom, extension à part. Quand un nom se "
        "découpe de plusieurs façons, chaque code prend, de gauche à droite, le texte le plus court qui laisse la "
        "suite correspondre ; le dernier prend ce qui reste.");
}

} // namespace

TagsFromNamesDialog::TagsFromNamesDialog(const FolderEdits& edits, std::vector<std::size_t> rows,
                                         const QStringList& remembered, QWidget* parent)
    : QDialog(parent),
      edits_(edits),
      rows_(std::move(rows)),
      patternBox_(new NamePatternBox(remembered, kFirstPattern, this)),
      problem_(new QLabel(this)),
      count_(new QLabel(this)),
      model_(new NameTagsPreviewModel(edits.codePage(), this)),
      table_(new QTableView(this))
{
    setObjectName(QStringLiteral("tagsFromNamesDialog"));
    setWindowTitle(QStringLiteral("Tags d'après le nom"));
    patternBox_->setObjectName(QStringLiteral("tagsPatternBox"));
    patternBox_->setAccessibleName(QStringLiteral("Modèle des noms de fichiers"));
    auto* caption = new QLabel(QStringLiteral("&Modèle :"), this);
    caption->setBuddy(patternBox_);
    auto* hint = new QLabel(hintText(), this);
    hint->setObjectName(QStringLiteral("tagsPatternHint"));
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    problem_->setObjectName(QStringLiteral("tagsPatternProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    count_->setObjectName(QStringLiteral("tagsPreviewCount"));
    count_->setTextFormat(Qt::PlainText);

    table_->setObjectName(QStringLiteral("tagsPreview"));
    table_->setAccessibleName(QStringLiteral("Aperçu des tags d'après les noms"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    applyButton_ = buttons->addButton(QStringLiteral("A&ppliquer"), QDialogButtonBox::AcceptRole);
    applyButton_->setObjectName(QStringLiteral("applyTagsFromNamesButton"));
    applyButton_->setToolTip(QStringLiteral("Remplit les cellules du tableau ; rien n'est écrit avant « Écrire »"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelTagsFromNamesButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addWidget(caption);
    line->addWidget(patternBox_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(problem_);
    layout->addWidget(hint);
    layout->addWidget(table_, 1);
    layout->addWidget(count_);
    layout->addWidget(buttons);
    setTabOrder(patternBox_, table_);
    setTabOrder(table_, applyButton_);
    setTabOrder(applyButton_, cancel);
    resize(760, 480);

    connect(patternBox_, &NamePatternBox::patternChanged, this, &TagsFromNamesDialog::preview);
    preview(patternBox_->pattern());
    patternBox_->setFocus();
}

QString TagsFromNamesDialog::pattern() const { return patternBox_->pattern(); }

void TagsFromNamesDialog::preview(const QString& text)
{
    const std::string utf8 = text.toStdString();
    auto parsed = FileNamePattern::parse(utf8);
    std::optional<PatternProblem> problem;
    if (const auto* p = std::get_if<PatternProblem>(&parsed))
        problem = *p;
    else
        problem = std::get<FileNamePattern>(parsed).matchingProblem();
    if (problem) {
        problem_->setText(patternProblemText(*problem, utf8));
        problem_->show();
        model_->show({}, {});
        count_->clear();
        applyButton_->setEnabled(false);
        return;
    }
    problem_->clear();
    problem_->hide();
    const FileNamePattern& pattern = std::get<FileNamePattern>(parsed);
    std::vector<NameTagsRow> rows;
    rows.reserve(rows_.size());
    std::size_t matching = 0;
    for (const std::size_t row : rows_) {
        rows.push_back(tagsFromName(edits_, row, pattern));
        matching += rows.back().matches ? 1 : 0;
    }
    model_->show(std::move(rows), patternFields(pattern));
    count_->setText(rows_.size() == 1 ? QStringLiteral("%1 nom sur 1 correspond au modèle").arg(matching)
                                      : QStringLiteral("%1 noms sur %2 correspondent au modèle")
                                            .arg(matching)
                                            .arg(rows_.size()));
    applyButton_->setEnabled(matching > 0);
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
