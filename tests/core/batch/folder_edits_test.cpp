// SPDX-License-Identifier: GPL-3.0-or-later
// The changes held in the table over the rows as read.
#include "folder_edits.h"

#include "tag_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A row as a read gives it, with no file behind: the edits never touch one.
FolderRow rowOf(const std::string& title, std::uint8_t track = 0, const std::string& comment = "Comment")
{
    FolderRow row;
    row.path = "/music/" + title + ".mp3";
    // The order is that of the tag's fields: title, artist, album, year, comment, genre. The genre
    // is held as its number in text.
    row.content.texts = {{title, "Artist", "Album", "1999", comment, "17"}};
    row.content.track = track;
    row.endsWithTag = true;
    return row;
}

// A row whose read failed: the error is set and the content stays empty. Edits to such a row are
// refused with UnreadableFile.
FolderRow unreadableRow()
{
    FolderRow row;
    row.path = "/music/gone.mp3";
    row.error = 2;
    return row;
}

// Exactly thirty bytes, the full ID3v1 comment. Cut to 28 it loses "k!", which the tests look for.
const std::string kLongComment = "A comment of thirty bytes, ok!";

class Edits : public ::testing::Test {
protected:
    FolderEdits edits{CodePage(1252)};
    // Adds rows titled "t0", "t1" and so on, and returns their indices in that order. The other
    // fields are the same in each row.
    std::vector<std::size_t> add(int count)
    {
        std::vector<std::size_t> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(edits.addRow(rowOf("t" + std::to_string(i))));
        return rows;
    }
};

// A file renamed keeps the changes not yet written, which go to it under
// its new name.
TEST_F(Edits, ARowRenamedKeepsItsChanges)
{
    // One row has a change and the other has none, which shows that renaming neither drops a
    // change nor counts as one.
    const std::vector<std::size_t> rows = add(2);
    ASSERT_EQ(edits.set(rows[0], CellField::Title, "New"), std::nullopt);
    edits.renameRow(rows[0], "/music/01 - New.mp3");
    edits.renameRow(rows[1], "/music/02 - t1.mp3");
    EXPECT_EQ(edits.row(rows[0]).path, "/music/01 - New.mp3");
    EXPECT_EQ(edits.row(rows[1]).path, "/music/02 - t1.mp3");
    EXPECT_EQ(edits.shown(rows[0], CellField::Title), "New");
    EXPECT_EQ(edits.row(rows[0]).content.texts[TagField::Title], "t0");
    EXPECT_EQ(edits.changedRows(), std::vector<std::size_t>{rows[0]});
    EXPECT_FALSE(edits.isChanged(rows[1]));
}

// The pending value lies over the content read and never replaces it. That is how a cell set back
// to "Old" can be recognised as unchanged and leave the list of rows to write.
TEST_F(Edits, ACellShowsItsPendingValueOverTheOneRead)
{
    const std::size_t row = edits.addRow(rowOf("Old"));
    EXPECT_FALSE(edits.isChanged(row));
    EXPECT_EQ(edits.set(row, CellField::Title, "New"), std::nullopt);
    EXPECT_EQ(edits.shown(row, CellField::Title), "New");
    EXPECT_EQ(edits.row(row).content.texts[TagField::Title], "Old");
    EXPECT_TRUE(edits.isChanged(row));
    EXPECT_TRUE(edits.isChanged(row, CellField::Title));
    EXPECT_FALSE(edits.isChanged(row, CellField::Artist));
    EXPECT_EQ(edits.changedRows(), std::vector<std::size_t>{row});
    // Back to what was read: nothing left to write.
    EXPECT_EQ(edits.set(row, CellField::Title, "Old"), std::nullopt);
    EXPECT_FALSE(edits.isChanged(row));
    EXPECT_TRUE(edits.changedRows().empty());
}

// Each refusal has its own reason, and none leaves a pending value behind. For the unreadable row
// the title itself would be valid; the row is what refuses it.
TEST_F(Edits, ARefusedValueChangesNothing)
{
    const std::size_t row = edits.addRow(rowOf("Old"));
    EXPECT_EQ(edits.set(row, CellField::Year, "20x4"), CellRefusal::NotDigits);
    EXPECT_EQ(edits.set(row, CellField::Genre, "300"), CellRefusal::AboveHighest);
    EXPECT_EQ(edits.set(row, CellField::Title, std::string(31, 'x')), CellRefusal::TooLong);
    EXPECT_FALSE(edits.isChanged(row));
    const std::size_t gone = edits.addRow(unreadableRow());
    EXPECT_EQ(edits.set(gone, CellField::Title, "New"), CellRefusal::UnreadableFile);
    EXPECT_FALSE(edits.isChanged(gone));
}

