// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the desktop: answers the window's questions from a script and
// records what it was asked to show.
#pragma once

#include "interactions.h"

#include <QStringList>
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
    // The answer given in advance; "&Non" to a question nobody expected.
    bool next(std::deque<bool>& answers, const QString& question)
    {
        if (answers.empty()) {
            unexpected << question;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
