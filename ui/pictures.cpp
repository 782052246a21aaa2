#include "pictures.h"

#include <QImage>

namespace {
#include "pictures/envelope.xpm"
#include "pictures/globe.xpm"
#include "pictures/tagueur.xpm"

QPixmap WithBottomLeftTransparent(const char* const* xpm)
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

QIcon ProgramIcon() { return QIcon(QPixmap(tagueur_icon)); }
QPixmap GlobeGlyph() { return WithBottomLeftTransparent(globe_glyph); }
QPixmap EnvelopeGlyph() { return WithBottomLeftTransparent(envelope_glyph); }
