// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's table: its rows as read, and the changes the user made over
// them, not yet written. A pending value is bytes in the code page in force,
// as the field would hold them, with the text as the user typed it (UTF-8)
// for the ID3v2 tag; a value set over several rows at once, or by the
// numbering, counts as typed.
//
// The comment holds 28 bytes beside a track: a track set on a row whose
// comment is longer cuts the comment to 28 bytes, as a change of its own
// that the ID3v2 tag does not get, and the row keeps what was cut off for
// the window to show as a mark, until the row is written or reverted. A
// track taken off again does not give the cut bytes back. A comment set on
// a row with a track is held to 28 bytes.
#pragma once

#include "cell_rules.h"
#include "code_page.h"
#include "folder_row.h"
#include "id3v2_edits.h"
#include "id3v2_look.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PendingCell {
    std::string bytes;
    // The user's own value, which the ID3v2 tag gets; a cut comment is not.
    bool typed = true;
    // As typed; without it, the frame gets the bytes read in the page.
    std::optional<std::string> utf8;
};

// A cell that the rules refused, and why.
struct RefusedCell {
    std::size_t row;
    CellRefusal refusal;
    bool operator==(const RefusedCell&) const = default;
};

class FolderEdits {
public:
    explicit FolderEdits(CodePage page) : page_(page) {}

    const CodePage& codePage() const { return page_; }

    // Rows keep their index for the table's life, whatever order it shows.
    std::size_t addRow(FolderRow row);
    // Room for this many rows, when they are known to come.
    void reserve(std::size_t rows) { rows_.reserve(rows); }
    std::size_t size() const { return rows_.size(); }
    const FolderRow& row(std::size_t index) const { return rows_.at(index).read; }
    // What the window's second pass saw of the file's ID3v2 tag.
    void takeId3v2Look(std::size_t index, Id3v2Look look);
    // The file as it now is, after a write or an undo; its changes go.
    void replaceRow(std::size_t index, FolderRow row);
    // The file under a new name: the row's changes stay for it.
    void renameRow(std::size_t index, std::string newPath);

    // The value as shown: pending, else read.
    std::string shown(std::size_t index, CellField field) const;
    TagContent shownContent(std::size_t index) const;
    // 28 while the shown track is set, else 30.
    std::size_t commentWidth(std::size_t index) const;
    bool isChanged(std::size_t index) const { return rows_.at(index).edits != nullptr; }
    bool isChanged(std::size_t index, CellField field) const { return pending(index, field) != nullptr; }
    const PendingCell* pending(std::size_t index, CellField field) const;
    // What a track cut off the comment, for the mark; empty when nothing was.
    std::string commentCut(std::size_t index) const;
    std::vector<std::size_t> changedRows() const;
    // What the row's ID3v2 tag is to get; nothing typed, none.
    Id3v2Edits id3v2Edits(std::size_t index) const;

    // A value equal to the one read takes the cell's change back.
    std::optional<CellRefusal> set(std::size_t index, CellField field, const std::string& bytes,
                                   const std::optional<std::string>& utf8 = std::nullopt);
    // One column's value over several rows; the rows that refuse it keep theirs.
    std::vector<RefusedCell> apply(const std::vector<std::size_t>& indexes, CellField field, const std::string& bytes,
                                   const std::optional<std::string>& utf8 = std::nullopt);
    // The track 1 to N over the rows in the order given; a row that cannot be
    // read takes no number, and none goes past 255.
    std::vector<RefusedCell> number(const std::vector<std::size_t>& indexesInOrder);
    void revert(const std::vector<std::size_t>& indexes);

private:
    struct RowEdits {
        std::array<std::optional<PendingCell>, kId3v2TextCount> cells;
        std::string commentCut;
        bool empty() const;
    };
    // Edits are made for the few rows changed: a large folder holds little.
    struct Entry {
        FolderRow read;
        std::unique_ptr<RowEdits> edits;
    };
    std::string readValue(std::size_t index, CellField field) const;
    void put(std::size_t index, CellField field, PendingCell cell);
    void cutCommentFor(std::size_t index);
    void dropIfEmpty(std::size_t index);

    CodePage page_;
    std::vector<Entry> rows_;
};
