// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_command.h"

#include "cell_rules.h"
#include "cli_questions.h"
#include "cli_texts.h"
#include "console_output.h"
#include "editing_session.h"
#include "file_name_match.h"
#include "file_name_notes_text.h"
#include "file_name_values.h"
#include "file_renames.h"
#include "fill_note_text.h"
#include "id3v2_write_text.h"
#include "path_parts.h"
#include "pattern_file_name.h"
#include "qt_text.h"
#include "rename_problem_text.h"
#include "tag_fields.h"
#include "track_number.h"
#include "whole_character_fit.h"

#include <QStringList>

#include <algorithm>
#include <exception>

namespace {

// Applies one set request to the listed files, merging values from the options, the file's name
// and its ID3v2 tag in an editing session, which is then written or, in a dry run, only told.
// Without a rename pattern the files are taken in one pass; with one, a first pass looks at them
// and builds a plan, a second writes the tags, and the moves come last. Both ways go through
// change, which opens a session for the file and, unless the tag is to be removed, has apply fill
// it and finish conclude. An empty text from these three means success, another one the reason to
// tell.
QStringList noteLines(const FillNote& note, Id3v2Text field, const CodePage& page)
{
    return note.isEmpty() ? QStringList() : fillNoteText(note, field, page).split(u'\n');
}

QString shownName(const std::string& path) { return fromNativePath(fileNamePart(path)); }

} // namespace

SetCommand::SetCommand(const SetRequest& request, FieldValues values, CodePage page)
    : request_(request), values_(std::move(values)), page_(page)
{
}

bool SetCommand::run(const FileArguments& files)
{
    // The options' values are the same for all files, so what was lost in them is told once here,
    // not again beside each file.
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (const std::optional<FieldValue>& value = values_.values[i])
            for (const QString& line : noteLines(value->note, static_cast<Id3v2Text>(i), page_))
                tellError(QStringLiteral("%1 : %2").arg(cliTexts::optionOf(static_cast<Id3v2Text>(i)), line));
    return request_.renamePattern ? runWithRenames(files) : runEach(files);
}

SetCommand::Step SetCommand::stepFor(const FileArguments& files, std::size_t index) const
{
    Step step;
    step.path = files.path(index);
    // The first file gets 1. The number follows the place in the list, so a file that fails leaves
    // a gap and the others keep theirs. The cast holds up to 255 files, which main checks before
    // it calls run.
    if (request_.number)
        step.number = static_cast<std::uint8_t>(index + 1);
    return step;
}

bool SetCommand::runEach(const FileArguments& files)
{
    bool allDone = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A file listed with a problem is not opened. Either way the failure is told, remembered
        // for the result, and the loop goes on.
        QString problem = files.problem(i);
        if (problem.isEmpty())
            problem = change(stepFor(files, i));
        if (!problem.isEmpty()) {
            tellFileError(cliTexts::shownPath(files.path(i)), problem);
            allDone = false;
        }
    }
    return allDone;
}

