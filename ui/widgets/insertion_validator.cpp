// SPDX-License-Identifier: GPL-3.0-or-later
#include "insertion_validator.h"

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

InsertionValidator::InsertionValidator(int limitInBytes, const CodePage& page, QObject* parent)
    : QValidator(parent), limit_(limitInBytes), page_(page)
{
}

QValidator::State InsertionValidator::validate(QString& input, int& pos) const
{
    // A text checked whole with the cursor at its start inserts nothing
    // before it: the accessibility interface checks so a text it sets, and
    // drops it when refused; the field then fits what it inserted.
    if (takeAnything_ || pos <= 0)
        return Acceptable;
    // The insertion ends at the cursor and what follows it is as it was.
    const qsizetype suffix = input.size() - pos;
    if (suffix < 0 || suffix > before_.size())
        return Acceptable;
    const qsizetype prefixRoom = std::min<qsizetype>(pos, before_.size() - suffix);
    qsizetype start = 0;
    while (start < prefixRoom && input[start] == before_[start])
        ++start;
    const QString inserted = input.mid(start, pos - start);
    if (inserted.isEmpty())
        return Acceptable; // a deletion is never refused
    const Fitting fitting = fit(input.left(start), inserted, input.mid(pos), limit_, page_);
    if (fitting.kept == inserted)
        return Acceptable;
    fitted_ = fitting.kept;
    cut_ = fitting.kept.size() < fitting.line.size();
    return Invalid;
}

InsertionValidator::Fitting InsertionValidator::fit(const QString& before, const QString& inserted, const QString& after,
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

TextFitter InsertionValidator::pasteFitter(const CodePage& page)
{
    return [page](std::u16string_view text, std::size_t limitInBytes) {
        const Fitting fitting =
            fit({}, QString::fromStdU16String(std::u16string(text)), {}, static_cast<int>(limitInBytes), page);
        return FittedText{fitting.line.toStdU16String(), fitting.kept.toStdU16String()};
    };
}

std::optional<QString> InsertionValidator::takeFittedInsertion() { return std::exchange(fitted_, std::nullopt); }
