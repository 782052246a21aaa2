// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_character_fit.h"

#include "qt_text.h"
#include "single_line.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// Where a cut leaves whole characters as the user sees them: a letter keeps
// its accents, a surrogate pair its two halves.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries.push_back(at);
    return boundaries;
}

} // namespace

WholeCharacterFit fitWholeCharacters(const QString& before, const QString& inserted, const QString& after,
                                     int limitInBytes, const CodePage& page)
{
    const std::u16string_view text(reinterpret_cast<const char16_t*>(inserted.utf16()),
                                   static_cast<std::size_t>(inserted.size()));
    const QString line = inserted.left(static_cast<qsizetype>(firstLineEnd(text))).normalized(QString::NormalizationForm_C);
    const auto fits = [&](qsizetype length) {
        return toCodePage(before + line.left(length) + after, page).size() <= static_cast<std::size_t>(limitInBytes);
    };
    if (fits(line.size()))
        return {line, line};
    // The longest whole-character start of the line that fits; the byte
    // count grows with the length, so a binary search finds it.
    const std::vector<qsizetype> boundaries = characterBoundaries(line);
    const auto firstTooLong = std::partition_point(boundaries.begin(), boundaries.end(), fits);
    return {line, firstTooLong == boundaries.begin() ? QString() : line.left(*(firstTooLong - 1))};
}

TextFitter pasteFitter(const CodePage& page)
{
    return [page](std::u16string_view text, std::size_t limitInBytes) {
        const WholeCharacterFit fitting = fitWholeCharacters(
            {}, QString::fromStdU16String(std::u16string(text)), {}, static_cast<int>(limitInBytes), page);
        return FittedText{fitting.line.toStdU16String(), fitting.kept.toStdU16String()};
    };
}