// The names are all found before the first file is touched, since a plan
// refused must leave every file as it was; the files are then read again
// one at a time, so that no more than their names is held.
bool SetCommand::runWithRenames(const FileArguments& files)
{
    bool allDone = true;
    std::vector<FileRename> plan;
    // ready and planned are indexed like files. The plan holds only the files that move, so each
    // of its entries carries its index as row.
    std::vector<bool> ready(files.size(), false);
    std::vector<std::optional<std::string>> planned(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        QString problem = files.problem(i);
        std::optional<std::string> newPath;
        if (problem.isEmpty()) {
            Step step = stepFor(files, i);
            // With this off, change looks at the file and finish returns before the write. The
            // step still tells, so the notes on lost values come from this pass.
            step.writes = false;
            problem = change(step, &newPath);
        }
        if (!problem.isEmpty()) {
            tellFileError(cliTexts::shownPath(files.path(i)), problem);
            allDone = false;
            continue;
        }
        ready[i] = true;
        // A file that already has its new name stays out of the plan; its planned entry remains
        // empty, which the second pass reads as its present path.
        if (newPath && *newPath != files.path(i)) {
            plan.push_back({i, files.path(i), *newPath});
            planned[i] = *newPath;
        }
    }
    // Nothing has been written yet, so one refused rename can still stop the whole set, including
    // the files that had no problem.
    if (const std::vector<RenameProblem> problems = checkRenames(plan); !problems.empty()) {
        tellRenameProblems(plan, problems);
        tellError(cliTexts::nothingRenamed());
        return false;
    }
    // change has already told each file's differences in the pass above.
    if (request_.dryRun)
        return allDone;

    bool planChanged = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!ready[i])
            continue;
        Step step = stepFor(files, i);
        // The first pass has said what there was to say of the values.
        step.tell = false;
        step.writes = true;
        std::optional<std::string> newPath;
        QString problem = change(step, &newPath);
        const std::string now = newPath.value_or(files.path(i));
        // The name is found again from the file as just read. If its tag changed since the first
        // pass, the result may no longer be the one the plan was checked with, so the move is
        // dropped; the tag is written by then.
        if (problem.isEmpty() && now != planned[i].value_or(files.path(i)))
            problem = cliTexts::nameChangedMeanwhile();
        if (problem.isEmpty())
            continue;
        tellFileError(cliTexts::shownPath(files.path(i)), problem);
        allDone = false;
        // The erasure stands left of the ||, since on the right it would be skipped once
        // planChanged is true, and a failed file would still be moved.
        planChanged = std::erase_if(plan, [i](const FileRename& rename) { return rename.row == i; }) > 0 || planChanged;
    }
    // A file left out keeps its name, which another may have been meant to take.
    if (planChanged) {
        // With a to b and b to c planned, leaving out the second keeps b in place, and the first
        // would now land on it. The tags are written by this point; only the moves are given up.
        if (const std::vector<RenameProblem> problems = checkRenames(plan); !problems.empty()) {
            tellRenameProblems(plan, problems);
            tellError(cliTexts::renamesUndone());
            return false;
        }
    }
    RenameStep undo;
    const RenameResult result = runRenames(plan, undo);
    if (!result.failed.empty()) {
        tellRenameProblems(plan, result.failed);
        tellError(cliTexts::renamesUndone());
        return false;
    }
    return allDone;
}

QString SetCommand::change(const Step& step, std::optional<std::string>* newPath)
{
    // A session of its own for each file: nothing of one file stays for the next.
    CliQuestions questions(request_.truncate);
    // The session is handed questions, which is declared before it and so destroyed after it.
    EditingSession session(page_, questions);
    session.setKeepModificationTime(request_.keepDate);
    session.setWriteId3v2(request_.alsoId3v2);
    try {
        // A change follows: the file is read and changed through one open,
        // its ID3v2 header looked at only when the change has a use for it.
        if (request_.dryRun || !step.writes)
            session.openFile(step.path);
        else if (request_.alsoId3v2 || request_.fromId3v2)
            session.openFileToChange(step.path);
        else
            session.openFileToChange(step.path, EditingSession::Id3v2Header::Skip);
        // Only a dry run tells the values the file had.
        Before before;
        // Must be read before apply, which edits the session's texts.
        if (request_.dryRun)
            before = {session.texts(), session.track()};
        if (request_.remove) {
            // Having no tag to remove is no failure: it is said on standard output, and the file
            // counts as done.
            if (!session.canRemove()) {
                writeOut(QStringLiteral("%1 : %2\n").arg(cliTexts::shownPath(step.path), cliTexts::noTagToRemove()));
                return {};
            }
            if (request_.dryRun) {
                // The empty values stand for the tag once removed, so each field that held
                // something is shown as becoming empty.
                tellDryRun(step.path, before, {}, std::nullopt);
                return {};
            }
            if (!session.removeTag())
                return questions.stoppedBecause();
            return {};
        }
        // The edits live in the session until finish writes it, so a problem here leaves the file
        // as it was.
        if (QString problem = apply(session, step); !problem.isEmpty())
            return problem;
        return finish(session, questions, step, before, newPath);
    } catch (const std::exception& error) {
        // Turned into a text, an error stays with its file and the callers' loops go on to the
        // next one.
        return fileProblem(step.path, error, page_);
    }
}

// No value at all means failure, with problem set. Without a name pattern the result is an empty
// set of values, which apply takes as nothing given.
std::optional<FieldValues> SetCommand::nameValues(const Step& step, QString& problem) const
{
    if (!request_.namePattern)
        return FieldValues();
    const std::optional<FileNameMatch> match = matchFileName(*request_.namePattern, patternStem(step.path));
    if (!match) {
        problem = cliTexts::noNameMatch();
        return std::nullopt;
    }
    // Made only when something is told of the file.
    const auto shown = [&] { return cliTexts::shownPath(step.path); };
    if (match->ambiguous && step.tell)
        tellFileError(shown(), ambiguousNameText());
    FieldValues values = nameFieldValues(*match, request_.truncate, page_);
    if (!values.problem.isEmpty()) {
        problem = values.problem;
        return std::nullopt;
    }
    // A value that an option gives instead is no value of the file's.
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (values_.values[i])
            values.values[i].reset();
    // Told after the loop above, so nothing is said of a value that an option replaces.
    if (step.tell)
        for (std::size_t i = 0; i < kId3v2TextCount; ++i)
            if (const std::optional<FieldValue>& value = values.values[i])
                tellNotes(shown(), value->note, static_cast<Id3v2Text>(i));
    return values;
}

