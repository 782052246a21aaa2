// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_session.h"

#include "code_page.h"
#include "genres.h"
#include "id3v2_header.h"
#include "id3v2_reading.h"
#include "int_conversion.h"
#include "io_error.h"
#include "kept_time_refused.h"
#include "path_parts.h"
#include "single_line.h"
#include "tag_io.h"
#include "tag_record.h"
#include "track_number.h"
#include "undo_refused.h"

#include <algorithm>

namespace {

constexpr std::size_t kTitleFromFileNameLength = 30;

// A number outside the table names no genre.
std::string nameOfGenre(const std::string& number)
{
    return std::string(genreName(parseInteger(number)).value_or(std::string_view()));
}

// Holds nothing: one serves every session that asks nothing.
EditingQuestions unasked;

} // namespace

EditingSession::EditingSession(CodePage page, EditingQuestions& questions) : page_(page), questions_(&questions) {}

EditingSession::EditingSession(CodePage page) : EditingSession(page, unasked) {}

std::optional<EditingSession::FileOperation> EditingSession::undoableOperation() const
{
    const std::optional<UndoSteps::Kind> kind = undoSteps_.lastKind();
    if (!kind)
        return std::nullopt;
    return *kind == UndoSteps::Kind::WriteTag ? FileOperation::WriteTag : FileOperation::RemoveTag;
}

std::string EditingSession::folderPart() const { return ::folderPart(filePath_); }

std::string EditingSession::fileNamePart() const { return ::fileNamePart(filePath_); }

std::size_t EditingSession::commentLimit() const
{
    return parseTrack(track_) != 0 ? kCommentWidthWithTrack : kCommentWidth;
}

bool EditingSession::hasTrackConflict() const
{
    return trackAndCommentConflict(texts_[TagField::Comment], parseTrack(track_));
}

void EditingSession::edit(TagField field, const std::string& text)
{
    std::string line = firstLine(text);
    if (line == texts_[field])
        return;
    // Named before anything changes: a genre that is no number changes nothing.
    if (field == TagField::Genre && !line.empty())
        genreName_ = nameOfGenre(line);
    texts_[field] = std::move(line);
    modified_ = true;
    if (field == TagField::Comment)
        askAboutNewTrackConflict();
}

void EditingSession::editTrack(const std::string& text)
{
    std::string line = firstLine(text);
    if (line == track_)
        return;
    parseTrack(line); // refused whole, as a genre that is no number
    track_ = std::move(line);
    modified_ = true;
    askAboutNewTrackConflict();
}

// Once for each conflict: the keys typed while it lasts ask nothing more.
void EditingSession::askAboutNewTrackConflict()
{
    if (!hasTrackConflict()) {
        trackConflictAsked_ = false;
        return;
    }
    if (trackConflictAsked_)
        return;
    trackConflictAsked_ = true;
    settleTrackConflict();
}

// True when no conflict is left.
bool EditingSession::settleTrackConflict()
{
    if (!hasTrackConflict())
        return true;
    const std::string& comment = texts_[TagField::Comment];
    switch (questions_->askAboutTrackConflict({comment.substr(kCommentWidthWithTrack), track_}, page_)) {
    case TrackConflictAnswer::ShortenComment:
        texts_[TagField::Comment].resize(kCommentWidthWithTrack);
        break;
    case TrackConflictAnswer::DropTrack:
        track_.clear();
        break;
    case TrackConflictAnswer::Undecided:
        return false;
    }
    trackConflictAsked_ = false;
    return true;
}

void EditingSession::titleFromFileName()
{
    std::string title = page_.fromUtf16(utf8ToUtf16(fileNamePart()));
    title = title.substr(0, std::min(title.rfind('.'), title.size()));
    if (title.size() > kTitleFromFileNameLength)
        title.resize(kTitleFromFileNameLength);
    edit(TagField::Title, title);
}

std::optional<EditingSession::Id3v2Read> EditingSession::id3v2ToRead() const
{
    if (!hasId3v2_ || filePath_.empty() || id3v2Stamp_ == fileStamp_)
        return std::nullopt;
    return Id3v2Read{filePath_, fileStamp_};
}

void EditingSession::takeId3v2(std::uint64_t stamp, std::optional<Id3v2PlayersTexts> texts)
{
    if (stamp != fileStamp_)
        return;
    id3v2Stamp_ = stamp;
    id3v2_ = std::move(texts);
}

