// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_label.h"

#include "accessible_link.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// Room for the focus frame around the words.
constexpr int kFocusMargin = 2;
} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignCenter);
    setAccessibleName(text);
    static const bool accessibleAsALink = (QAccessible::installFactory(&AccessibleLink::forObject), true);
    Q_UNUSED(accessibleAsALink);
    connect(this, &QLabel::linkActivated, this, &LinkLabel::activated);
}

void LinkLabel::follow() { emit activated(); }

QSize LinkLabel::sizeHint() const { return QLabel::sizeHint() + QSize(2 * kFocusMargin, 2 * kFocusMargin); }

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        follow();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