QString SetCommand::apply(EditingSession& session, const Step& step)
{
    // Made only when something is told of the file.
    const auto shown = [&] { return cliTexts::shownPath(step.path); };
    QString problem;
    const std::optional<FieldValues> named = nameValues(step, problem);
    if (!named)
        return problem;
    if (request_.alsoId3v2 || request_.fromId3v2)
        session.takeId3v2Now(pasteFitter(page_));
    if (request_.fromId3v2) {
        // A failure even when an option or the name would give values.
        if (!session.hasId3v2())
            return cliTexts::noId3v2Tag();
        // Must come before the edits below: they overwrite what this fills in, which is how an
        // option or the name wins over the ID3v2 tag.
        const Id3v2Fill fill = session.fillFromId3v2(pasteFitter(page_));
        if (step.tell) {
            for (const TagField field : kAllTagFields)
                tellNotes(shown(), fill.note(field), static_cast<Id3v2Text>(field));
            tellNotes(shown(), fill.trackNote, Id3v2Text::Track);
        }
    }
    // An option's value wins over the name's, which wins over the ID3v2 tag's.
    const auto given = [&](Id3v2Text field) -> const std::optional<FieldValue>& {
        const std::optional<FieldValue>& option = values_.value(field);
        return option ? option : named->value(field);
    };
    // The track first: the comment's room depends on it.
    if (step.number)
        session.editTrack(trackText(*step.number));
    else if (const std::optional<FieldValue>& track = given(Id3v2Text::Track))
        session.editTrack(track->bytes);
    for (const TagField field : kAllTagFields) {
        const std::optional<FieldValue>& value = given(static_cast<Id3v2Text>(field));
        // The field then keeps what the session holds: the file's own text, or the one filled from
        // the ID3v2 tag.
        if (!value)
            continue;
        // Points at the value as given, or at cut, which is declared beside it so that it lives
        // until the edit.
        const FieldValue* edited = &*value;
        std::optional<FieldValue> cut;
        // ID3v1.1 stores the track in the last two of the comment's 30 bytes, so a track other
        // than 0 shortens the comment's room. cut stays empty when the comment fits, and the value
        // is then used whole.
        if (field == TagField::Comment && parseTrack(session.track()) != 0 &&
            (cut = commentBesideTrack(*value, page_))) {
            if (!request_.truncate)
                return cliTexts::commentBesideTrack();
            if (step.tell)
                tellNotes(shown(), cut->note, Id3v2Text::Comment);
            edited = &*cut;
        }
        session.edit(field, edited->bytes,
                     field == TagField::Genre ? std::nullopt : std::optional<std::string>(edited->utf8));
    }
    return {};
}

QString SetCommand::finish(EditingSession& session, CliQuestions& questions, const Step& step, const Before& before,
                           std::optional<std::string>* newPath)
{
    // Made only when something is told of the file.
    const auto shown = [&] { return cliTexts::shownPath(step.path); };
    // Catches what apply does not see: a long comment already in the session when only the track
    // is given. A dry run and a plan need the answer now, as neither reaches the write; a plain
    // set learns it from write() below.
    if ((request_.dryRun || newPath) && session.hasTrackConflict() && !request_.truncate)
        return cliTexts::commentBesideTrack();
    // Set before the returns below, so that the first pass gets its name without writing, and a
    // file whose tag does not change can still move.
    if (newPath)
        *newPath = renamedPath(session, step);
    if (request_.dryRun) {
        tellDryRun(step.path, before, {session.texts(), session.track()}, newPath ? *newPath : std::nullopt);
        return {};
    }
    if (!step.writes || !session.isModified())
        return {};
    // Told, but no reason to stop: the ID3v1 tag is still written and the file counts as done.
    if (request_.alsoId3v2 && session.id3v2Refusal())
        tellFileError(shown(), id3v2RefusalText(*session.id3v2Refusal()));
    if (!session.write())
        return questions.stoppedBecause();
    // Known only once the write is over. step.tell is not asked, since a pass that only looks
    // never gets here and this is said once.
    if (questions.shortenedComment()) {
        FillNote note;
        note.cutTo = kCommentWidthWithTrack;
        tellNotes(shown(), note, Id3v2Text::Comment);
    }
    if (request_.alsoId3v2)
        tellId3v2Write(shown(), session);
    return {};
}

