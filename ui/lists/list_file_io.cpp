// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_io.h"

#include "qt_text.h"

#include <QDir>

DesktopError toDesktopError(const ListFileError& error)
{
    const QString path = QDir::toNativeSeparators(fromNativePath(error.path()));
    switch (error.failure()) {
    case ListFileError::Failure::CannotOpen:
        return DesktopError(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(path));
    case ListFileError::Failure::NotARegularFile:
        return DesktopError(QStringLiteral("Le fichier %1 n'est pas un fichier ordinaire").arg(path));
    case ListFileError::Failure::CannotCreate:
        return DesktopError(QStringLiteral("Impossible de créer le fichier %1").arg(path));
    case ListFileError::Failure::WriteFailed:
        break;
    }
    return DesktopError(QStringLiteral("Erreur d'écriture dans le fichier %1").arg(path));
}
