// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_file_names.h"

#include "path_parts.h"
#include "qt_text.h"

namespace {

// A box taller than the screen hides its buttons.
constexpr std::size_t kLinesShown = 12;

QString batchLines(const QStringList& lines, std::size_t total)
{
    QStringList shown;
    for (qsizetype i = 0; i < lines.size() && static_cast<std::size_t>(i) < kLinesShown; ++i)
        shown << QStringLiteral("– %1").arg(lines[i]);
    if (total > kLinesShown)
        shown << QStringLiteral("… et %1 autres").arg(total - kLinesShown);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

QString batchFileName(const std::string& path) { return fromNativePath(fileNamePart(path)); }

QString batchFileNames(const std::vector<std::string>& paths)
{
    QStringList names;
    for (std::size_t i = 0; i < paths.size() && i < kLinesShown; ++i)
        names << batchFileName(paths[i]);
    return batchLines(names, paths.size());
}

QString batchLines(const QStringList& lines) { return batchLines(lines, static_cast<std::size_t>(lines.size())); }
