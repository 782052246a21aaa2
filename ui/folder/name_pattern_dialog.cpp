// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_pattern_dialog.h"

#include "name_pattern_box.h"
#include "pattern_problem_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Lays out a dialog around a file-name pattern: its field, a line for what is wrong with it, a
// preview table, a count and an action button. The constructor connects the cancel button alone
// and shows no preview. start must follow with the preview's model; it runs preview for the first
// text and again at each change. parsed and showCount are the tools for that preview: the first
// turns the button off on a bad pattern, the second sets it again from the result.
NamePatternDialog::NamePatternDialog(const Texts& texts, const QStringList& remembered, QWidget* parent)
    : QDialog(parent),
      patternBox_(new NamePatternBox(remembered, texts.firstPattern, this)),
      problem_(new QLabel(this)),
      count_(new QLabel(this)),
      table_(new QTableView(this))
{
    const QString name = QString::fromUtf8(texts.name);
    setWindowTitle(texts.title);
    patternBox_->setObjectName(name + QStringLiteral("PatternBox"));
    patternBox_->setAccessibleName(QStringLiteral("Modèle"));
    patternBox_->setToolTip(QStringLiteral("Les dix derniers modèles employés sont dans la liste"));
    auto* caption = new QLabel(QStringLiteral("&Modèle :"), this);
    caption->setBuddy(patternBox_);
    auto* hint = new QLabel(texts.hint, this);
    hint->setObjectName(name + QStringLiteral("PatternHint"));
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    problem_->setObjectName(name + QStringLiteral("PatternProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->hide();
    count_->setObjectName(name + QStringLiteral("PreviewCount"));
    count_->setTextFormat(Qt::PlainText);

    table_->setObjectName(name + QStringLiteral("Preview"));
    table_->setAccessibleName(texts.previewName);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    actionButton_ = buttons->addButton(texts.action, QDialogButtonBox::AcceptRole);
    actionButton_->setObjectName(name + QStringLiteral("ActionButton"));
    actionButton_->setToolTip(texts.actionHint);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(name + QStringLiteral("CancelButton"));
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
    setTabOrder(table_, actionButton_);
    setTabOrder(actionButton_, cancel);
    resize(760, 480);
}

QString NamePatternDialog::pattern() const { return patternBox_->pattern(); }

// The model is set before modelReset is connected, so that at a reset the view's own handling runs
// first and the width is put back after it.
void NamePatternDialog::start(QAbstractItemModel* model)
{
    table_->setModel(model);
    // Wide enough for a name such as "03 - Artiste - Titre.mp3".
    const auto widenNames = [this] { table_->horizontalHeader()->resizeSection(0, 260); };
    connect(model, &QAbstractItemModel::modelReset, table_, widenNames);
    widenNames();
    connect(patternBox_, &NamePatternBox::patternChanged, this, &NamePatternDialog::preview);
    // The field had its text before the connection, so no change signal will come for it.
    preview(patternBox_->pattern());
    patternBox_->setFocus();
}

// Gives the pattern, or nothing after showing the problem. With forMatching, a pattern that parses
// must also pass matchingProblem.
std::optional<FileNamePattern> NamePatternDialog::parsed(const QString& text, bool forMatching)
{
    // Kept in a variable because the text of a problem is made from the same UTF-8 string that was
    // parsed.
    const std::string utf8 = text.toStdString();
    auto parsed = FileNamePattern::parse(utf8);
    std::optional<PatternProblem> problem;
    if (const auto* p = std::get_if<PatternProblem>(&parsed))
        problem = *p;
    else if (forMatching)
        problem = std::get<FileNamePattern>(parsed).matchingProblem();
    if (problem) {
        problem_->setText(patternProblemText(*problem, utf8));
        problem_->show();
        // The old count belonged to the last good pattern and would mislead beside the problem.
        count_->clear();
        actionButton_->setEnabled(false);
        return std::nullopt;
    }
    // The button is not turned on again here: a good pattern may still leave nothing to do, and
    // showCount decides that.
    problem_->clear();
    problem_->hide();
    return std::get<FileNamePattern>(std::move(parsed));
}

void NamePatternDialog::showCount(const QString& count, bool canAct)
{
    count_->setText(count);
    actionButton_->setEnabled(canAct);
}
