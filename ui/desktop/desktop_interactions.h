// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own dialogs, error box, beep and link opening.
#pragma once

#include "interactions.h"

class DesktopInteractions : public Interactions {
public:
    explicit DesktopInteractions(QString applicationTitle);
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) override;
    bool askSaveTags() override;
    bool askRemoveTag() override;
    EditingSession::ChangedFileAnswer askAboutChangedFile(EditingSession::FileOperation operation) override;
    EditingSession::TrackConflictAnswer askAboutTrackConflict(const QString& commentEnd, const QString& track) override;
    bool askDropEdits() override;
    bool askToChangeWithoutKeptDate(EditingSession::FileChange change) override;
    void showError(const QString& message) override;
    bool askToQuitWithoutList(const QString& question) override;
    void beep() override;
    void openUrl(const QUrl& url) override;

private:
    QString applicationTitle_;
};
