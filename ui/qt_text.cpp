#include "qt_text.h"

#include "cp1252.h"

QString FromCp1252(const std::string& bytes) { return QString::fromStdU16String(Cp1252ToUtf16(bytes)); }

std::string ToCp1252(const QString& text)
{
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

QString FromUtf8Path(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string ToUtf8Path(const QString& path) { return path.toUtf8().toStdString(); }
