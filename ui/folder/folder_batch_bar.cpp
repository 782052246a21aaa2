// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_batch_bar.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

FolderBatchBar::FolderBatchBar(QWidget* parent)
    : QWidget(parent),
      write_(new QPushButton(QStringLiteral("&Écrire"), this)),
      stop_(new QPushButton(QStringLiteral("A&rrêter"), this)),
      undo_(new QPushButton(QStringLiteral("&Annuler"), this)),
      progress_(new QProgressBar(this))
{
    write_->setObjectName(QStringLiteral("folderWriteButton"));
    write_->setAccessibleName(QStringLiteral("Écrire les fichiers modifiés"));
    write_->setToolTip(QStringLiteral("Écrire le tag de chaque fichier modifié (Ctrl+S)"));
    stop_->setObjectName(QStringLiteral("folderStopButton"));
    stop_->setAccessibleName(QStringLiteral("Arrêter"));
    stop_->setToolTip(QStringLiteral("Arrêter après le fichier en cours ; les suivants gardent leurs modifications"));
    undo_->setObjectName(QStringLiteral("folderUndoButton"));
    undo_->setAccessibleName(QStringLiteral("Annuler la dernière écriture"));
    undo_->setToolTip(QStringLiteral("Remettre les fichiers de la dernière écriture comme ils étaient avant"));
    progress_->setObjectName(QStringLiteral("folderWriteProgress"));
    progress_->setTextVisible(true);
    progress_->setFormat(QStringLiteral("%v sur %m"));
    progress_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(progress_, 1);
    layout->addStretch();
    layout->addWidget(write_);
    layout->addWidget(stop_);
    layout->addWidget(undo_);

    connect(write_, &QPushButton::clicked, this, &FolderBatchBar::writeAsked);
    connect(stop_, &QPushButton::clicked, this, &FolderBatchBar::stopAsked);
    connect(undo_, &QPushButton::clicked, this, &FolderBatchBar::undoAsked);
    // The window's key, as in the main window; a disabled button does nothing.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, write_, &QPushButton::click);
    showRunning(false);
}

void FolderBatchBar::showRunning(bool running, bool undoing)
{
    running_ = running;
    write_->setEnabled(!running && writable_);
    undo_->setEnabled(!running && undoable_);
    stop_->setEnabled(running);
    progress_->setAccessibleName(undoing ? QStringLiteral("Retour des fichiers") : QStringLiteral("Écriture des fichiers"));
    progress_->setRange(0, 0);
    progress_->setVisible(running);
}

void FolderBatchBar::showProgress(std::size_t done, std::size_t total)
{
    // Painted at the loop's next turn: the bar repaints at once on its own,
    // which would cost more than a file's write.
    progress_->setUpdatesEnabled(false);
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(done));
    progress_->setUpdatesEnabled(true);
}

void FolderBatchBar::showUndoable(bool undoable)
{
    undoable_ = undoable;
    undo_->setEnabled(undoable && !running_);
}

void FolderBatchBar::showWritable(bool writable)
{
    writable_ = writable;
    write_->setEnabled(writable && !running_);
}

std::vector<QWidget*> FolderBatchBar::tabOrder() const { return {write_, stop_, undo_}; }
