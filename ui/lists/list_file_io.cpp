// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_io.h"

#include "list_file_lock.h"
#include "list_store.h"
#include "qt_text.h"

#include <QDir>

// Picks the sentence by the failure's kind; paths are turned into desktop text here, for display
// only.
DesktopError toDesktopError(const ListFileError& error)
{
    const QString path = QDir::toNativeSeparators(fromNativePath(error.path()));
    // The lock's name is worked out from the system's own path and decoded afterwards, so decoding
    // cannot change which name is derived.
    const QString lock = QDir::toNativeSeparators(fromNativePath(lockPathFor(error.path())));
    switch (error.failure()) {
    case ListFileError::Failure::CannotOpen:
        return DesktopError(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(path));
    case ListFileError::Failure::NotARegularFile:
        return DesktopError(QStringLiteral("Le fichier %1 n'est pas un fichier ordinaire").arg(path));
    case ListFileError::Failure::CannotCreate:
        return DesktopError(QStringLiteral("Impossible de créer le fichier %1").arg(path));
    case ListFileError::Failure::LockBusy:
        // The time shown is the fixed limit kLockWait, not a measured wait, cut to whole seconds:
        // 2500 ms would read as 2.
        return DesktopError(QStringLiteral("Une autre fenêtre de Tagueur enregistre la liste %1 : elle en garde le "
                                           "verrou %2 depuis plus de %3 secondes")
                                .arg(path, lock)
                                .arg(std::chrono::duration_cast<std::chrono::seconds>(ListStore::kLockWait).count()));
    case ListFileError::Failure::LockInTheWay:
        // Both places are filled in a single pass, so a list path that itself contains "%2" is
        // shown as it is.
        return DesktopError(QStringLiteral("La liste %1 ne peut pas être enregistrée : %2, qui doit être son fichier de "
                                           "verrou, est un dossier ou un fichier spécial. Supprimez-le, puis réessayez")
                                .arg(path, lock));
    // Leaves the switch for the general write message below, which also covers a value outside the
    // enumerators.
    case ListFileError::Failure::WriteFailed:
        break;
    }
    return DesktopError(QStringLiteral("Erreur d'écriture dans le fichier %1").arg(path));
}
