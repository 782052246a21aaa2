// SPDX-License-Identifier: GPL-3.0-or-later
// "Tags d'après le nom…": a pattern, and the preview of what it makes of the
// files' names, anew as the pattern is typed. "Appliquer" closes it
// accepted; the window then fills the cells from fills(), and nothing is
// written before "Écrire".
#pragma once

#include "folder_edits.h"
#include "folder_table_model.h"

#include <QDialog>

#include <cstddef>
#include <vector>

class NamePatternBox;
class NameTagsPreviewModel;
class QLabel;
class QPushButton;
class QTableView;

class TagsFromNamesDialog : public QDialog {
    Q_OBJECT
public:
    // rows: the files the pattern reads the names of, in the table's order;
    // remembered: the last patterns used, newest first.
    TagsFromNamesDialog(const FolderEdits& edits, std::vector<std::size_t> rows, const QStringList& remembered,
                        QWidget* parent);

    QString pattern() const;
    // The cells of the names that match, those the rules refuse left out.
    std::vector<CellFill> fills() const;

private:
    void preview(const QString& pattern);

    const FolderEdits& edits_;
    const std::vector<std::size_t> rows_;
    NamePatternBox* patternBox_;
    QLabel* problem_;
    QLabel* count_;
    NameTagsPreviewModel* model_;
    QTableView* table_;
    QPushButton* applyButton_;
};
