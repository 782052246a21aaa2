// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_summary_text.h"

#include "batch_file_names.h"
#include "error_text.h"
#include "id3v2_write_text.h"

#include <QStringList>

namespace {

QString failureReason(BatchStep step, const FileFailure& failure)
{
    switch (failure.kind) {
    case FileFailure::Kind::Io:
        return ioErrorText(failure.ioCode);
    case FileFailure::Kind::KeptDate:
        return QStringLiteral("sa date ne pouvait plus être conservée");
    case FileFailure::Kind::ChangedSince:
        return step == BatchStep::Write ? QStringLiteral("un autre programme l'a changé entre-temps")
                                        : QStringLiteral("il a changé depuis l'écriture");
    }
    return {};
}

// What was said of the ID3v2 tag of a file whose ID3v1 tag went in.
std::optional<QString> id3v2Note(const BatchFileResult& file)
{
    if (file.id3v2Refusal)
        return id3v2RefusedWriteText(*file.id3v2Refusal);
    if (file.id3v2Write)
        return id3v2WriteOutcomeText(*file.id3v2Write);
    return std::nullopt;
}

QString doneLine(BatchStep step, std::size_t done)
{
    const bool writing = step == BatchStep::Write;
    if (done == 0)
        return writing ? QStringLiteral("Aucun fichier n'a été écrit.")
                       : QStringLiteral("Aucun fichier n'a été remis comme avant.");
    if (done == 1)
        return writing ? QStringLiteral("1 fichier a été écrit.") : QStringLiteral("1 fichier a été remis comme avant.");
    return (writing ? QStringLiteral("%1 fichiers ont été écrits.")
                    : QStringLiteral("%1 fichiers ont été remis comme avant."))
        .arg(done);
}

} // namespace

QString batchSummaryText(BatchStep step, const BatchOutcome& outcome)
{
    std::size_t done = 0;
    std::size_t notReached = 0;
    QStringList failed;
    QStringList leftOut;
    QStringList notes;
    for (const BatchFileResult& file : outcome.files) {
        const QString name = batchFileName(file.path);
        switch (file.outcome) {
        case FileOutcome::Done:
            ++done;
            if (const std::optional<QString> note = id3v2Note(file))
                notes << QStringLiteral("%1 : %2").arg(name, *note);
            break;
        case FileOutcome::Failed:
            failed << (file.failure ? QStringLiteral("%1 : %2").arg(name, failureReason(step, *file.failure)) : name);
            break;
        case FileOutcome::LeftOut:
            leftOut << name;
            break;
        case FileOutcome::NotReached:
            ++notReached;
            break;
        }
    }
    const bool writing = step == BatchStep::Write;
    QStringList parts{doneLine(step, done)};
    if (!failed.isEmpty())
        parts << (writing ? QStringLiteral("Ces fichiers n'ont pas été écrits et gardent leurs modifications :\n")
                          : QStringLiteral("Ces fichiers n'ont pas été remis comme avant :\n")) +
                     batchLines(failed);
    if (!leftOut.isEmpty())
        parts << QStringLiteral("Laissés de côté comme demandé :\n") + batchLines(leftOut);
    if (notReached > 0)
        parts << (writing ? QStringLiteral("Arrêté avant %1 fichier(s), qui gardent leurs modifications.")
                          : QStringLiteral("Arrêté avant %1 fichier(s), qui pourront être remis plus tard."))
                     .arg(notReached);
    if (!notes.isEmpty())
        parts << batchLines(notes);
    return parts.join(QStringLiteral("\n\n"));
}

bool batchSummaryWarns(const BatchOutcome& outcome)
{
    for (const BatchFileResult& file : outcome.files)
        if (file.outcome == FileOutcome::Failed || (file.outcome == FileOutcome::Done && id3v2Note(file)))
            return true;
    return false;
}
