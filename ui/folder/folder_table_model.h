// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's MP3 files, one row a file in the folder's order, and their
// ID3v1 tags as the table shows them, over the batch's own store of the rows
// and their changes, so that what the table shows is what a write writes.
// Rows come at the end, in batches, as they are read; the texts cross into
// Qt only when a cell is asked for.
#pragma once

#include "cell_entry.h"
#include "code_page.h"
#include "folder_edits.h"
#include "id3v2_fill.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the user typed into a cell, as its editor hands it over: the text,
// and whether the editor cut an insertion to the field's limit.
struct TypedCell {
    QString text;
    bool cut = false;
};

// A cell's value made elsewhere than in its editor, from a file's name.
struct CellFill {
    std::size_t row;
    CellField field;
    CellEntry entry;
};

class FolderTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FileColumn, TitleColumn, ArtistColumn, AlbumColumn, YearColumn, TrackColumn, CommentColumn,
                  GenreColumn, ColumnCount };
    // What a column sorts by: the folder's order for the names, the value
    // for numbers, the text for the rest.
    static constexpr int kSortRole = Qt::UserRole;
    // The bytes a cell's editor takes: the comment's depend on the track.
    static constexpr int kLimitRole = Qt::UserRole + 1;

    explicit FolderTableModel(CodePage page, QObject* parent = nullptr);

    // The field a column edits; none for the file's name.
    static std::optional<CellField> fieldOf(int column);
    static int columnOf(CellField field);
    // A column's caption in the header.
    static QString caption(int column);

    // The font of the table, whose bold shows the changed cells.
    void setFont(const QFont& font);

    void clear();
    // The folder holds this many files: the rows to come need no moves.
    void expect(std::size_t rows) { edits_.reserve(rows); }
    void append(std::vector<FolderRow> rows);
    // What the second pass saw of the row's ID3v2 tag; whether the row now
    // shows that its ID3v2 tag differs.
    bool takeId3v2Look(std::size_t row, Id3v2Look look);
    bool differsFromId3v2(std::size_t row) const;
    std::size_t size() const { return edits_.size(); }
    const FolderEdits& edits() const { return edits_; }
    // For a write or an undo, which replace rows; refreshRows then shows them.
    FolderEdits& edits() { return edits_; }
    // These rows changed in edits() behind the model: they show anew, their
    // cells' marks gone.
    void refreshRows(const std::vector<std::size_t>& rows);
    // These rows' files took other names: their cells keep their marks.
    void showRenamed(const std::vector<std::size_t>& rows);

    // The user's own changes over several rows. text as typed; cut: the
    // edit box cut it.
    std::vector<RefusedCell> apply(const std::vector<std::size_t>& rows, CellField field, const QString& text,
                                   bool cut);
    // Each cell as its entry says, in the order given; the refused keep theirs.
    std::vector<RefusedCell> fill(std::vector<CellFill> fills);
    std::vector<RefusedCell> number(const std::vector<std::size_t>& rowsInOrder);
    void revert(const std::vector<std::size_t>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A QString or a TypedCell in Qt::EditRole; a refusal is told by cellsRefused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The changes not yet written are others.
    void editsChanged();
    // A value the user typed into a cell that its field cannot hold.
    void cellsRefused(const std::vector<RefusedCell>& refused, CellField field);

private:
    QString text(std::size_t at, int column) const;
    QString fileName(std::size_t at) const;
    QVariant sortValue(std::size_t at, int column) const;
    std::optional<PlayersText> playersAt(std::size_t at, Id3v2Text text) const;
    QString rowHint(std::size_t at) const;
    QString cellHint(std::size_t at, CellField field) const;
    QStringList rowMarks(std::size_t at) const;
    QIcon mark(std::size_t at) const;
    std::optional<CellRefusal> setCell(std::size_t row, CellField field, const QString& text, bool cut);
    std::optional<CellRefusal> setEntry(std::size_t row, CellField field, CellEntry entry);
    std::optional<CellRefusal> typeCell(std::size_t row, CellField field, const QString& text, bool cut);
    void dropNotes(std::size_t row);
    void showRow(std::size_t row);

    const CodePage page_;
    FolderEdits edits_;
    // What the cells the user set lost on the way in (a cut, characters
    // the page lacks), until written or taken back; few, by row and field.
    std::map<std::pair<std::size_t, CellField>, FillNote> notes_;
    QFont changedFont_;
    // Taken from the style at the first mark drawn.
    mutable QIcon playersIcon_;
    mutable QIcon failureIcon_;
    mutable QIcon changedIcon_;
    mutable QIcon noteIcon_;
};