std::optional<PlayersText> EditingSession::playersText(Id3v2Text which) const
{
    if (!hasId3v2_ || !id3v2_)
        return std::nullopt;
    return id3v2_->differing(which, texts_, track_);
}

Id3v2Fill EditingSession::fillFromId3v2(const TextFitter& fit)
{
    if (filePath_.empty())
        throw Id3v2TagError();
    const Id3v2Texts read = readId3v2Texts(filePath_);
    Id3v2Fill fill = ::fillFromId3v2(read, texts_, track_, page_, fit);
    // The tag just read is the one players show.
    takeId3v2(fileStamp_, Id3v2PlayersTexts(read, page_, fit));
    // Set together, not by edit() one after the other: the new comment fits
    // beside the new track, but it could meet the old track on the way and
    // ask about a conflict that is none.
    if (fill.texts == texts_ && fill.track == track_)
        return fill;
    texts_ = fill.texts;
    track_ = fill.track;
    genreName_ = texts_[TagField::Genre].empty() ? std::string() : nameOfGenre(texts_[TagField::Genre]);
    trackConflictAsked_ = false;
    modified_ = true;
    return fill;
}

bool EditingSession::askToSave()
{
    if (filePath_.empty() || !questions_->askSaveTags())
        return true;
    return write();
}

void EditingSession::open(const PathChooser& choosePath)
{
    if (modified_ && !askToSave())
        return;
    const std::optional<std::string> path = choosePath();
    if (!path)
        return;
    // Asked a second time on purpose: the dialog stood between the two
    // questions, and a "&Non" before it may have been a mistake.
    if (modified_ && !askToSave())
        return;
    undoSteps_.clear();
    read(*path);
}

void EditingSession::openFile(const std::string& path)
{
    if (modified_ && !askToSave())
        return;
    undoSteps_.clear();
    read(path);
}

void EditingSession::read(const std::string& path)
{
    // The texts of the same file serve until it is read anew.
    if (path != filePath_)
        id3v2_.reset();
    filePath_ = path;
    // What the fields held is given up for the file's tag, even when it
    // cannot be read: nothing the user typed is left to be asked about.
    clearFields();
    // One open: the tag comes from the bytes that the check before a write
    // compares, and the ID3v2 notice from the same file.
    BinaryFile file(filePath_, BinaryFile::Access::Read);
    FileSnapshot seen = takeSnapshot(file);
    const bool id3v2 = fileStartsWithId3v2(file);
    file.close();
    show(std::move(seen), id3v2);
}

void EditingSession::clearFields()
{
    ++readCount_;
    fileChanged();
    modified_ = false;
    hasId3v2_ = false;
    canRemove_ = false;
    trackConflictAsked_ = false;
    snapshot_.reset();
    texts_ = {};
    track_.clear();
    genreName_.clear();
}

void EditingSession::show(FileSnapshot seen, bool startsWithId3v2)
{
    TagContent content = readTag(seen);
    texts_ = std::move(content.texts);
    for (std::string& text : texts_.byField)
        text = firstLine(text);
    track_ = trackText(content.track);
    if (!texts_[TagField::Genre].empty())
        genreName_ = nameOfGenre(texts_[TagField::Genre]);
    canWrite_ = true;
    canRemove_ = endsWithTag(seen);
    hasId3v2_ = startsWithId3v2;
    if (!hasId3v2_)
        id3v2_.reset();
    snapshot_ = std::move(seen);
}

// Only a notice: a file that was just read but fails this look shows none.
bool EditingSession::fileStartsWithId3v2(BinaryFile& file)
{
    try {
        return startsWithId3v2Tag(file);
    } catch (const std::exception&) {
        return false;
    }
}

// Another program changed the file since it was read: a write or a removal
// would undo its change without a word.
bool EditingSession::changedFileAccepted(FileOperation operation)
{
    switch (questions_->askAboutChangedFile(operation)) {
    case ChangedFileAnswer::Proceed:
        return true;
    case ChangedFileAnswer::ReadAgain:
        read(filePath_);
        return false;
    case ChangedFileAnswer::Cancel:
        return false;
    }
    return false;
}

