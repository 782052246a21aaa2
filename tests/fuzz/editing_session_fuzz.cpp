// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session driven by any sequence of user actions and answers on
// one real file, which another program may change meanwhile: no fault, and
// the flow's promises hold after every step. The file's ID3v2 tag, whatever
// its bytes, goes through our frame walk and TagLib when the fields are
// filled from it, and is written with the fields the user changed.
#include "editing_session.h"
#include "id3v2_header.h"
#include "id3v2_tag.h"
#include "int_conversion.h"
#include "plain_fitter.h"
#include "io_error.h"
#include "single_line.h"
#include "tag_record.h"
#include "track_number.h"
#include "undo_refused.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// Turns the fuzzer's bytes into choices, front to back. It does not own the buffer, so the
// caller's data must outlive it. pos_ never passes size_, because both readers stop at the end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ == size_; }
    // Gives 0 once the input is used up, so a step whose action was the last byte still runs to
    // its end, with zero for each further choice.
    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    // The count is cut to what is left: asking for 39 bytes with 5 remaining returns those 5 and
    // leaves the input empty.
    std::string bytes(std::size_t count)
    {
        count = std::min(count, size_ - pos_);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The process id in the name keeps fuzzers running side by side off each other's file. The path is
// built on the first call and stays the same for the whole process.
const std::string& filePath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir ? dir : "/tmp") + "/tagueur-session-fuzz-" + std::to_string(::getpid()) + ".mp3";
    }();
    return path;
}

