// The program icon and the glyphs of the two picture buttons.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon ProgramIcon();

// The glyph's bottom-left colour is drawn transparent, as picture buttons do.
QPixmap GlobeGlyph();
QPixmap EnvelopeGlyph();
