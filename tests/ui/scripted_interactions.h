// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the desktop: answers the window's questions from a script and
// records what it was asked to show.
#pragma once

#include "interactions.h"
#include "scripted_questions.h"

#include <QStringList>
#include <QTest>
#include <QUrl>

#include <deque>
#include <string>
#include <vector>

class ScriptedInteractions : public ScriptedQuestions<Interactions, QStringList> {
public:
    std::deque<std::optional<QString>> filesToChoose; // nullopt: the dialog is cancelled
    QStringList dialogStartPaths;
    QStringList errors;
    int beeps = 0;
    QList<QUrl> openedUrls;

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
        return next(filesToChoose, "open-file dialog").value_or(std::nullopt);
    }
    std::deque<std::optional<QString>> foldersToChoose; // nullopt: the dialog is cancelled
    QStringList folderDialogStartPaths;
    std::optional<QString> chooseFolder(QWidget*, const QString& lastFolder) override
    {
        folderDialogStartPaths << lastFolder;
        return next(foldersToChoose, "folder dialog").value_or(std::nullopt);
    }
    void showError(const QString& message) override { errors << message; }
    std::deque<bool> quitAnswers;
    QStringList quitQuestions;
    bool askToQuitWithoutList(const QString& question) override
    {
        quitQuestions << question;
        return next(quitAnswers, "quit question").value_or(false);
    }
    std::deque<bool> renameAnswers;
    std::vector<std::size_t> renameQuestions;
    bool askToRename(std::size_t files) override
    {
        renameQuestions.push_back(files);
        return next(renameAnswers, "rename question").value_or(false);
    }
    // The folder's batch questions: each records the names it was told.
    using ScriptedQuestions::askDropEdits;
    using ScriptedQuestions::askToChangeWithoutKeptDate;
    std::deque<ChangedFilesAnswer> changedFilesAnswers;
    std::vector<std::vector<std::string>> changedFilesQuestions;
    ChangedFilesAnswer askAboutChangedFiles(const std::vector<std::string>& paths) override
    {
        changedFilesQuestions.push_back(paths);
        return next(changedFilesAnswers, "changed-files question").value_or(ChangedFilesAnswer::Cancel);
    }
    std::deque<bool> withoutKeptDatesAnswers;
    std::vector<std::vector<std::string>> keptDatesQuestions;
    bool askToChangeWithoutKeptDate(FileChange, const std::vector<std::string>& paths) override
    {
        keptDatesQuestions.push_back(paths);
        return next(withoutKeptDatesAnswers, "kept-dates question").value_or(false);
    }
    std::deque<bool> longId3v2TextsAnswers;
    int longId3v2TextsQuestions = 0;
    bool askToWriteLongId3v2Texts(const LongId3v2Text&, const CodePage&) override
    {
        ++longId3v2TextsQuestions;
        return next(longId3v2TextsAnswers, "long ID3v2 texts question").value_or(false);
    }
    std::deque<bool> dropFolderEditsAnswers;
    std::vector<std::vector<std::string>> dropFolderEditsQuestions;
    bool askDropEdits(const std::vector<std::string>& paths) override
    {
        dropFolderEditsQuestions.push_back(paths);
        return next(dropFolderEditsAnswers, "folder drop-edits question").value_or(false);
    }
    QStringList summaries;
    QList<bool> summaryWarnings;
    void showSummary(const QString& message, bool warning) override
    {
        summaries << message;
        summaryWarnings << warning;
    }
    void beep() override { ++beeps; }
    void openUrl(const QUrl& url) override { openedUrls << url; }
};
