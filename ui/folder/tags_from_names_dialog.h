// SPDX-License-Identifier: GPL-3.0-or-later
// "Tags d'après le nom…": a pattern, and the preview of what it makes of the
// files' names, anew as the pattern is typed. "Appliquer" closes it
// accepted; the window then fills the cells from fills(), and nothing is
// written before "Écrire".
#pragma once

#include "folder_edits.h"
#include "folder_table_model.h"
#include "name_pattern_dialog.h"

#include <cstddef>
#include <vector>

class NameTagsPreviewModel;

class TagsFromNamesDialog : public NamePatternDialog {
    Q_OBJECT
public:
    // rows: the files the pattern reads the names of, in the table's order;
    // remembered: the last patterns used, newest first.
    TagsFromNamesDialog(const FolderEdits& edits, std::vector<std::size_t> rows, const QStringList& remembered,
                        QWidget* parent);

    // The cells of the names that match, those the rules refuse left out.
    std::vector<CellFill> fills() const;

private:
    void preview(const QString& pattern) override;

    const FolderEdits& edits_;
    const std::vector<std::size_t> rows_;
    NameTagsPreviewModel* model_;
};