TEST_F(Edits, ATrackAndAGenreKeepTheFormTheTagGivesBack)
{
    const std::size_t row = edits.addRow(rowOf("Old", 7));
    // The value is put in its normal form before it is compared with the one read: "007" becomes
    // "7", which the row already holds.
    EXPECT_EQ(edits.set(row, CellField::Track, "007"), std::nullopt);
    EXPECT_FALSE(edits.isChanged(row)); // the same number
    EXPECT_EQ(edits.set(row, CellField::Genre, "017"), std::nullopt);
    EXPECT_FALSE(edits.isChanged(row));
    // Zero means no track, so the cell shows empty while the content built for the tag holds 0.
    EXPECT_EQ(edits.set(row, CellField::Track, "0"), std::nullopt);
    EXPECT_EQ(edits.shown(row, CellField::Track), "");
    EXPECT_EQ(edits.shownContent(row).track, 0);
}

TEST_F(Edits, ATrackCutsALongCommentAndSaysWhat)
{
    const std::size_t row = edits.addRow(rowOf("Old", 0, kLongComment));
    EXPECT_EQ(edits.commentWidth(row), 30u);
    // ID3v1 stores a track in the last two bytes of the comment, a zero and the number. The width
    // drops from 30 to 28, and a comment already there is cut to fit.
    EXPECT_EQ(edits.set(row, CellField::Track, "3"), std::nullopt);
    EXPECT_EQ(edits.shown(row, CellField::Comment), kLongComment.substr(0, 28));
    EXPECT_EQ(edits.commentCut(row), "k!");
    EXPECT_EQ(edits.commentWidth(row), 28u);
    // Only the ID3v1 tag lacks room: the ID3v2 tag keeps its comment.
    ASSERT_NE(edits.pending(row, CellField::Comment), nullptr);
    EXPECT_FALSE(edits.pending(row, CellField::Comment)->typed);
    EXPECT_FALSE(edits.id3v2Edits(row)[static_cast<std::size_t>(Id3v2Text::Comment)]);
    // The whole content can be built as a tag.
    EXPECT_NO_THROW(buildTag(edits.shownContent(row)));
    // A track taken off leaves the comment cut; a new comment ends the mark.
    EXPECT_EQ(edits.set(row, CellField::Track, ""), std::nullopt);
    EXPECT_EQ(edits.shown(row, CellField::Comment), kLongComment.substr(0, 28));
    EXPECT_EQ(edits.set(row, CellField::Comment, "Short"), std::nullopt);
    EXPECT_EQ(edits.commentCut(row), "");
}

// The bytes and the typed text are kept apart. The track cuts only the 30 bytes meant for the
// ID3v1 tag, so the ID3v2 tag still receives the full text. A comment that was only read and then
// cut is not sent there at all.
TEST_F(Edits, ACommentTypedLongThenCutByATrackStaysTheUsersForTheId3v2Tag)
{
    const std::size_t row = edits.addRow(rowOf("Old"));
    EXPECT_EQ(edits.set(row, CellField::Comment, kLongComment, "Un commentaire complet"), std::nullopt);
    EXPECT_EQ(edits.set(row, CellField::Track, "1"), std::nullopt);
    EXPECT_EQ(edits.shown(row, CellField::Comment).size(), 28u);
    EXPECT_EQ(edits.id3v2Edits(row)[static_cast<std::size_t>(Id3v2Text::Comment)], "Un commentaire complet");
}

// The limit follows the row's track as read, with no edit needed: 29 bytes are refused and 28
// accepted.
TEST_F(Edits, ACommentBesideATrackHoldsTwentyEightBytes)
{
    const std::size_t row = edits.addRow(rowOf("Old", 5));
    EXPECT_EQ(edits.set(row, CellField::Comment, std::string(29, 'c')), CellRefusal::TooLong);
    EXPECT_EQ(edits.set(row, CellField::Comment, std::string(28, 'c')), std::nullopt);
}

