// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_label.h"

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSize FitLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    return {fm.horizontalAdvance(shown), fm.height()};
}