// A file that does not exist reads as an empty string, which is what the first step sees before
// anything has been written.
std::string readAll()
{
    std::ifstream in(filePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the session next reads it.
void writeAll(const std::string& bytes) { std::ofstream(filePath(), std::ios::binary | std::ios::trunc) << bytes; }

// Aborts instead of throwing, so the catch blocks around the session calls cannot swallow a broken
// promise.
void check(bool promise)
{
    if (!promise)
        std::abort();
}

using TrackAnswer = EditingSession::TrackConflictAnswer;
using FileAnswer = EditingSession::ChangedFileAnswer;

// What the questions answer next, and how often the track's was asked.
struct Answers : EditingQuestions {
    bool save = false;
    bool remove = false;
    bool dropEdits = false;
    bool longId3v2Text = false;
    FileAnswer changedFile = FileAnswer::Cancel;
    TrackAnswer trackConflict = TrackAnswer::Undecided;
    int trackQuestions = 0;

    void choose(Input& in)
    {
        const std::uint8_t b = in.byte();
        save = b & 1;
        remove = b & 2;
        dropEdits = b & 64;
        longId3v2Text = b & 128;
        changedFile = static_cast<FileAnswer>((b >> 2) % 3);
        trackConflict = static_cast<TrackAnswer>((b >> 4) % 3);
    }

    bool askSaveTags() override { return save; }
    bool askRemoveTag() override { return remove; }
    FileAnswer askAboutChangedFile(FileOperation) override { return changedFile; }
    TrackAnswer askAboutTrackConflict(const TrackConflict&, const CodePage&) override
    {
        ++trackQuestions;
        return trackConflict;
    }
    bool askDropEdits() override { return dropEdits; }
    bool askToWriteLongId3v2Text(const LongId3v2Text&, const CodePage&) override { return longId3v2Text; }
};

std::string lastBlock(const std::string& bytes) { return bytes.size() < 128 ? "" : bytes.substr(bytes.size() - 128); }

// The size test comes first: a file of 127 bytes has no room for a tag, even if it contains the
// marker.
bool endsWithTag(const std::string& bytes) { return bytes.size() >= 128 && lastBlock(bytes).compare(0, 3, "TAG") == 0; }

// The ID3v2 tag's length that the header at the start gives, whether or not
// the bytes hold it all.
std::size_t id3v2Length(const std::string& bytes)
{
    Id3v2HeaderBytes header{};
    if (bytes.size() < header.size())
        return 0;
    std::memcpy(header.data(), bytes.data(), header.size());
    return isId3v2Header(header) ? id3v2TagLength(header) : 0;
}

// An edit that starts a conflict asks once; one that finds it lasting asks nothing.
void checkConflictQuestions(const EditingSession& session, bool conflictBefore, int asked)
{
    // A conflict that was there before the edit allows no question at all; otherwise one is the
    // most.
    check(asked <= 1 && (!conflictBefore || asked == 0));
    // A conflict present now is either an old one or one the user has just been asked about; it
    // may not appear silently.
    check(!session.hasTrackConflict() || conflictBefore || asked == 1);
    // In ID3v1.1 a track number takes the last two of the comment's 30 bytes, a zero and the
    // number itself, which leaves 28. An empty or zero track leaves all 30.
    check(session.commentLimit() == (parseTrack(session.track()) != 0 ? 28u : 30u));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    Answers answers;
    EditingSession session(CodePage(1252), answers);
    session.setWriteId3v2(true);
    // Every content the file had just before one of the session's changes:
    // the only contents an undo may give back.
    std::set<std::string> beforeChanges;
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        const bool wasModified = session.isModified();
        const bool conflictBefore = session.hasTrackConflict();
        answers.trackQuestions = 0;
        // A write that a question asks for is a change too.
        beforeChanges.insert(readAll());
        switch (in.byte() % 11) {
        case 0: {
            const auto field = kAllTagFields[in.byte() % kAllTagFields.size()];
            const std::string before = session.text(field);
            const std::string text = in.bytes(in.byte() % 40);
            // Sometimes a text of its own for the ID3v2 tag, UTF-8 or not.
            const std::uint8_t unicodeLength = in.byte();
            const std::optional<std::string> unicode =
                unicodeLength & 1 ? std::optional(in.bytes(unicodeLength % 70)) : std::nullopt;
            answers.choose(in);
            try {
                session.edit(field, text, unicode);
                const std::string line = firstLine(text);
                const bool shortened = answers.trackQuestions == 1 && answers.trackConflict == TrackAnswer::ShortenComment;
                check(session.text(field) == (shortened ? line.substr(0, 28) : line));
                check(session.isModified() == (wasModified || line != before));
                check(field == TagField::Comment || answers.trackQuestions == 0);
                checkConflictQuestions(session, conflictBefore, answers.trackQuestions);
            } catch (const ConvertError&) {
                // Refused whole.
                check(field == TagField::Genre && session.isModified() == wasModified && session.text(field) == before);
            }
            break;
        }
        case 1: {
            writeAll(in.bytes(in.byte() + in.byte()));
            answers.choose(in);
            try {
                session.open([] { return std::optional<std::string>(filePath()); });
                // Read, or stopped where the user stopped the write asked for.
                check((session.canWrite() && !session.isModified()) || (wasModified && answers.save));
            } catch (const IoError&) {
                // The read failed, or the write that the question asked for.
                check(session.filePath() == filePath() && (!session.isModified() || (wasModified && answers.save)));
            }
            break;
        }
        case 2: {
            if (!session.canWrite())
                break;
            answers.choose(in);
            const std::string before = readAll();
            try {
                if (session.write()) {
                    const std::string after = readAll();
                    const std::size_t oldStart = id3v2Length(before);
                    const std::size_t newStart = id3v2Length(after);
                    // A new file for a tag of another length: a tag with a
                    // footer has no padding, and shrinks as a frame goes.
                    const bool newFile = session.lastId3v2Write() == Id3v2WriteOutcome::NewFile;
                    check(newFile ? newStart != oldStart : newStart == oldStart);
                    const auto grownBy =
                        static_cast<std::int64_t>(after.size()) - static_cast<std::int64_t>(before.size());
                    const auto tagGrownBy = static_cast<std::int64_t>(newStart) - static_cast<std::int64_t>(oldStart);
                    check(grownBy == tagGrownBy || grownBy == tagGrownBy + 128);
                    // The audio between the two tags does not move or change.
                    const std::size_t end = endsWithTag(before) ? 128 : 0;
                    if (before.size() >= oldStart + end && after.size() >= newStart) {
                        const std::size_t audio = before.size() - oldStart - end;
                        check(after.compare(newStart, audio, before, oldStart, audio) == 0);
                    }
                    TagRecord written;
                    std::memcpy(&written, after.data() + after.size() - 128, 128);
                    check(!session.hasTrackConflict() && !session.isModified() && session.canRemove());
                    check(readTagContent(written) ==
                          readTagContent(buildTag(session.texts(), parseTrack(session.track()))));
                } else {
                    check(readAll() == before);
                }
            } catch (const IoError&) {
                check(readAll() == before);
            }
            break;
        }
        case 3:
            session.titleFromFileName();
            check(session.text(TagField::Title).size() <= 30);
            break;
        case 4:
            answers.choose(in);
            try {
                // Stays open only where the user stopped the write asked for.
                const bool closes = session.close();
                check(closes ? !(answers.save && wasModified && session.canWrite()) || !session.isModified()
                             : wasModified && answers.save);
            } catch (const std::exception&) {
                // Reading the file again, as the user asked, may be what failed.
                check(session.isModified() || answers.changedFile == FileAnswer::ReadAgain);
            }
            break;
        case 5: {
            const std::string before = session.track();
            const std::string text = in.bytes(in.byte() % 6);
            answers.choose(in);
            try {
                session.editTrack(text);
                const bool dropped = answers.trackQuestions == 1 && answers.trackConflict == TrackAnswer::DropTrack;
                check(session.track() == (dropped ? "" : firstLine(text)));
                check(session.isModified() == (wasModified || firstLine(text) != before));
                checkConflictQuestions(session, conflictBefore, answers.trackQuestions);
            } catch (const ConvertError&) {
                check(session.track() == before && session.isModified() == wasModified);
            } catch (const TrackRangeError&) {
                check(session.track() == before && session.isModified() == wasModified);
            }
            break;
        }
        case 6: {
            answers.choose(in);
            const bool couldRemove = session.canRemove();
            const std::string before = readAll();
            try {
                if (session.removeTag()) {
                    check(couldRemove && !session.canRemove() && !session.isModified());
                    check(session.texts() == TagTexts{} && session.track().empty());
                    check(readAll() == (endsWithTag(before) ? before.substr(0, before.size() - 128) : before));
                } else {
                    check(readAll() == before);
                }
            } catch (const IoError&) {
                check(readAll() == before);
            }
            break;
        }
        case 7: {
            // Another program at work: a byte more ahead of the file, or one
            // of its last bytes changed.
            std::string bytes = readAll();
            const std::uint8_t b = in.byte();
            if (b & 1 || bytes.empty())
                bytes.insert(bytes.begin(), static_cast<char>(b));
            else if (b & 2)
                bytes[b % std::min<std::size_t>(bytes.size(), 64)] ^= 1; // in an ID3v2 tag's start
            else
                bytes[bytes.size() - 1 - b % std::min<std::size_t>(bytes.size(), 128)] ^= 1;
            writeAll(bytes);
            break;
        }
        case 8: {
            answers.choose(in);
            const std::string before = readAll();
            const bool couldUndo = session.undoableOperation().has_value();
            try {
                if (session.undo()) {
                    check(couldUndo && !session.isModified());
                    check(beforeChanges.count(readAll()) == 1);
                } else {
                    check(readAll() == before && (!couldUndo || (wasModified && !answers.dropEdits)));
                }
            } catch (const UndoRefused&) {
                // Never over another program's change, and never again.
                check(readAll() == before && !session.undoableOperation());
            } catch (const IoError&) {
                check(readAll() == before);
            }
            break;
        }
        case 9: {
            const TagTexts before = session.texts();
            const std::string trackBefore = session.track();
            try {
                const Id3v2Fill fill = session.fillFromId3v2(plainFitter(session.codePage()));
                check(session.texts() == fill.texts && session.track() == fill.track);
                check(session.isModified() == (wasModified || fill.texts != before || fill.track != trackBefore));
                // A field whose frame cannot be read keeps its text, the
                // comment its start; the others take what the fill allows.
                const auto kept = [&](TagField field) { return fill.note(field).unreadable.has_value(); };
                for (const TagField field : kAllTagFields)
                    check(!kept(field) || (field == TagField::Comment ? before[field].starts_with(session.text(field))
                                                                      : session.text(field) == before[field]));
                check(!fill.trackNote.unreadable || session.track() == trackBefore);
                for (const TagField field : {TagField::Title, TagField::Artist, TagField::Album})
                    check(kept(field) || session.text(field).size() <= 30);
                check(kept(TagField::Year) || session.text(TagField::Year).size() <= 4);
                check(kept(TagField::Genre) || session.text(TagField::Genre).size() <= 3);
                check(session.text(TagField::Comment).size() <= session.commentLimit());
                check(!session.hasTrackConflict() && answers.trackQuestions == 0);
            } catch (const std::exception& e) {
                // No tag, or a file that cannot be read: nothing changes.
                check(dynamic_cast<const Id3v2TagError*>(&e) || dynamic_cast<const IoError*>(&e));
                check(session.texts() == before && session.track() == trackBefore && session.isModified() == wasModified);
            }
            break;
        }
        case 10: {
            // The window's thread brings what it read of the ID3v2 tag; until
            // then, and when it never comes, nothing is written into it.
            const TagTexts before = session.texts();
            session.takeId3v2Now(plainFitter(session.codePage()));
            check(session.texts() == before && session.isModified() == wasModified);
            check(!session.canWriteId3v2() || (session.hasId3v2() && session.id3v2LookedAt()));
            break;
        }
        }
    }
    ::unlink(filePath().c_str());
    return 0;
}
