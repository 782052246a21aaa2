// SPDX-License-Identifier: GPL-3.0-or-later
// What the editing session asks the user on its way: the window asks it on
// the desktop, tests from a script. Each answer left to this class is the
// one that changes nothing ("&Non", Cancel, Undecided).
#pragma once

#include "code_page.h"
#include "tag_fields.h"

#include <string>

class EditingQuestions {
public:
    // The file is no longer as it was read; the operation waits for the answer.
    enum class FileOperation { WriteTag, RemoveTag };
    enum class ChangedFileAnswer { Cancel, ReadAgain, Proceed };

    // A track set beside a comment of more than 28 bytes: a tag keeps one or
    // the other. Undecided keeps both in the fields until the next write,
    // which asks again and writes nothing while they last.
    struct TrackConflict {
        std::string commentEnd; // what shortening the comment takes off
        std::string track;
    };
    enum class TrackConflictAnswer { Undecided, ShortenComment, DropTrack };
    // A changed field whose ID3v2 frame holds more than the ID3v1 field
    // can: the field showed a cut form, and the frame would lose the rest.
    struct LongId3v2Text {
        TagField field;
        std::string fieldText; // UTF-8, what the frame would get
        std::string frameText; // UTF-8, what it holds
    };
    // What waits on a date that cannot be kept.
    enum class FileChange { WriteTag, RemoveTag, Undo };

    virtual ~EditingQuestions() = default;

    // Whether to write the changed tag into the current file: true for "&Oui".
    virtual bool askSaveTags() { return false; }
    // Whether to take the tag off the file: true for yes.
    virtual bool askRemoveTag() { return false; }
    virtual ChangedFileAnswer askAboutChangedFile(FileOperation) { return ChangedFileAnswer::Cancel; }
    // The conflict's texts are bytes in page.
    virtual TrackConflictAnswer askAboutTrackConflict(const TrackConflict&, const CodePage& /*page*/)
    {
        return TrackConflictAnswer::Undecided;
    }
    // Before an undo, when the fields hold changes not written: true drops them.
    virtual bool askDropEdits() { return false; }
    // The date is to be kept, and the file's cannot be: it belongs to another
    // user. True makes the change without keeping it.
    virtual bool askToChangeWithoutKeptDate(FileChange) { return false; }
    // Whether the frame takes the field's text; false leaves it as it is.
    virtual bool askToWriteLongId3v2Text(const LongId3v2Text&, const CodePage& /*page*/) { return false; }
};
