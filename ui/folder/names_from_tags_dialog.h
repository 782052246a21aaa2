// SPDX-License-Identifier: GPL-3.0-or-later
// "Nom d'après les tags…": a pattern, and the preview of each file's old and
// new names, anew as the pattern is typed, with the problems that keep the
// renames from going on their rows: "Renommer" waits until there are none.
// It tells that the user asked; the window asks to confirm and renames.
#pragma once

#include "folder_edits.h"
#include "name_pattern_dialog.h"
#include "rename_plan.h"

#include <cstddef>
#include <vector>

class NewNamesPreviewModel;

class NamesFromTagsDialog : public NamePatternDialog {
    Q_OBJECT
public:
    // rows: the files to rename, in the table's order; remembered: the last
    // patterns used, newest first.
    NamesFromTagsDialog(const FolderEdits& edits, std::vector<std::size_t> rows, const QStringList& remembered,
                        QWidget* parent);

    // The renames the preview shows, those to the same name left out.
    const std::vector<FileRename>& plan() const { return plan_; }

signals:
    void renameAsked();

private:
    void preview(const QString& pattern) override;

    const FolderEdits& edits_;
    const std::vector<std::size_t> rows_;
    NewNamesPreviewModel* model_;
    std::vector<FileRename> plan_;
};
