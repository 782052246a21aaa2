// SPDX-License-Identifier: GPL-3.0-or-later
// The open-file dialog of the window: "mp3" files, and the last full path
// chosen as its starting point.
#pragma once

#include <QString>

class Interactions;
class QWidget;

class OpenFileDialog {
public:
    OpenFileDialog(Interactions& interactions, QWidget* owner);

    // False when the user cancels; the remembered path then stays as it was.
    bool execute();
    const QString& fileName() const { return fileName_; }
    // A file chosen elsewhere, where the dialog starts next time.
    void setFileName(const QString& fileName);

private:
    Interactions& interactions_;
    QWidget* owner_;
    QString fileName_;
};
