/*
 * Sizes labels from their text and font alone, and paints one kind twice, a light copy under a
 * dark one, for a raised look.
 */
#include "labels.h"

#include <QPainter>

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

EmbossedLabel::EmbossedLabel(const QString& text, QWidget* parent) : FitLabel(text, parent)
{
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EmbossedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(QPalette::Light));
    // The light copy is drawn first, one pixel right and down, so that the dark text painted next
    // covers the overlap.
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text());
}
