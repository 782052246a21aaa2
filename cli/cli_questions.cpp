// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_questions.h"

#include "cli_texts.h"

EditingQuestions::ChangedFileAnswer CliQuestions::askAboutChangedFile(FileOperation)
{
    // Cancel alone does not tell the user why the file was left, so the reason is stored for
    // stoppedBecause().
    stoppedBecause_ = cliTexts::changedMeanwhile();
    return ChangedFileAnswer::Cancel;
}

EditingQuestions::TrackConflictAnswer CliQuestions::askAboutTrackConflict(const TrackConflict&, const CodePage&)
{
    if (truncate_) {
        // No method of the class clears this flag or stoppedBecause_, so an object reused for a
        // second file would still report the first one's.
        shortenedComment_ = true;
        return TrackConflictAnswer::ShortenComment;
    }
    stoppedBecause_ = cliTexts::commentBesideTrack();
    return TrackConflictAnswer::Undecided;
}

bool CliQuestions::askToChangeWithoutKeptDate(FileChange)
{
    stoppedBecause_ = cliTexts::keptDateRefused();
    return false;
}
