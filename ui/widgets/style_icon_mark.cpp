// SPDX-License-Identifier: GPL-3.0-or-later
#include "style_icon_mark.h"

StyleIconMark::StyleIconMark(QStyle::StandardPixmap icon, int side, QWidget* parent)
    : QLabel(parent), icon_(icon), side_(side)
{
    setScaledContents(true);
}

void StyleIconMark::setVisible(bool visible)
{
    if (visible && pixmap().isNull())
        setPixmap(style()->standardIcon(icon_).pixmap(side_, side_));
    QLabel::setVisible(visible);
}
