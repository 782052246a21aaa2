// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_file_dialog.h"

#include "interactions.h"

#include <QDir>

OpenFileDialog::OpenFileDialog(Interactions& interactions, QWidget* owner)
    : interactions_(interactions), owner_(owner)
{
}

bool OpenFileDialog::execute()
{
    const std::optional<QString> chosen = interactions_.chooseFile(owner_, fileName_);
    if (!chosen)
        return false;
    setFileName(*chosen);
    return true;
}

void OpenFileDialog::setFileName(const QString& fileName) { fileName_ = QDir::toNativeSeparators(fileName); }
