// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_edits.h"

#include "track_number.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps, for each row, what was read from the file and, apart from it, the cells changed but not
// yet written. shown gives the pending cell if there is one and the read value otherwise; the
// comment's width and the content to write are both worked out from it. An edit comes in through
// set, which checks it, brings it to normal form, stores it with put, cuts the comment if a track
// needs the room, and drops edits left empty. A row therefore holds edits only while some cell
// differs from what was read.
std::size_t indexOf(CellField field) { return static_cast<std::size_t>(field); }

bool hasTrack(const std::string& track) { return !track.empty(); }

} // namespace

bool FolderEdits::RowEdits::empty() const
{
    return std::none_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.has_value(); });
}

std::size_t FolderEdits::addRow(FolderRow row)
{
    rows_.push_back({std::move(row), nullptr});
    return rows_.size() - 1;
}

void FolderEdits::takeId3v2Look(std::size_t index, Id3v2Look look)
{
    FolderRow& row = rows_.at(index).read;
    // A look without texts also clears those of an earlier look.
    row.id3v2Texts = look.texts ? std::make_shared<const Id3v2PlayersTexts>(std::move(*look.texts)) : nullptr;
    // A look that failed leaves the tag unwritten: the check has nothing to compare.
    if (look.seen) {
        row.seen.start = *look.seen;
        row.id3v2Refusal = look.refusal;
        // A start of length 0 counts as not looked at, and BatchWrite then leaves the ID3v2 tag
        // alone.
        row.id3v2LookedAt = look.seen->length != 0;
    }
}

void FolderEdits::replaceRow(std::size_t index, FolderRow row)
{
    Entry& entry = rows_.at(index);
    entry.read = std::move(row);
    // The edits were made against the old values, so they go with them.
    entry.edits.reset();
}

// Changes the path alone: unlike replaceRow, it keeps the content read and the pending edits.
void FolderEdits::renameRow(std::size_t index, std::string newPath) { rows_.at(index).read.path = std::move(newPath); }

std::string FolderEdits::readValue(std::size_t index, CellField field) const
{
    const TagContent& content = rows_.at(index).read.content;
    // The track is a number of its own in the content, not one of byField, so it has to branch off
    // before the index is used.
    if (field == CellField::Track)
        return trackText(content.track);
    return content.texts.byField[indexOf(field)];
}

std::string FolderEdits::shown(std::size_t index, CellField field) const
{
    if (const PendingCell* cell = pending(index, field))
        return cell->bytes;
    return readValue(index, field);
}

TagContent FolderEdits::shownContent(std::size_t index) const
{
    TagContent content;
    // The cast needs TagField and CellField to number the six fields they share alike.
    for (const TagField field : kAllTagFields)
        content.texts[field] = shown(index, static_cast<CellField>(field));
    content.track = parseTrack(shown(index, CellField::Track));
    return content;
}

std::size_t FolderEdits::commentWidth(std::size_t index) const
{
    // Goes by the track as shown, so one typed or cleared but not yet written already changes the
    // width.
    return hasTrack(shown(index, CellField::Track)) ? kCommentWidthWithTrack : kCommentWidth;
}

// The pointer leads into the row's edits: do not use it after a put, revert or replaceRow on that
// row.
const PendingCell* FolderEdits::pending(std::size_t index, CellField field) const
{
    const std::unique_ptr<RowEdits>& edits = rows_.at(index).edits;
    if (!edits || !edits->cells[indexOf(field)])
        return nullptr;
    return &*edits->cells[indexOf(field)];
}

std::string FolderEdits::commentCut(std::size_t index) const
{
    const std::unique_ptr<RowEdits>& edits = rows_.at(index).edits;
    return edits ? edits->commentCut : std::string();
}

std::vector<std::size_t> FolderEdits::changedRows() const
{
    std::vector<std::size_t> changed;
    for (std::size_t index = 0; index < rows_.size(); ++index)
        if (isChanged(index))
            changed.push_back(index);
    return changed;
}

Id3v2Edits FolderEdits::id3v2Edits(std::size_t index) const
{
    Id3v2Edits edits;
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        const auto field = static_cast<CellField>(i);
        const PendingCell* cell = pending(index, field);
        // An entry left unset means that the user typed nothing there, which is not the same as a
        // field typed empty.
        if (!cell || !cell->typed)
            continue;
        // For the other fields the typed utf8 goes before the bytes, since after a cut the bytes
        // hold only the first 28 of the comment while utf8 still has it whole.
        if (field == CellField::Track)
            edits[i] = id3v2TrackText(parseTrack(cell->bytes));
        else if (field == CellField::Genre)
            edits[i] = id3v2GenreText(cell->bytes);
        else
            edits[i] = cell->utf8 ? *cell->utf8 : utf16ToUtf8(page_.toUtf16(cell->bytes));
    }
    return edits;
}

