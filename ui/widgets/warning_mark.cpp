// SPDX-License-Identifier: GPL-3.0-or-later
#include "warning_mark.h"

#include <QStyle>

WarningMark::WarningMark(int side, QWidget* parent) : QLabel(parent), side_(side)
{
    setScaledContents(true);
}

void WarningMark::setVisible(bool visible)
{
    if (visible && pixmap().isNull())
        setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side_, side_));
    QLabel::setVisible(visible);
}
