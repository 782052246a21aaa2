// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_session.h"

#include "both_tags_write.h"
#include "code_page.h"
#include "genres.h"
#include "id3v2_edits.h"
#include "id3v2_file_source.h"
#include "id3v2_header.h"
#include "id3v2_reading.h"
#include "id3v2_snapshot.h"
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
#include <functional>

namespace {

constexpr std::size_t kTitleFromFileNameLength = 30;

// A number outside the table names no genre.
std::string nameOfGenre(const std::string& number)
{
    return std::string(genreName(parseInteger(number)).value_or(std::string_view()));
}

std::size_t indexOf(TagField field) { return static_cast<std::size_t>(field); }
constexpr std::size_t kTrackIndex = static_cast<std::size_t>(Id3v2Text::Track);
static_assert(static_cast<std::size_t>(Id3v2Text::Genre) == static_cast<std::size_t>(TagField::Genre),
              "the fields and their texts stand in the same order");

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

bool EditingSession::followRename(const std::string& from, const std::string& to)
{
    if (filePath_.empty() || !samePath(filePath_, from))
        return false;
    // The folder as the session holds it, which may be written otherwise.
    filePath_ = pathInFolder(::folderPart(filePath_), ::fileNamePart(to));
    return true;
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

void EditingSession::edit(TagField field, const std::string& text, const std::optional<std::string>& unicode)
{
    std::string line = firstLine(text);
    if (line == texts_[field]) {
        if (unicode && field != TagField::Genre) {
            edited_[indexOf(field)] = true;
            unicodeEdits_[indexOf(field)] = firstLine(*unicode);
        }
        return;
    }
    // Named before anything changes: a genre that is no number changes nothing.
    if (field == TagField::Genre && !line.empty())
        genreName_ = nameOfGenre(line);
    // A number that names no genre leaves the tag's genre alone.
    edited_[indexOf(field)] = field != TagField::Genre || line.empty() || !genreName_.empty();
    if (field != TagField::Genre)
        unicodeEdits_[indexOf(field)] = unicode ? std::optional(firstLine(*unicode)) : std::nullopt;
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
    edited_[kTrackIndex] = true;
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

void EditingSession::takeId3v2(std::uint64_t stamp, Id3v2Look look)
{
    if (stamp != fileStamp_)
        return;
    id3v2Stamp_ = stamp;
    id3v2_ = std::move(look.texts);
    // A look that failed leaves what the last one, or the last write, saw.
    if (look.seen && snapshot_) {
        snapshot_->start = *look.seen;
        id3v2Refusal_ = look.refusal;
        id3v2LookedAt_ = true;
    }
}

void EditingSession::takeId3v2Now(const TextFitter& fit)
{
    if (const std::optional<Id3v2Read> wanted = id3v2ToRead())
        takeId3v2(wanted->stamp, lookAtId3v2Tag(wanted->path, page_, fit));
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
    id3v2_ = Id3v2PlayersTexts(read, page_, fit);
    // Set together, not by edit() one after the other: the new comment fits
    // beside the new track, but it could meet the old track on the way and
    // ask about a conflict that is none.
    if (fill.texts == texts_ && fill.track == track_)
        return fill;
    // What the fill set comes from the ID3v2 tag, cut to the ID3v1 width:
    // it is not the user's to write back.
    for (const TagField field : kAllTagFields)
        if (fill.texts[field] != texts_[field])
            edited_[indexOf(field)] = false;
    if (fill.track != track_)
        edited_[kTrackIndex] = false;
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

void EditingSession::openFileToChange(const std::string& path, Id3v2Header header)
{
    if (modified_ && !askToSave())
        return;
    undoSteps_.clear();
    read(path, true, header);
}

void EditingSession::readAgain()
{
    undoSteps_.clear();
    read(filePath_);
}

void EditingSession::read(const std::string& path, bool hold, Id3v2Header header)
{
    heldFile_.file.reset();
    // The texts of the same file serve until it is read anew.
    if (path != filePath_)
        id3v2_.reset();
    filePath_ = path;
    // What the fields held is given up for the file's tag, even when it
    // cannot be read: nothing the user typed is left to be asked about.
    clearFields();
    // One open: the tag comes from the bytes that the check before a write
    // compares, and the ID3v2 notice from the same file. The ID3v2 tag's
    // frames are looked at apart (takeId3v2), so that a large tag does not
    // hold up the fields.
    // A file held for a change is opened for writing when it can be; else
    // it is read as any file is read, and the change's own open says why not.
    std::unique_ptr<BinaryFile> file;
    if (hold) {
        try {
            file = std::make_unique<BinaryFile>(filePath_, BinaryFile::Access::ReadWrite);
        } catch (const IoError&) {
            hold = false;
        }
    }
    if (!file)
        file = std::make_unique<BinaryFile>(filePath_, BinaryFile::Access::Read);
    SeenFile seen{takeSnapshot(*file), {}};
    const Id3v2Start start = header == Id3v2Header::Read ? id3v2StartOf(*file) : Id3v2Start{};
    if (hold)
        heldFile_.file = std::move(file);
    else
        file->close();
    show(std::move(seen), start);
}

void EditingSession::clearFields()
{
    ++readCount_;
    fileChanged();
    modified_ = false;
    hasId3v2_ = false;
    id3v2LookedAt_ = false;
    id3v2Refusal_.reset();
    lastId3v2Write_.reset();
    lastId3v2Refusal_.reset();
    forgetEdits();
    canRemove_ = false;
    trackConflictAsked_ = false;
    snapshot_.reset();
    for (std::string& text : texts_.byField)
        text.clear();
    track_.clear();
    genreName_.clear();
}

// In place: the open clears them each time, and keeps their storage.
void EditingSession::forgetEdits()
{
    edited_.fill(false);
    for (std::optional<std::string>& text : unicodeEdits_)
        text.reset();
}

void EditingSession::show(SeenFile seen, Id3v2Start start)
{
    TagContent content = readTag(seen.end);
    texts_ = std::move(content.texts);
    for (std::string& text : texts_.byField)
        keepFirstLine(text);
    track_ = trackText(content.track);
    if (!texts_[TagField::Genre].empty())
        genreName_ = nameOfGenre(texts_[TagField::Genre]);
    canWrite_ = true;
    canRemove_ = endsWithTag(seen.end);
    hasId3v2_ = start.present;
    id3v2LookedAt_ = start.lookedAt;
    id3v2Refusal_ = start.refusal;
    if (!hasId3v2_)
        id3v2_.reset();
    snapshot_ = std::move(seen);
}

// Only a notice: a file that was just read but fails this look shows none.
EditingSession::Id3v2Start EditingSession::id3v2StartOf(BinaryFile& file)
{
    try {
        return {startsWithId3v2Tag(file), false, {}};
    } catch (const std::exception&) {
        return {};
    }
}

// A file that was just read but fails this look shows no notice and cannot
// have its ID3v2 tag written; the check before a write then sees it anew.
EditingSession::Id3v2Start EditingSession::lookAtId3v2(BinaryFile& file, Id3v2Snapshot& seen)
{
    try {
        Id3v2FileSource source(file);
        seen = takeId3v2Snapshot(file, source);
        if (seen.length == 0)
            return {};
        return {true, true, id3v2RewriteRefusal(source)};
    } catch (const std::exception&) {
        return {};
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
// The ID3v2 tag is looked at only by a change that writes it: one that
// leaves it alone takes it as last seen, and a later write into it then
// finds out whether another program changed it meanwhile.
// Returns the file as the change found it; nullopt, with nothing changed,
// when the user stopped it.
std::optional<SeenFile> EditingSession::changeFile(std::optional<FileOperation> checked, FileChange change,
                                                   const Change& make, const Followup& then, bool writesStart)
{
    const auto see = [&](BinaryFile& file) {
        if (writesStart)
            return seeFile(file);
        return SeenFile{takeSnapshot(file), snapshot_ ? snapshot_->start : Id3v2Snapshot{}};
    };
    // The file held since it was read is as it was seen then: no other
    // open came between. A change of the ID3v2 tag sees the file anew.
    const bool held = changesHeldFile(writesStart);
    std::unique_ptr<BinaryFile> file = std::move(heldFile_.file);
    SeenFile seen;
    const auto reopen = [&] {
        file.reset();
        file = std::make_unique<BinaryFile>(filePath_, BinaryFile::Access::ReadWrite);
        seen = see(*file);
    };
    if (held)
        seen = *snapshot_;
    else
        reopen();
    if (!held && checked && snapshot_ && !(seen == *snapshot_)) {
        file.reset();
        if (!changedFileAccepted(*checked))
            return std::nullopt;
        reopen();
    }
    ModificationTime time = keepModificationTime_ ? ModificationTime::Keep : ModificationTime::Update;
    try {
        make(*file, seen, time);
    } catch (const KeptTimeRefused&) {
        file.reset();
        if (!questions_->askToChangeWithoutKeptDate(change))
            return std::nullopt;
        reopen();
        time = ModificationTime::Update;
        make(*file, seen, time);
    }
    file->close();
    if (then)
        then(time);
    return seen;
}

// What the next check compares with is the file as the program left it,
// and the step goes from the file as the change found it.
void EditingSession::rememberStep(UndoSteps::Kind kind, const SeenFile& before, const std::optional<SeenFile>& after,
                                  std::optional<UndoSteps::Id3v2Change> id3v2)
{
    snapshot_ = after;
    if (after)
        undoSteps_.add(kind, before, *after, std::move(id3v2));
    else
        undoSteps_.clear();
}

// The UTF-8 text that the field's frame gets, as the user gave it or else
// from the field's bytes; nullopt when the user did not change the field.
std::optional<std::string> EditingSession::editedText(TagField field) const
{
    if (!edited_[indexOf(field)])
        return std::nullopt;
    if (field == TagField::Genre)
        return texts_[field].empty() ? std::string() : genreName_;
    if (const std::optional<std::string>& unicode = unicodeEdits_[indexOf(field)])
        return unicode;
    return utf16ToUtf8(page_.toUtf16(texts_[field]));
}

// The fields that the user changed, for the ID3v2 tag; nullopt when it
// gets none. A frame that holds more than its ID3v1 field takes the field's
// text only when the user says so.
std::optional<Id3v2Changes> EditingSession::id3v2Changes()
{
    if (!writeId3v2_ || !canWriteId3v2() || std::none_of(edited_.begin(), edited_.end(), std::identity()))
        return std::nullopt;
    const Id3v2Texts frames = framesBeforeWrite(filePath_);
    Id3v2Edits edits;
    for (const TagField field : kAllTagFields)
        edits[indexOf(field)] = editedText(field);
    if (edited_[kTrackIndex])
        edits[kTrackIndex] = id3v2TrackText(parseTrack(track_));
    return askedId3v2Changes(edits, frames, commentLimit(), page_, [&](const LongId3v2Text& text) {
        return questions_->askToWriteLongId3v2Text(text, page_);
    });
}

bool EditingSession::write()
{
    if (!settleTrackConflict())
        return false;
    BothTagsWrite both(TagContent{texts_, parseTrack(track_)}, id3v2Changes());
    lastId3v2Write_.reset();
    lastId3v2Refusal_.reset();
    // A held file is closed for good after its write: nothing looks at it again.
    const LookAfterWrite look = changesHeldFile(both.writesStart()) ? LookAfterWrite::No : LookAfterWrite::Yes;
    const auto writeEnd = [&](BinaryFile& file, const SeenFile& seen, ModificationTime time) {
        both.writeEnd(file, seen, time, look);
    };
    const auto writeStart = [&](ModificationTime time) {
        if (both.refusal())
            id3v2Refusal_ = lastId3v2Refusal_ = both.refusal();
        both.writeStart(filePath_, time);
        lastId3v2Write_ = both.id3v2Outcome();
    };
    const std::optional<SeenFile> before =
        changeFile(FileOperation::WriteTag, FileChange::WriteTag, writeEnd, writeStart, both.writesStart());
    if (!before)
        return false;
    modified_ = false;
    canRemove_ = true;
    forgetEdits();
    fileChanged();
    rememberStep(UndoSteps::Kind::WriteTag, *before, both.after(), both.takeId3v2Change());
    return true;
}

bool EditingSession::removeTag()
{
    if (!canRemove_ || !questions_->askRemoveTag())
        return false;
    // The file may have lost its tag meanwhile, when the user let the removal
    // go on: it has none either way.
    bool removed = false;
    std::optional<SeenFile> after;
    const std::optional<SeenFile> before =
        changeFile(FileOperation::RemoveTag, FileChange::RemoveTag,
                   [&](BinaryFile& file, const SeenFile& seen, ModificationTime time) {
                       removed = ::removeTag(file, seen.end, time);
                       const std::optional<FileSnapshot> end = snapshotOrNone(file);
                       after = end ? std::optional(SeenFile{*end, seen.start}) : std::nullopt;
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
    std::optional<SeenFile> now;
    Id3v2Start start;
    const bool id3v2Changed = undoSteps_.lastChangedId3v2();
    const auto putBackEnd = [&](BinaryFile& file, const SeenFile& seen, ModificationTime time) {
        undoSteps_.putBackEnd(file, seen, time);
        if (id3v2Changed)
            return;
        const std::optional<FileSnapshot> end = snapshotOrNone(file);
        Id3v2Snapshot startSeen;
        start = lookAtId3v2(file, startSeen);
        now = end ? std::optional(SeenFile{*end, startSeen}) : std::nullopt;
    };
    const auto putBackStart = [&](ModificationTime time) {
        if (!id3v2Changed)
            return;
        undoSteps_.putBackStart(filePath_, time);
        try {
            BinaryFile file(filePath_, BinaryFile::Access::Read);
            SeenFile seen{takeSnapshot(file), {}};
            start = lookAtId3v2(file, seen.start);
            now = std::move(seen);
        } catch (const IoError&) {
            now.reset();
        }
    };
    try {
        if (!changeFile(std::nullopt, FileChange::Undo, putBackEnd, putBackStart, id3v2Changed))
            return false;
        now = undoSteps_.endStep(std::move(now));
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
    show(std::move(*now), start);
    return true;
}

bool EditingSession::close()
{
    return !modified_ || askToSave();
}
