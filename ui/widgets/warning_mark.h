// SPDX-License-Identifier: GPL-3.0-or-later
// The style's small warning picture, taken only when the mark first shows:
// finding it in the icon theme costs a fifth of the window's start, and the
// marks stay hidden until a fill from the ID3v2 tag has something to say.
#pragma once

#include <QLabel>

class WarningMark : public QLabel {
public:
    // side: the picture's width and height, in pixels.
    WarningMark(int side, QWidget* parent);

    void setVisible(bool visible) override;

private:
    int side_;
};