// The change through one open of the file: the check of what the program
// read (for a write or a removal), the change and the look at the file it
// left all go through that handle, so that no other program's change can
// come between them. A question closes the file while the user thinks; the
// change then opens it again and sees it anew. The date is kept when the
// box says so; one that cannot be kept is found out before anything is
// written, and the change is then made without it once the user agrees.
// Returns the file as the change found it; nullopt, with nothing changed,
// when the user stopped it.
std::optional<FileSnapshot> EditingSession::changeFile(std::optional<FileOperation> checked, FileChange change,
                                                       const Change& make)
{
    std::optional<BinaryFile> file(std::in_place, filePath_, BinaryFile::Access::ReadWrite);
    FileSnapshot seen = takeSnapshot(*file);
    const auto reopen = [&] {
        file.emplace(filePath_, BinaryFile::Access::ReadWrite);
        seen = takeSnapshot(*file);
    };
    if (checked && snapshot_ && !(seen == *snapshot_)) {
        file.reset();
        if (!changedFileAccepted(*checked))
            return std::nullopt;
        reopen();
    }
    try {
        make(*file, seen, keepModificationTime_ ? ModificationTime::Keep : ModificationTime::Update);
    } catch (const KeptTimeRefused&) {
        file.reset();
        if (!questions_->askToChangeWithoutKeptDate(change))
            return std::nullopt;
        reopen();
        make(*file, seen, ModificationTime::Update);
    }
    file->close();
    return seen;
}

// What the next check compares with is the file as the program left it,
// and the step goes from the file as the change found it.
void EditingSession::rememberStep(UndoSteps::Kind kind, const FileSnapshot& before,
                                  const std::optional<FileSnapshot>& after)
{
    snapshot_ = after;
    if (after)
        undoSteps_.add(kind, before, *after);
    else
        undoSteps_.clear();
}

bool EditingSession::write()
{
    if (!settleTrackConflict())
        return false;
    const TagContent content{texts_, parseTrack(track_)};
    std::optional<FileSnapshot> after;
    const std::optional<FileSnapshot> before =
        changeFile(FileOperation::WriteTag, FileChange::WriteTag,
                   [&](BinaryFile& file, const FileSnapshot& seen, ModificationTime time) {
                       after = writeTag(file, seen, content, time);
                   });
    if (!before)
        return false;
    modified_ = false;
    canRemove_ = true;
    fileChanged();
    rememberStep(UndoSteps::Kind::WriteTag, *before, after);
    return true;
}

bool EditingSession::removeTag()
{
    if (!canRemove_ || !questions_->askRemoveTag())
        return false;
    // The file may have lost its tag meanwhile, when the user let the removal
    // go on: it has none either way.
    bool removed = false;
    std::optional<FileSnapshot> after;
    const std::optional<FileSnapshot> before =
        changeFile(FileOperation::RemoveTag, FileChange::RemoveTag,
                   [&](BinaryFile& file, const FileSnapshot& seen, ModificationTime time) {
                       removed = ::removeTag(file, seen, time);
                       after = snapshotOrNone(file);
                   });
    if (!before)
        return false;
    ++readCount_;
    fileChanged();
    texts_ = {};
    track_.clear();
    genreName_.clear();
    trackConflictAsked_ = false;
    modified_ = false;
    canRemove_ = false;
    if (removed) {
        rememberStep(UndoSteps::Kind::RemoveTag, *before, after);
    } else {
        snapshot_ = after; // nothing to take back
    }
    return true;
}

bool EditingSession::undo()
{
    if (undoSteps_.empty() || (modified_ && !questions_->askDropEdits()))
        return false;
    std::optional<FileSnapshot> now;
    bool id3v2 = false;
    const auto undoLast = [&](BinaryFile& file, const FileSnapshot& seen, ModificationTime time) {
        now = undoSteps_.undoLast(file, seen, time);
        id3v2 = fileStartsWithId3v2(file);
    };
    try {
        if (!changeFile(std::nullopt, FileChange::Undo, undoLast))
            return false;
    } catch (const UndoRefused&) {
        // The file will not come back to what the steps know.
        undoSteps_.clear();
        throw;
    }
    // The fields show the file as it now is; the steps below stay.
    if (!now) {
        read(filePath_);
        return true;
    }
    clearFields();
    show(std::move(*now), id3v2);
    return true;
}

bool EditingSession::close()
{
    return !modified_ || askToSave();
}
