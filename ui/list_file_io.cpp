// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_io.h"

#include "desktop_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void fail(const QString& message) { throw DesktopError(message); }

QString cannotCreate(const QString& path)
{
    return QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path));
}

} // namespace

std::optional<std::string> readListFile(const QString& path, const QString& shownName)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(shownName));
    return bytes.toStdString();
}

void saveListFile(const QString& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(cannotCreate(path));
    // commit() does not report a buffer that failed to reach the disk in
    // full, so the flush is checked first.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        fail(QStringLiteral("Erreur d'écriture dans le flux"));
    if (!file.commit())
        fail(file.error() == QFileDevice::RenameError ? cannotCreate(path)
                                                      : QStringLiteral("Erreur d'écriture dans le flux"));
}
