// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon and the glyphs of the two picture buttons.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

// The sizes the program's icon is drawn at, for the window and the desktop.
inline constexpr std::array<int, 7> kProgramIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The 32-pixel picture enlarged by whole pixels and centred, or made smaller
// for the sizes below it.
QImage programIconImage(int size);
QIcon programIcon();

// The glyph's bottom-left colour is drawn transparent, as picture buttons do.
QPixmap globeGlyph();
QPixmap envelopeGlyph();
