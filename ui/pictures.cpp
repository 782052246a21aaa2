// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QImage>

namespace {
#include "pictures/envelope.xpm"
#include "pictures/globe.xpm"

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

// Each size is read when the window system first asks for it.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : kProgramIconSizes)
        if (size <= kLargestWindowIcon)
            icon.addFile(QStringLiteral(":/icons/tagueur-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap globeGlyph() { return withBottomLeftTransparent(globe_glyph); }
QPixmap envelopeGlyph() { return withBottomLeftTransparent(envelope_glyph); }
