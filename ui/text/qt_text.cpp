// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text.h"

#include <QFile>

QString fromCodePage(std::string_view bytes, const CodePage& page)
{
    return QString::fromStdU16String(page.toUtf16(bytes));
}

std::string toCodePage(const QString& text, const CodePage& page)
{
    // Composed first (NFC): a letter typed or pasted in any of its Unicode
    // forms is the page's letter, the Kelvin sign a K.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    return page.fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(composed.utf16()),
                                              static_cast<std::size_t>(composed.size())));
}

#ifdef _WIN32
QString fromNativePath(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string toNativePath(const QString& path) { return path.toUtf8().toStdString(); }
#else
QString fromNativePath(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string toNativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }
#endif
