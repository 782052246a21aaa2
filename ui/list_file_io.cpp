#include "list_file_io.h"

#include "desktop_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void Fail(const QString& message) { throw DesktopError(message); }

QString CannotCreate(const QString& path)
{
    return QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path));
}

} // namespace

std::optional<std::string> ReadListFile(const QString& path, const QString& shownName)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(shownName));
    return bytes.toStdString();
}

void SaveListFile(const QString& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(CannotCreate(path));
    // commit() does not report a buffer that failed to reach the disk in
    // full, so the flush is checked first.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        Fail(QStringLiteral("Erreur d'écriture dans le flux"));
    if (!file.commit())
        Fail(file.error() == QFileDevice::RenameError ? CannotCreate(path)
                                                      : QStringLiteral("Erreur d'écriture dans le flux"));
}
