// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_command.h"

#include "cli_questions.h"
#include "cli_texts.h"
#include "console_output.h"
#include "editing_session.h"
#include "fill_note_text.h"
#include "id3v2_write_text.h"
#include "qt_text.h"
#include "tag_fields.h"
#include "track_number.h"
#include "whole_character_fit.h"

#include <QStringList>

#include <exception>

namespace {

QStringList noteLines(const FillNote& note, Id3v2Text field, const CodePage& page)
{
    return note.isEmpty() ? QStringList() : fillNoteText(note, field, page).split(u'\n');
}

} // namespace

SetCommand::SetCommand(const SetRequest& request, FieldValues values, CodePage page)
    : request_(request), values_(std::move(values)), page_(page)
{
}

bool SetCommand::run(const std::vector<FileArgument>& files)
{
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (const std::optional<FieldValue>& value = values_.values[i])
            for (const QString& line : noteLines(value->note, static_cast<Id3v2Text>(i), page_))
                tellError(QStringLiteral("%1 : %2").arg(cliTexts::optionOf(static_cast<Id3v2Text>(i)), line));
    bool allDone = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileArgument& file = files[i];
        QString problem = file.problem;
        if (problem.isEmpty()) {
            const std::optional<std::uint8_t> number =
                request_.number ? std::optional(static_cast<std::uint8_t>(i + 1)) : std::nullopt;
            problem = change(file.path, number);
        }
        if (!problem.isEmpty()) {
            tellFileError(cliTexts::shownPath(file.path), problem);
            allDone = false;
        }
    }
    return allDone;
}

QString SetCommand::change(const std::string& path, std::optional<std::uint8_t> number)
{
    // A session of its own for each file: nothing of one file stays for the next.
    CliQuestions questions(request_.truncate);
    EditingSession session(page_, questions);
    session.setKeepModificationTime(request_.keepDate);
    session.setWriteId3v2(request_.alsoId3v2);
    try {
        // A change follows: the file is read and changed through one open.
        if (request_.dryRun)
            session.openFile(path);
        else
            session.openFileToChange(path);
        if (request_.remove) {
            if (!session.canRemove()) {
                writeOut(QStringLiteral("%1 : %2\n").arg(cliTexts::shownPath(path), cliTexts::noTagToRemove()));
                return {};
            }
            if (request_.dryRun) {
                tellDryRun(path, {session.texts(), session.track()}, {});
                return {};
            }
            if (!session.removeTag())
                return questions.stoppedBecause();
            return {};
        }
        return edit(session, questions, path, number);
    } catch (const std::exception& error) {
        return fileProblem(path, error, page_);
    }
}

QString SetCommand::edit(EditingSession& session, CliQuestions& questions, const std::string& path,
                         std::optional<std::uint8_t> number)
{
    const QString shown = cliTexts::shownPath(path);
    const Before before{session.texts(), session.track()};
    if (request_.alsoId3v2 || request_.fromId3v2)
        session.takeId3v2Now(pasteFitter(page_));
    if (request_.fromId3v2) {
        if (!session.hasId3v2())
            return cliTexts::noId3v2Tag();
        const Id3v2Fill fill = session.fillFromId3v2(pasteFitter(page_));
        for (const TagField field : kAllTagFields)
            tellNotes(shown, fill.note(field), static_cast<Id3v2Text>(field));
        tellNotes(shown, fill.trackNote, Id3v2Text::Track);
    }
    // The track first: the comment's room depends on it.
    if (number)
        session.editTrack(trackText(*number));
    else if (const std::optional<FieldValue>& track = values_.value(Id3v2Text::Track))
        session.editTrack(track->bytes);
    for (const TagField field : kAllTagFields) {
        const std::optional<FieldValue>& given = values_.value(static_cast<Id3v2Text>(field));
        if (!given)
            continue;
        const FieldValue* value = &*given;
        std::optional<FieldValue> cut;
        if (field == TagField::Comment && parseTrack(session.track()) != 0 &&
            (cut = commentBesideTrack(*given, page_))) {
            if (!request_.truncate)
                return cliTexts::commentBesideTrack();
            tellNotes(shown, cut->note, Id3v2Text::Comment);
            value = &*cut;
        }
        session.edit(field, value->bytes,
                     field == TagField::Genre ? std::nullopt : std::optional<std::string>(value->utf8));
    }
    if (request_.dryRun) {
        if (session.hasTrackConflict() && !request_.truncate)
            return cliTexts::commentBesideTrack();
        tellDryRun(path, before, {session.texts(), session.track()});
        return {};
    }
    if (!session.isModified())
        return {};
    if (request_.alsoId3v2 && session.id3v2Refusal())
        tellFileError(shown, id3v2RefusalText(*session.id3v2Refusal()));
    if (!session.write())
        return questions.stoppedBecause();
    if (questions.shortenedComment()) {
        FillNote note;
        note.cutTo = kCommentWidthWithTrack;
        tellNotes(shown, note, Id3v2Text::Comment);
    }
    tellId3v2Write(shown, session);
    return {};
}

void SetCommand::tellNotes(const QString& path, const FillNote& note, Id3v2Text field) const
{
    for (const QString& line : noteLines(note, field, page_))
        tellFileError(path, QStringLiteral("%1 : %2").arg(cliTexts::fieldName(field), line));
}

void SetCommand::tellDryRun(const std::string& path, const Before& before, const Before& after) const
{
    QString text = cliTexts::shownPath(path) + u'\n';
    bool changes = false;
    const auto line = [&](Id3v2Text field, const QString& old, const QString& now) {
        if (old == now)
            return;
        changes = true;
        text += QStringLiteral("  %1 : %2 → %3\n")
                    .arg(cliTexts::fieldName(field), cliTexts::quotedValue(old), cliTexts::quotedValue(now));
    };
    for (const TagField field : kAllTagFields)
        line(static_cast<Id3v2Text>(field), fromCodePage(before.texts[field], page_),
             fromCodePage(after.texts[field], page_));
    line(Id3v2Text::Track, QString::fromStdString(before.track), QString::fromStdString(after.track));
    if (!changes)
        text += QStringLiteral("  %1\n").arg(cliTexts::nothingChanges());
    writeOut(text);
}

void SetCommand::tellId3v2Write(const QString& path, const EditingSession& session) const
{
    if (!request_.alsoId3v2)
        return;
    if (const std::optional<Id3v2RewriteRefusal> refusal = session.lastId3v2Refusal())
        tellFileError(path, id3v2RefusedWriteText(*refusal));
    else if (const std::optional<Id3v2WriteOutcome> outcome = session.lastId3v2Write())
        if (const std::optional<QString> text = id3v2WriteOutcomeText(*outcome))
            tellFileError(path, *text);
}
