// SPDX-License-Identifier: GPL-3.0-or-later
// One of the style's small pictures, as a mark beside a field, taken only
// when the mark first shows: finding it in the icon theme costs a fifth of
// the window's start, and the marks stay hidden until they have something
// to say.
#pragma once

#include <QLabel>
#include <QStyle>

class StyleIconMark : public QLabel {
public:
    // side: the picture's width and height, in pixels.
    StyleIconMark(QStyle::StandardPixmap icon, int side, QWidget* parent);

    void setVisible(bool visible) override;

private:
    QStyle::StandardPixmap icon_;
    int side_;
};