std::optional<CellRefusal> FolderEdits::set(std::size_t index, CellField field, const std::string& bytes,
                                            const std::optional<std::string>& utf8)
{
    if (rows_.at(index).read.error)
        return CellRefusal::UnreadableFile;
    if (const std::optional<CellRefusal> refusal = cellRefusal(field, bytes, commentWidth(index)))
        return refusal;
    put(index, field, {normalCellText(field, bytes), true, utf8});
    // A newly typed comment makes the piece cut from the old one meaningless. The edits may be
    // absent, as put creates none for a value equal to the one read.
    if (field == CellField::Comment && rows_[index].edits)
        rows_[index].edits->commentCut.clear();
    // Must follow put, because cutCommentFor reads the new track through shown.
    if (field == CellField::Track)
        cutCommentFor(index);
    dropIfEmpty(index);
    return std::nullopt;
}

void FolderEdits::put(std::size_t index, CellField field, PendingCell cell)
{
    Entry& entry = rows_[index];
    // Typing the read value again takes the edit back: with abc read, typing abd and then abc
    // leaves no pending cell.
    if (cell.bytes == readValue(index, field)) {
        if (entry.edits)
            entry.edits->cells[indexOf(field)].reset();
        return;
    }
    if (!entry.edits)
        entry.edits = std::make_unique<RowEdits>();
    entry.edits->cells[indexOf(field)] = std::move(cell);
}

// The user's own comment stays theirs for the ID3v2 tag, which has room
// for all of it; a comment only read is cut for the ID3v1 tag alone.
void FolderEdits::cutCommentFor(std::size_t index)
{
    const std::string comment = shown(index, CellField::Comment);
    if (!hasTrack(shown(index, CellField::Track)) || comment.size() <= kCommentWidthWithTrack)
        return;
    const PendingCell* was = pending(index, CellField::Comment);
    // Everything needed from was is copied here, before put overwrites the cell it points to. A
    // comment of 30 bytes leaves 28 in the cell and 2 for commentCut.
    PendingCell cut{comment.substr(0, kCommentWidthWithTrack), was && was->typed, was ? was->utf8 : std::nullopt};
    put(index, CellField::Comment, std::move(cut));
    // The edits exist by now: either the comment was already pending, or it was the one read, and
    // the shorter cut differs from it, so put has created them.
    rows_[index].edits->commentCut = comment.substr(kCommentWidthWithTrack);
}

void FolderEdits::dropIfEmpty(std::size_t index)
{
    std::unique_ptr<RowEdits>& edits = rows_[index].edits;
    if (edits && edits->empty())
        edits.reset();
}

std::vector<RefusedCell> FolderEdits::apply(const std::vector<std::size_t>& indexes, CellField field,
                                            const std::string& bytes, const std::optional<std::string>& utf8)
{
    std::vector<RefusedCell> refused;
    // A refused row does not stop the others, which still take the value.
    for (const std::size_t index : indexes)
        if (const std::optional<CellRefusal> refusal = set(index, field, bytes, utf8))
            refused.push_back({index, *refusal});
    return refused;
}

std::vector<RefusedCell> FolderEdits::number(const std::vector<std::size_t>& indexesInOrder)
{
    std::vector<RefusedCell> refused;
    int track = 0;
    for (const std::size_t index : indexesInOrder) {
        // Checked ahead of set so that an unreadable file uses up no number: a good, an unreadable
        // and a good row get 1, nothing and 2.
        if (rows_.at(index).read.error) {
            refused.push_back({index, CellRefusal::UnreadableFile});
            continue;
        }
        const std::string text = std::to_string(++track);
        // From the 256th readable row on, set refuses with AboveHighest and those rows keep the
        // track they had.
        if (const std::optional<CellRefusal> refusal = set(index, CellField::Track, text, text))
            refused.push_back({index, *refusal});
    }
    return refused;
}

void FolderEdits::revert(const std::vector<std::size_t>& indexes)
{
    // Dropping the edits is enough, as the values read were never overwritten.
    for (const std::size_t index : indexes)
        rows_.at(index).edits.reset();
}
