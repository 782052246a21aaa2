// SPDX-License-Identifier: GPL-3.0-or-later
// desktop: what the window asks of the desktop (dialogs, questions, error boxes).
// Everything the window asks of the desktop: its modal questions, the error
// box, the beep and the opening of links. Tests put a script in its place.
#pragma once

#include "editing_session.h"

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

class Interactions {
public:
    virtual ~Interactions() = default;
    // The open-file dialog, starting on the last path chosen; empty when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) = 0;
    // "&Oui" answers true; "&Non", Escape and the close box false.
    virtual bool askSaveTags() = 0;
    // Before the tag is taken off the file: "&Oui" answers true; "&Non",
    // the default, Escape and the close box false.
    virtual bool askRemoveTag() = 0;
    // Another program changed the file since it was read: read it again,
    // go on with the write or the removal, or cancel, the default.
    virtual EditingSession::ChangedFileAnswer askAboutChangedFile(EditingSession::FileOperation operation) = 0;
    // A track beside a comment longer than a tag then holds: shorten the
    // comment by commentEnd, drop the track, or leave both for now.
    virtual EditingSession::TrackConflictAnswer askAboutTrackConflict(const QString& commentEnd,
                                                                      const QString& track) = 0;
    // Before going back to the file as it was, when the fields hold changes
    // not written: "&Oui" drops them; "&Non", the default, Escape and the
    // close box keep them and go back nowhere.
    virtual bool askDropEdits() = 0;
    // The date is to be kept and cannot be, the file belonging to another
    // user: "&Oui" makes the change without keeping it; "&Non", the
    // default, Escape and the close box change nothing.
    virtual bool askToChangeWithoutKeptDate(EditingSession::FileChange change) = 0;
    virtual void showError(const QString& message) = 0;
    // After a list failed to save twice: "&Oui" quits without it; "&Non",
    // the default, keeps the window open.
    virtual bool askToQuitWithoutList(const QString& question) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl& url) = 0;
};
