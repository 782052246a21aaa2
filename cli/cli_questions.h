// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session's questions, answered as a shell cannot be asked:
// a removal goes on, a comment that does not fit beside the track is cut
// only with --truncate, a date that cannot be kept and a file changed
// meanwhile stop the file's step; what stopped it is kept for the message.
#pragma once

#include "editing_questions.h"

#include <QString>

class CliQuestions : public EditingQuestions {
public:
    explicit CliQuestions(bool truncate) : truncate_(truncate) {}

    // Why the last step was stopped at a question; empty when it was not.
    const QString& stoppedBecause() const { return stoppedBecause_; }
    // The file's comment was cut to stand beside the track.
    bool shortenedComment() const { return shortenedComment_; }

    bool askRemoveTag() override { return true; }
    ChangedFileAnswer askAboutChangedFile(FileOperation) override;
    TrackConflictAnswer askAboutTrackConflict(const TrackConflict&, const CodePage&) override;
    bool askToChangeWithoutKeptDate(FileChange) override;

private:
    bool truncate_;
    bool shortenedComment_ = false;
    QString stoppedBecause_;
};
