// SPDX-License-Identifier: GPL-3.0-or-later
// session: the editing of one file over both tags, its questions and its way back.
// The editing of one MP3 file's tag at a time: the current file, the six
// texts and the track with the genre's name, and whether the user changed a
// text since the file was read or written. The window tells the session what
// the user did, then shows what it holds; the session runs the flow and asks
// its questions through the window.
#pragma once

#include "code_page.h"
#include "editing_questions.h"
#include "file_layer.h"
#include "id3v2_fill.h"
#include "id3v2_look.h"
#include "id3v2_players_texts.h"
#include "id3v2_rewrite.h"
#include "id3v2_writing.h"
#include "seen_file.h"
#include "tag_fields.h"
#include "undo_steps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class EditingSession {
public:
    // The file to open, a UTF-8 path; nullopt when the user gives up.
    using PathChooser = std::function<std::optional<std::string>()>;

    using FileOperation = EditingQuestions::FileOperation;
    using ChangedFileAnswer = EditingQuestions::ChangedFileAnswer;
    using TrackConflict = EditingQuestions::TrackConflict;
    using TrackConflictAnswer = EditingQuestions::TrackConflictAnswer;
    using FileChange = EditingQuestions::FileChange;
    using LongId3v2Text = EditingQuestions::LongId3v2Text;

    // The texts are bytes in page. The questions outlive the session.
    EditingSession(CodePage page, EditingQuestions& questions);
    // Asks nothing: every answer is the one that changes nothing.
    explicit EditingSession(CodePage page);

    const CodePage& codePage() const { return page_; }

    // The full path of the current file, UTF-8; empty until the first open.
    const std::string& filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    const TagTexts& texts() const { return texts_; }
    const std::string& text(TagField field) const { return texts_[field]; }
    // The track as typed: digits, empty or 0 for none.
    const std::string& track() const { return track_; }
    // The name of the genre last given by number; an emptied genre keeps it.
    const std::string& genreName() const { return genreName_; }
    // The comment's bytes in the tag: 28 while a track is set, else 30.
    std::size_t commentLimit() const;
    bool hasTrackConflict() const;
    // A file has been read: the tag can be written.
    bool canWrite() const { return canWrite_; }
    // The current file, as last read or written, ends with a tag.
    bool canRemove() const { return canRemove_; }
    // The file just read also holds an ID3v2 tag, which players show instead.
    bool hasId3v2() const { return hasId3v2_; }
    // Why the ID3v2 tag cannot be written back; nullopt when it can, when
    // there is none, or before it has been looked at.
    std::optional<Id3v2RewriteRefusal> id3v2Refusal() const { return id3v2Refusal_; }
    // The ID3v2 tag is looked at apart from the open, with its texts (below).
    bool id3v2LookedAt() const { return id3v2LookedAt_; }
    bool canWriteId3v2() const { return hasId3v2_ && id3v2LookedAt_ && !id3v2Refusal_; }
    // What the last write did with the ID3v2 tag; nullopt when it left it alone.
    std::optional<Id3v2WriteOutcome> lastId3v2Write() const { return lastId3v2Write_; }
    // Why the last write left alone the ID3v2 tag that it had changes for,
    // found only as it read the whole tag; nullopt when it did not.
    std::optional<Id3v2RewriteRefusal> lastId3v2Refusal() const { return lastId3v2Refusal_; }
    // The ID3v2 tag's texts, to say beside each field what players show,
    // and whether it can be written, are read apart from the open (on a
    // thread: a tag may be long to read) and again after each change of the
    // file. stamp tells which state of the file they come from.
    struct Id3v2Read {
        std::string path;
        std::uint64_t stamp = 0;
    };
    // What is to be read now; nullopt when the file has no ID3v2 tag or its
    // look for the file as it is has come.
    std::optional<Id3v2Read> id3v2ToRead() const;
    // The look for stamp; one of an earlier state of the file is dropped.
    void takeId3v2(std::uint64_t stamp, Id3v2Look look);
    // The same read here and now, for a caller with no thread to wait for.
    void takeId3v2Now(const TextFitter& fit);
    // What players show in place of the field (or the track), when it
    // differs from what the field holds.
    std::optional<PlayersText> playersText(Id3v2Text which) const;
    // What the next undo takes back; nullopt when nothing can be.
    std::optional<FileOperation> undoableOperation() const;
    // How many times the fields took what the file holds: opened, read
    // again, or emptied with the removed tag.
    std::uint64_t readCount() const { return readCount_; }
    // The current file took a new name in its folder: the session, its undo
    // steps too, follow it there. False when from is not the current file.
    bool followRename(const std::string& from, const std::string& to);
    std::string folderPart() const;   // UTF-8
    std::string fileNamePart() const; // UTF-8

    // Writes and removals leave the file's modification time as it was.
    void setKeepModificationTime(bool keep) { keepModificationTime_ = keep; }
    bool keepsModificationTime() const { return keepModificationTime_; }
    // Writes also put the fields that the user changed since the file was
    // read into its ID3v2 tag, when it has one that can be written.
    void setWriteId3v2(bool write) { writeId3v2_ = write; }
    bool writesId3v2() const { return writeId3v2_; }

    // The user changed a field: by typing, pasting, or picking from a list.
    // A field keeps the text up to its first line break. A genre that is no
    // whole number throws ConvertError and changes nothing. A comment that
    // starts a conflict with the track asks about it. \p unicode is the
    // field's text as the user sees it, UTF-8, for the ID3v2 tag; without
    // it, the bytes read in the page. A new unicode text over the same bytes
    // changes only what the ID3v2 tag gets.
    void edit(TagField field, const std::string& text, const std::optional<std::string>& unicode = std::nullopt);
    // The same for the track: anything but digits throws ConvertError, a
    // number above 255 TrackRangeError, and nothing changes.
    void editTrack(const std::string& text);
    // The title from the current file's name, without its extension.
    void titleFromFileName();
    // Every field and the track from the current file's ID3v2 tag, read now,
    // as the user's own edits: nothing is written. The texts enter as fit
    // takes them; a field whose frame cannot be read stays as it is. Throws
    // IoError or Id3v2TagError, and nothing changes.
    Id3v2Fill fillFromId3v2(const TextFitter& fit);

    // Asks about a changed tag, then opens the chosen file and reads its tag.
    // The open stops where the user stops a write that the question asked for.
    void open(const PathChooser& choosePath);
    // The same for a file handed to the program, with no dialog: the question
    // comes once.
    void openFile(const std::string& path);
    // The same for a write or a removal that follows at once, as from a
    // shell: the file is opened for writing (for reading alone when it
    // cannot be, and the change then fails for the usual reason) and held,
    // so that it is read and changed through one handle, opened once. The
    // change made through it is not looked at after, and leaves no undo step.
    // A change that has no use for the ID3v2 tag may skip the look at the
    // file's start: the file then reads as one without an ID3v2 tag, which
    // the change of its end leaves as it was.
    enum class Id3v2Header { Read, Skip };
    void openFileToChange(const std::string& path, Id3v2Header header = Id3v2Header::Read);
    // True when the tag was written; false when the user stopped it at a
    // question about the track, a changed file or a date that cannot be kept.
    bool write();
    // Asks, then takes the tag off the current file; the fields then show an
    // untagged file. True when the file lost its tag.
    bool removeTag();
    // Puts the current file back as it was before this window's last write
    // or removal, then reads it again. Asks first when the fields hold
    // changes. Throws UndoRefused when the file changed since that step.
    // Opening a file ends the steps. True when the file went back.
    bool undo();
    // Before the window closes: asks about a changed tag. False when the
    // window is to stay open.
    bool close();
    // When a file is current, asks whether to write the changed tag into it.
    // False when the user asked for the write and then stopped it.
    bool askToSave();
    // The current file read again once another part of the program changed
    // it: the fields' changes go, and the undo steps, which no longer fit.
    void readAgain();

