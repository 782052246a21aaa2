// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_io.h"

#include "entry_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void fail(const QString& message) { throw DesktopError(message); }

QString writeError(const QString& path)
{
    return QStringLiteral("Erreur d'écriture dans le fichier %1").arg(QDir::toNativeSeparators(path));
}

} // namespace

std::optional<std::string> readListFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    std::string bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= static_cast<qint64>(EntryList::kMaxBytes)) {
        // Read in place, with no second copy of a large list.
        bytes.resize(static_cast<std::size_t>(file.size()));
        const qint64 read = file.read(bytes.data(), file.size());
        // A file may hold more than its size says, or refuse to be read.
        const QByteArray rest = file.readAll();
        bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
        if (read == file.size() && file.error() == QFileDevice::NoError && bytes.size() <= EntryList::kMaxBytes)
            return bytes;
    }
    fail(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(QDir::toNativeSeparators(path)));
}

void saveListFile(const QString& path, const std::string& bytes)
{
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        throw cannotCreateError(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateError(path);
    // commit() does not report a buffer that failed to reach the disk in
    // full, so the flush is checked first.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        fail(writeError(path));
    if (!file.commit())
        throw file.error() == QFileDevice::RenameError ? cannotCreateError(path) : DesktopError(writeError(path));
}

DesktopError cannotCreateError(const QString& path)
{
    return DesktopError(QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path)));
}