TEST_F(Edits, TheId3v2TagGetsWhatWasTypedOrTheBytesReadInThePage)
{
    const std::size_t row = edits.addRow(rowOf("Old"));
    // With both forms given, the ID3v2 tag takes the typed text and not the bytes.
    edits.set(row, CellField::Title, "Ol\xe9", "Olé typed");
    // With no typed text the bytes are decoded through the table's code page: 0xE9 is "é" in 1252,
    // and the edit comes out as UTF-8.
    edits.set(row, CellField::Artist, "Caf\xe9");
    // The genre leaves as a name, 13 being "Pop" in the ID3v1 list, while the track below stays a
    // number. The album, never set, gives no edit.
    edits.set(row, CellField::Genre, "13");
    edits.set(row, CellField::Track, "4");
    const Id3v2Edits id3v2 = edits.id3v2Edits(row);
    EXPECT_EQ(id3v2[static_cast<std::size_t>(Id3v2Text::Title)], "Olé typed");
    EXPECT_EQ(id3v2[static_cast<std::size_t>(Id3v2Text::Artist)], "Café");
    EXPECT_EQ(id3v2[static_cast<std::size_t>(Id3v2Text::Genre)], "Pop");
    EXPECT_EQ(id3v2[static_cast<std::size_t>(Id3v2Text::Track)], "4");
    EXPECT_FALSE(id3v2[static_cast<std::size_t>(Id3v2Text::Album)]);
    // A number that names no genre leaves the frame alone.
    edits.set(row, CellField::Genre, "200");
    EXPECT_FALSE(edits.id3v2Edits(row)[static_cast<std::size_t>(Id3v2Text::Genre)]);
}

TEST_F(Edits, ApplySetsOneColumnOverTheRowsThatTakeIt)
{
    const std::vector<std::size_t> rows = add(2);
    const std::size_t tracked = edits.addRow(rowOf("Tracked", 2));
    const std::size_t gone = edits.addRow(unreadableRow());
    // Twenty-nine bytes fit a row without a track and not one with a track, so the same value is
    // taken by some rows and refused by another.
    const std::string comment(29, 'c');
    // Refusals come back in the order of the rows given, and one refused row does not stop the
    // rest.
    const std::vector<RefusedCell> refused = edits.apply({rows[0], rows[1], tracked, gone}, CellField::Comment, comment);
    EXPECT_EQ(refused, (std::vector<RefusedCell>{{tracked, CellRefusal::TooLong}, {gone, CellRefusal::UnreadableFile}}));
    EXPECT_EQ(edits.shown(rows[0], CellField::Comment), comment);
    EXPECT_EQ(edits.shown(rows[1], CellField::Comment), comment);
    EXPECT_FALSE(edits.isChanged(tracked));
    // Set for several rows at once, it counts as typed.
    EXPECT_EQ(edits.id3v2Edits(rows[1])[static_cast<std::size_t>(Id3v2Text::Comment)], comment);
}

TEST_F(Edits, NumberingFollowsTheOrderGivenAndSkipsWhatCannotBeRead)
{
    const std::vector<std::size_t> rows = add(3);
    const std::size_t gone = edits.addRow(unreadableRow());
    // Numbers follow the list, not the table. The unreadable row uses none up: rows[2] gets 1, and
    // rows[0], next after the gap, gets 2.
    const std::vector<RefusedCell> refused = edits.number({rows[2], gone, rows[0], rows[1]});
    EXPECT_EQ(refused, (std::vector<RefusedCell>{{gone, CellRefusal::UnreadableFile}}));
    EXPECT_EQ(edits.shown(rows[2], CellField::Track), "1");
    EXPECT_EQ(edits.shown(rows[0], CellField::Track), "2");
    EXPECT_EQ(edits.shown(rows[1], CellField::Track), "3");
    EXPECT_EQ(edits.id3v2Edits(rows[0])[static_cast<std::size_t>(Id3v2Text::Track)], "2");
}

TEST_F(Edits, NumberingStopsAt255)
{
    const std::vector<std::size_t> rows = add(257);
    const std::vector<RefusedCell> refused = edits.number(rows);
    // The track is a single byte, so index 254 takes 255, the last number. The two rows after it
    // are refused and left unchanged; the count does not wrap round to zero.
    EXPECT_EQ(refused, (std::vector<RefusedCell>{{rows[255], CellRefusal::AboveHighest},
                                                 {rows[256], CellRefusal::AboveHighest}}));
    EXPECT_EQ(edits.shown(rows[254], CellField::Track), "255");
    EXPECT_FALSE(edits.isChanged(rows[255]));
}

TEST_F(Edits, RevertTakesBackTheRowsGivenOnly)
{
    const std::vector<std::size_t> rows = add(3);
    edits.apply(rows, CellField::Album, "Nouveau");
    edits.set(rows[1], CellField::Track, "9");
    // A revert clears each column of a row, here the album and the track of rows[1], and leaves
    // the row not listed with its change.
    edits.revert({rows[0], rows[1]});
    EXPECT_FALSE(edits.isChanged(rows[0]));
    EXPECT_FALSE(edits.isChanged(rows[1]));
    EXPECT_EQ(edits.shown(rows[1], CellField::Track), "");
    EXPECT_EQ(edits.shown(rows[1], CellField::Album), "Album");
    EXPECT_EQ(edits.shown(rows[2], CellField::Album), "Nouveau");
}

} // namespace
