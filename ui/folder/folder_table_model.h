// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's MP3 files, one row a file in the folder's order, and their
// ID3v1 tags as the table shows them. Rows come at the end, in batches, as
// they are read; the texts cross into Qt only when a cell is asked for.
#pragma once

#include "code_page.h"
#include "folder_edits.h"
#include "folder_table_row.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

class FolderTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FileColumn, TitleColumn, ArtistColumn, AlbumColumn, YearColumn, TrackColumn, CommentColumn,
                  GenreColumn, ColumnCount };
    // What a column sorts by: the folder's order for the names, the value
    // for numbers, the text for the rest.
    static constexpr int kSortRole = Qt::UserRole;

    explicit FolderTableModel(CodePage page, QObject* parent = nullptr);

    void clear();
    void append(std::vector<FolderTableRow> rows);
    // What players show where the row's fields differ from its ID3v2 tag.
    void setPlayers(std::size_t row, std::vector<PlayersDifference> players);
    const FolderTableRow& row(std::size_t at) const { return rows_[at]; }
    // The rows as the batch's write reads them, with their changes, by the
    // same indexes.
    FolderEdits& edits() { return edits_; }
    const FolderEdits& edits() const { return edits_; }
    // The rows show their files as the edits now hold them, after a write
    // or an undo.
    void refresh(const std::vector<std::size_t>& rows);
    std::size_t size() const { return rows_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const FolderTableRow& row, int column) const;
    QVariant sortValue(const FolderTableRow& row, int at, int column) const;
    QString rowHint(const FolderTableRow& row) const;
    QIcon mark(const FolderTableRow& row) const;

    const CodePage page_;
    std::vector<FolderTableRow> rows_;
    FolderEdits edits_;
    // Taken from the style at the first mark drawn.
    mutable QIcon playersIcon_;
    mutable QIcon failureIcon_;
};