private:
    // A change made through the file open for it, as seen there just before.
    using Change = std::function<void(BinaryFile& file, const SeenFile& seen, ModificationTime time)>;
    // What follows once that file is closed, with the same time.
    using Followup = std::function<void(ModificationTime time)>;
    // What the file's start says of its ID3v2 tag.
    struct Id3v2Start {
        bool present = false;
        bool lookedAt = false; // its frames, for the refusal and seen.start
        std::optional<Id3v2RewriteRefusal> refusal;
    };

    void read(const std::string& path, bool hold = false, Id3v2Header header = Id3v2Header::Read);
    // A change through the file held since it was read, when there is one:
    // not one of the ID3v2 tag, which is looked at apart.
    bool changesHeldFile(bool writesStart) const { return heldFile_.file && snapshot_ && !writesStart; }
    void clearFields();
    void show(SeenFile seen, Id3v2Start start);
    // Whether the file starts with an ID3v2 tag, from its header alone.
    static Id3v2Start id3v2StartOf(BinaryFile& file);
    // Its frames too; also sets what the check before a change compares.
    static Id3v2Start lookAtId3v2(BinaryFile& file, Id3v2Snapshot& seen);
    void forgetEdits();
    std::optional<std::string> editedText(TagField field) const;
    std::optional<Id3v2Changes> id3v2Changes();
    void askAboutNewTrackConflict();
    bool settleTrackConflict();
    bool changedFileAccepted(FileOperation operation);
    std::optional<SeenFile> changeFile(std::optional<FileOperation> checked, FileChange change, const Change& make,
                                       const Followup& then = {}, bool writesStart = false);
    void rememberStep(UndoSteps::Kind kind, const SeenFile& before, const std::optional<SeenFile>& after,
                      std::optional<UndoSteps::Id3v2Change> id3v2 = std::nullopt);
    void fileChanged() { ++fileStamp_; }

    CodePage page_;
    EditingQuestions* questions_;
    std::string filePath_;
    bool modified_ = false;
    bool canWrite_ = false;
    bool canRemove_ = false;
    bool hasId3v2_ = false;
    bool keepModificationTime_ = false;
    bool writeId3v2_ = false;
    bool id3v2LookedAt_ = false;
    std::optional<Id3v2RewriteRefusal> id3v2Refusal_;
    std::optional<Id3v2WriteOutcome> lastId3v2Write_;
    std::optional<Id3v2RewriteRefusal> lastId3v2Refusal_;
    // The fields and the track that the user changed since the file was
    // read or written, and the text as the user gave it, UTF-8, where it
    // came so: else the frame gets the field's bytes, read in the page only
    // at the write, not at each key.
    std::array<bool, kId3v2TextCount> edited_{};
    std::array<std::optional<std::string>, kAllTagFields.size()> unicodeEdits_;
    std::uint64_t readCount_ = 0;
    // The conflict between the track and the comment has been asked about
    // and lasts.
    bool trackConflictAsked_ = false;
    TagTexts texts_;
    std::string track_;
    std::string genreName_;
    std::optional<SeenFile> snapshot_;
    // The file as read by openFileToChange, for the change that follows. A
    // copy of the session holds none: its change opens the file for itself.
    struct HeldFile {
        std::unique_ptr<BinaryFile> file;
        HeldFile() = default;
        HeldFile(const HeldFile&) {}
        HeldFile(HeldFile&&) = default;
        HeldFile& operator=(const HeldFile&)
        {
            file.reset();
            return *this;
        }
        HeldFile& operator=(HeldFile&&) = default;
        ~HeldFile() = default;
    };
    HeldFile heldFile_;
    UndoSteps undoSteps_;
    // Counts the reads and changes of the file; the ID3v2 texts that came
    // for the last of them, if they have, and what they say.
    std::uint64_t fileStamp_ = 0;
    std::optional<std::uint64_t> id3v2Stamp_;
    std::optional<Id3v2PlayersTexts> id3v2_;
};
