// SPDX-License-Identifier: GPL-3.0-or-later
#include "insertion_validator.h"

#include <utility>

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
    const WholeCharacterFit fitting = fitWholeCharacters(input.left(start), inserted, input.mid(pos), limit_, page_);
    if (fitting.kept == inserted)
        return Acceptable;
    fitted_ = fitting.kept;
    cut_ = fitting.kept.size() < fitting.line.size();
    return Invalid;
}

std::optional<QString> InsertionValidator::takeFittedInsertion() { return std::exchange(fitted_, std::nullopt); }
