// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own dialogs, error box, beep and link opening.
#pragma once

#include "interactions.h"

class DesktopInteractions : public Interactions {
public:
    explicit DesktopInteractions(QString applicationTitle);
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& lastFolder) override;
    // "&Oui" answers true; "&Non", Escape and the close box false.
    bool askSaveTags() override;
    // Before the tag is taken off the file: "&Oui" answers true; "&Non",
    // the default, Escape and the close box false.
    bool askRemoveTag() override;
    // Another program changed the file since it was read: read it again,
    // go on with the write or the removal, or cancel, the default.
    ChangedFileAnswer askAboutChangedFile(FileOperation operation) override;
    // A track beside a comment longer than a tag then holds: shorten the
    // comment by its end, drop the track, or leave both for now.
    TrackConflictAnswer askAboutTrackConflict(const TrackConflict& conflict, const CodePage& page) override;
    // Before going back to the file as it was, when the fields hold changes
    // not written: "&Oui" drops them; "&Non", the default, Escape and the
    // close box keep them and go back nowhere.
    bool askDropEdits() override;
    bool askToChangeWithoutKeptDate(FileChange change) override;
    // A changed field whose ID3v2 frame holds a longer text, both shown:
    // "&Oui" writes the field's text into the frame; "&Non", the default,
    // Escape and the close box leave the frame as it is.
    bool askToWriteLongId3v2Text(const LongId3v2Text& text, const CodePage& page) override;
    // Files of the folder changed behind its window, named: write them
    // anyway, leave them out, or cancel the whole write, the default.
    ChangedFilesAnswer askAboutChangedFiles(const std::vector<std::string>& paths) override;
    // "&Oui" changes the named files without keeping their date; "&Non",
    // the default, leaves them out.
    bool askToChangeWithoutKeptDate(FileChange change, const std::vector<std::string>& paths) override;
    // As the one-file question, its answer holding for every file.
    bool askToWriteLongId3v2Texts(const LongId3v2Text& text, const CodePage& page) override;
    // Before a batch's undo over rows with changes: "&Oui" drops them.
    bool askDropEdits(const std::vector<std::string>& paths) override;
    void showError(const QString& message) override;
    void showSummary(const QString& message, bool warning) override;
    bool askToQuitWithoutList(const QString& question) override;
    bool askToRename(std::size_t files) override;
    void beep() override;
    void openUrl(const QUrl& url) override;

private:
    QString applicationTitle_;
};
