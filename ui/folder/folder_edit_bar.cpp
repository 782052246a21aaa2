// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_edit_bar.h"

#include "cell_input.h"
#include "push_button.h"
#include "tag_edit.h"
#include "tag_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kNarrowestBox = 20;

struct BarField {
    CellField field;
    const char* name;
    const char* caption;
    const char* accessibleName;
    int stretch;
};
const BarField kBarFields[] = {
    {CellField::Title, "applyTitleEdit", "&Titre", "Titre à appliquer", 3},
    {CellField::Artist, "applyArtistEdit", "&Artiste", "Artiste à appliquer", 3},
    {CellField::Album, "applyAlbumEdit", "Al&bum", "Album à appliquer", 3},
    {CellField::Year, "applyYearEdit", "A&nnée", "Année à appliquer", 1},
    {CellField::Track, "applyTrackEdit", "&Piste", "Piste à appliquer", 1},
    {CellField::Comment, "applyCommentEdit", "&Commentaire", "Commentaire à appliquer", 3},
    {CellField::Genre, "applyGenreEdit", "&Genre", "Numéro du genre à appliquer", 1},
};

PushButton* button(const char* name, const char* caption, const char* hint, QWidget* parent)
{
    auto* b = new PushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

FolderEditBar::FolderEditBar(CodePage page, QWidget* parent)
    : QWidget(parent),
      applyButton_(button("applyButton", "Appli&quer à la sélection",
                          "Met les champs remplis dans tous les fichiers sélectionnés (rien n'est écrit avant "
                          "« Écrire »)",
                          this)),
      numberButton_(button("numberButton", "Nu&méroter",
                           "Numérote les pistes de 1 à N dans l'ordre du tableau : les fichiers sélectionnés, ou "
                           "tous quand aucun ne l'est",
                           this)),
      revertButton_(button("revertButton", "&Rétablir",
                           "Reprend les fichiers sélectionnés tels qu'ils sont sur le disque (Échap)", this)),
      tagsFromNamesButton_(button("tagsFromNamesButton", "Tags &d'après le nom…",
                                  "Remplit les champs des fichiers sélectionnés, ou de tous quand aucun ne l'est, "
                                  "d'après leur nom et un modèle (rien n'est écrit avant « Écrire »)",
                                  this)),
      namesFromTagsButton_(button("namesFromTagsButton", "Nom d'après les tag&s…",
                                  "Renomme les fichiers sélectionnés, ou tous quand aucun ne l'est, d'après leurs "
                                  "champs et un modèle",
                                  this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    for (const BarField& d : kBarFields) {
        // The comment set over files with a track is refused past 28 bytes.
        const CellInput input = cellInput(d.field, kCommentWidth);
        auto* edit = new TagEdit(input.limit, input.digitsOnly, page, this);
        edit->setObjectName(QString::fromUtf8(d.name));
        edit->setAccessibleName(QString::fromUtf8(d.accessibleName));
        edit->setToolTip(QStringLiteral("Laisser vide pour ne pas changer ce champ"));
        auto* caption = new QLabel(QString::fromUtf8(d.caption), this);
        caption->setBuddy(edit);
        // A narrow window cuts the captions and narrows the boxes rather
        // than holding its width.
        caption->setMinimumWidth(1);
        edit->setMinimumWidth(kNarrowestBox);
        layout->addWidget(caption, 0, column);
        layout->addWidget(edit, 1, column);
        layout->setColumnStretch(column, d.stretch);
        ++column;
        entries_.push_back({d.field, edit});
        const std::size_t at = entries_.size() - 1;
        connect(edit, &TagEdit::insertionCut, this, [this, at] { entries_[at].cut = true; });
        connect(edit, &QLineEdit::textChanged, this, [this, at](const QString& text) {
            if (text.isEmpty())
                entries_[at].cut = false;
        });
        connect(edit, &QLineEdit::returnPressed, this, &FolderEditBar::askToApply);
    }
    // Under the fields, so that their row alone sets how narrow the window goes.
    auto* buttons = new QHBoxLayout;
    // They narrow with the window, their captions cut, rather than hold its width.
    tagsFromNamesButton_->setMinimumWidth(kNarrowestBox);
    namesFromTagsButton_->setMinimumWidth(kNarrowestBox);
    buttons->addWidget(tagsFromNamesButton_);
    buttons->addWidget(namesFromTagsButton_);
    buttons->addStretch(1);
    buttons->addWidget(applyButton_);
    buttons->addWidget(numberButton_);
    buttons->addWidget(revertButton_);
    layout->addLayout(buttons, 2, 0, 1, column);
    connect(applyButton_, &QPushButton::clicked, this, &FolderEditBar::askToApply);
    connect(numberButton_, &QPushButton::clicked, this, &FolderEditBar::numberAsked);
    connect(revertButton_, &QPushButton::clicked, this, &FolderEditBar::revertAsked);
    connect(tagsFromNamesButton_, &QPushButton::clicked, this, &FolderEditBar::tagsFromNamesAsked);
    connect(namesFromTagsButton_, &QPushButton::clicked, this, &FolderEditBar::namesFromTagsAsked);
}

std::vector<QWidget*> FolderEditBar::tabOrder() const
{
    std::vector<QWidget*> order;
    for (const Entry& entry : entries_)
        order.push_back(entry.edit);
    // The name buttons come last, as they came last to the bar.
    order.insert(order.end(),
                 {applyButton_, numberButton_, revertButton_, tagsFromNamesButton_, namesFromTagsButton_});
    return order;
}

void FolderEditBar::askToApply()
{
    std::vector<FilledField> filled;
    for (const Entry& entry : entries_)
        if (!entry.edit->text().isEmpty())
            filled.push_back({entry.field, entry.edit->text(), entry.cut});
    emit applyAsked(filled);
}
