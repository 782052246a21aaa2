// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_marks.h"

#include "players_hint.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {

// Taken from the style at the first mark drawn.
const QIcon& styleIcon(QIcon& cached, QStyle::StandardPixmap pixmap)
{
    // A null icon stands for one not fetched yet. The caller owns the cache, and PreviewMarks
    // keeps its three mutable because data() is const.
    if (cached.isNull())
        cached = QApplication::style()->standardIcon(pixmap);
    return cached;
}

} // namespace

QVariant PreviewMarks::data(const QString& text, const CellMarks& marks, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::DecorationRole:
        // The gravest mark wins, as a cell has one icon: refused hides noted, which hides told.
        // The hint still holds the lines of all of them.
        if (marks.refused)
            return styleIcon(refusedIcon_, QStyle::SP_MessageBoxCritical);
        if (marks.noted)
            return styleIcon(warningIcon_, QStyle::SP_MessageBoxWarning);
        if (marks.told)
            return styleIcon(informationIcon_, QStyle::SP_MessageBoxInformation);
        return {};
    case Qt::ForegroundRole:
        if (marks.greyed)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        if (marks.hint.isEmpty())
            return {};
        // One line for each remark, the same for the tooltip and the screen reader.
        const QString hint = marks.hint.join(u'\n');
        return role == Qt::ToolTipRole ? plainTooltip(hint) : hint;
    }
    case Qt::AccessibleTextRole:
        // "Titre" with the words "refusé" and "remarque" is read as "Titre (refusé, remarque)".
        // Both arguments go in one arg() call, so a "%2" within the text is not replaced.
        return marks.words.isEmpty() ? text
                                     : QStringLiteral("%1 (%2)").arg(text, marks.words.join(QStringLiteral(", ")));
    default:
        return {};
    }
}
