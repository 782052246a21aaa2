// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs of the two picture buttons, their bottom-left pixel's colour
// drawn transparent.
#pragma once

#include <QPixmap>

QPixmap globeGlyph();
QPixmap envelopeGlyph();
