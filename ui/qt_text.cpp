// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_text.h"

#include "cp1252.h"

QString fromCp1252(std::string_view bytes) { return QString::fromStdU16String(cp1252ToUtf16(bytes)); }

std::string toCp1252(const QString& text)
{
    return utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

QString fromUtf8Path(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string toUtf8Path(const QString& path) { return path.toUtf8().toStdString(); }
