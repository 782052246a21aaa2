// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QImage>

namespace {
#include "glyphs/envelope.xpm"
#include "glyphs/globe.xpm"

QPixmap withBottomLeftTransparent(const char* const* xpm)
{
    QImage image = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap globeGlyph() { return withBottomLeftTransparent(globe_glyph); }
QPixmap envelopeGlyph() { return withBottomLeftTransparent(envelope_glyph); }
