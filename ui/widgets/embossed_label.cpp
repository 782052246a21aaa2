// SPDX-License-Identifier: GPL-3.0-or-later
#include "embossed_label.h"

#include <QPainter>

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
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text());
}
