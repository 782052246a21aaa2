// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_output.h"

#include "standard_stream.h"

#include <cstdio>

bool writeOut(std::string_view utf8) { return writeStandard(StandardStream::Out, utf8); }

bool writeOut(const QString& text)
{
    // The view below does not own its bytes, so the array needs a name that lives until the write
    // is over.
    const QByteArray bytes = text.toUtf8();
    return writeOut(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void writeError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    writeStandard(StandardStream::Error, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Leaves nothing waiting in stderr's buffer when the caller goes on.
    std::fflush(stderr);
}

void tellError(const QString& message) { writeError(QStringLiteral("tagueur-cli : %1\n").arg(message)); }

void tellFileError(const QString& path, const QString& message)
{
    // One arg() call, so a file named "a%2.mp3" keeps its name.
    writeError(QStringLiteral("tagueur-cli : %1 : %2\n").arg(path, message));
}
