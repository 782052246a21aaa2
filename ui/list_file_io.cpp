#include "list_file_io.h"

#include "qt_text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(ToCp1252(message)); }

QString CannotCreate(const QString& path)
{
    return QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path));
}

} // namespace

Entries ReadListFile(const QString& path, const QString& shownName)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(shownName));
    return ParseListFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SaveListFile(const QString& path, const Entries& entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(CannotCreate(path));
    const std::string bytes = FormatListFile(entries);
    // commit() does not report a buffer that failed to reach the disk in
    // full, so the flush is checked first.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        Fail(QStringLiteral("Erreur d'écriture dans le flux"));
    if (!file.commit())
        Fail(file.error() == QFileDevice::RenameError ? CannotCreate(path)
                                                      : QStringLiteral("Erreur d'écriture dans le flux"));
}
