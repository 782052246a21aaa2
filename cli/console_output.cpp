// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_output.h"

#include <cstdio>

namespace {

void writeError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

bool writeOut(std::string_view utf8)
{
    return std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size();
}

bool writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return writeOut(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void tellError(const QString& message) { writeError(QStringLiteral("tagueur-cli : %1\n").arg(message)); }

void tellFileError(const QString& path, const QString& message)
{
    writeError(QStringLiteral("tagueur-cli : %1 : %2\n").arg(path, message));
}
