// SPDX-License-Identifier: GPL-3.0-or-later
// desktop: what the window asks of the desktop (dialogs, questions, error boxes).
// Everything the window asks of the desktop: the session's questions, the
// folder's batch questions and its own, the error box, the summary, the beep
// and the opening of links. Tests put a script in its place.
#pragma once

#include "batch_questions.h"
#include "editing_questions.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <optional>

class QWidget;

class Interactions : public EditingQuestions, public BatchQuestions {
public:
    // A question of one file and the same question of a batch share a name.
    using BatchQuestions::askDropEdits;
    using BatchQuestions::askToChangeWithoutKeptDate;
    using EditingQuestions::askDropEdits;
    using EditingQuestions::askToChangeWithoutKeptDate;

    // The open-file dialog, starting on the last path chosen; empty when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) = 0;
    // A folder, starting in the last one chosen; empty when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& lastFolder) = 0;
    virtual void showError(const QString& message) = 0;
    // What a step over many files did, once at its end; warning: some failed.
    virtual void showSummary(const QString& message, bool warning) = 0;
    // After a list failed to save twice: "&Oui" quits without it; "&Non",
    // the default, keeps the window open.
    virtual bool askToQuitWithoutList(const QString& question) = 0;
    // Before the folder window renames these many files: "&Renommer", or
    // "Annuler", the default.
    virtual bool askToRename(std::size_t files) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl& url) = 0;
};
