// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the desktop: answers the window's questions from a script and
// records what it was asked to show.
#pragma once

#include "interactions.h"

#include <QStringList>
#include <QTest>
#include <QUrl>

#include <deque>

class ScriptedInteractions : public Interactions {
public:
    std::deque<std::optional<QString>> filesToChoose; // nullopt: the dialog is cancelled
    std::deque<bool> saveAnswers;
    QStringList dialogStartPaths;
    int saveQuestions = 0;
    QStringList errors;
    int beeps = 0;
    QList<QUrl> openedUrls;
    QStringList unexpected;

    // A question that the test did not script fails the test that let it come.
    ~ScriptedInteractions() override
    {
        if (!unexpected.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("asked what the test did not script: ") + unexpected.join(QStringLiteral(", "))), __FILE__,
                         __LINE__);
    }

    std::optional<QString> chooseFile(QWidget*, const QString& lastPath) override
    {
        dialogStartPaths << lastPath;
        if (filesToChoose.empty()) {
            unexpected << QStringLiteral("open-file dialog");
            return std::nullopt;
        }
        std::optional<QString> answer;
        answer.swap(filesToChoose.front());
        filesToChoose.pop_front();
        return answer;
    }
    bool askSaveTags() override
    {
        ++saveQuestions;
        return next(saveAnswers, QStringLiteral("save question"));
    }
    std::deque<bool> removeAnswers;
    int removeQuestions = 0;
    bool askRemoveTag() override
    {
        ++removeQuestions;
        return next(removeAnswers, QStringLiteral("remove question"));
    }
    std::deque<EditingSession::ChangedFileAnswer> changedFileAnswers;
    QList<EditingSession::FileOperation> changedFileQuestions;
    EditingSession::ChangedFileAnswer askAboutChangedFile(EditingSession::FileOperation operation) override
    {
        changedFileQuestions << operation;
        return next(changedFileAnswers, QStringLiteral("changed-file question"),
                    EditingSession::ChangedFileAnswer::Cancel);
    }
    std::deque<EditingSession::TrackConflictAnswer> trackConflictAnswers;
    QList<QPair<QString, QString>> trackConflicts; // the comment's end, the track
    EditingSession::TrackConflictAnswer askAboutTrackConflict(const QString& commentEnd, const QString& track) override
    {
        trackConflicts << qMakePair(commentEnd, track);
        return next(trackConflictAnswers, QStringLiteral("track question"),
                    EditingSession::TrackConflictAnswer::Undecided);
    }
    std::deque<bool> dropEditsAnswers;
    int dropEditsQuestions = 0;
    bool askDropEdits() override
    {
        ++dropEditsQuestions;
        return next(dropEditsAnswers, QStringLiteral("drop-edits question"));
    }
    std::deque<bool> withoutKeptDateAnswers;
    QList<EditingSession::FileChange> keptDateQuestions;
    bool askToChangeWithoutKeptDate(EditingSession::FileChange change) override
    {
        keptDateQuestions << change;
        return next(withoutKeptDateAnswers, QStringLiteral("kept-date question"));
    }
    void showError(const QString& message) override { errors << message; }
    std::deque<bool> quitAnswers;
    QStringList quitQuestions;
    bool askToQuitWithoutList(const QString& question) override
    {
        quitQuestions << question;
        return next(quitAnswers, QStringLiteral("quit question"));
    }
    void beep() override { ++beeps; }
    void openUrl(const QUrl& url) override { openedUrls << url; }

private:
    // The answer given in advance; the one that changes nothing to a
    // question nobody expected.
    template <class Answer>
    Answer next(std::deque<Answer>& answers, const QString& question, Answer byDefault = {})
    {
        if (answers.empty()) {
            unexpected << question;
            return byDefault;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