std::string SetCommand::renamedPath(const EditingSession& session, const Step& step) const
{
    // As the write will leave them: a comment beside the track cut there.
    TagTexts texts = session.texts();
    // Cuts the copy, not the session's own text. finish has already refused a conflict without
    // truncate, so a cut is allowed here.
    if (session.hasTrackConflict())
        texts[TagField::Comment].resize(kCommentWidthWithTrack);
    const FileNameValues values =
        fileNameValues(texts, normalCellText(CellField::Track, session.track()), page_);
    // The pattern is there: a name is asked for only by runWithRenames, which run chooses when
    // there is one.
    const NewFileName made = newFileName(step.path, *request_.renamePattern, values);
    if (step.tell)
        for (const QString& note : builtNameNotes(made.built))
            tellFileError(cliTexts::shownPath(step.path), QStringLiteral("%1 : %2").arg(cliTexts::nameLabel(), note));
    return made.path;
}

void SetCommand::tellNotes(const QString& path, const FillNote& note, Id3v2Text field) const
{
    // An empty note gives no lines, so callers pass their notes without testing them.
    for (const QString& line : noteLines(note, field, page_))
        tellFileError(path, QStringLiteral("%1 : %2").arg(cliTexts::fieldName(field), line));
}

void SetCommand::tellDryRun(const std::string& path, const Before& before, const Before& after,
                            const std::optional<std::string>& newPath) const
{
    QString text = cliTexts::shownPath(path) + u'\n';
    bool changes = false;
    // Adds a line only for a value that differs, and records that there was one for the message at
    // the end.
    const auto line = [&](const QString& label, const QString& old, const QString& now) {
        if (old == now)
            return;
        changes = true;
        text += QStringLiteral("  %1 : %2 → %3\n").arg(label, cliTexts::quotedValue(old), cliTexts::quotedValue(now));
    };
    for (const TagField field : kAllTagFields)
        line(cliTexts::fieldName(static_cast<Id3v2Text>(field)), fromCodePage(before.texts[field], page_),
             fromCodePage(after.texts[field], page_));
    // On its own because the track is not among the tag fields that the loop goes through.
    line(cliTexts::fieldName(Id3v2Text::Track), QString::fromStdString(before.track),
         QString::fromStdString(after.track));
    if (newPath)
        line(cliTexts::nameLabel(), shownName(path), shownName(*newPath));
    if (!changes)
        text += QStringLiteral("  %1\n").arg(cliTexts::nothingChanges());
    // Gathered first and written in one call, to standard output, where the notes and failures go
    // to standard error.
    writeOut(text);
}

void SetCommand::tellId3v2Write(const QString& path, const EditingSession& session) const
{
    if (!request_.alsoId3v2)
        return;
    // A refusal is told instead of an outcome, and an outcome without a text says nothing. Neither
    // makes the file fail, since nothing is returned to finish.
    if (const std::optional<Id3v2RewriteRefusal> refusal = session.lastId3v2Refusal())
        tellFileError(path, id3v2RefusedWriteText(*refusal));
    else if (const std::optional<Id3v2WriteOutcome> outcome = session.lastId3v2Write())
        if (const std::optional<QString> text = id3v2WriteOutcomeText(*outcome))
            tellFileError(path, *text);
}

void SetCommand::tellRenameProblems(const std::vector<FileRename>& plan,
                                    const std::vector<RenameProblem>& problems) const
{
    for (const RenameProblem& problem : problems) {
        // row is the file's index in the list, not its position in the plan, from which unmoved
        // files are absent; hence the search.
        const auto rename =
            std::find_if(plan.begin(), plan.end(), [&](const FileRename& r) { return r.row == problem.row; });
        if (rename == plan.end())
            continue;
        QString text = cliTexts::renameRefused(shownName(rename->to), renameProblemText(problem));
        // Added only when the file is left under a name other than its old one, so that the user
        // can find it.
        if (!problem.nowAt.empty() && problem.nowAt != rename->from)
            text += QStringLiteral(" ; %1").arg(cliTexts::staysAt(shownName(problem.nowAt)));
        tellFileError(cliTexts::shownPath(rename->from), text);
    }
}
