// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {
#include "pictures/envelope.xpm"
#include "pictures/globe.xpm"
#include "pictures/tagueur.xpm"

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

QImage programIconImage(int size)
{
    const QImage picture(tagueur_icon);
    if (size < picture.width())
        return picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int factor = size / picture.width();
    const QImage enlarged = picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter(&icon).drawImage((size - enlarged.width()) / 2, (size - enlarged.height()) / 2, enlarged);
    return icon;
}

namespace {

// Draws only the sizes that are asked for, when they are: the start-up pays
// for none of them.
constexpr int kLargestWindowIcon = 48;

class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const auto fits = std::find_if(kProgramIconSizes.begin(), kProgramIconSizes.end(),
                                       [&](int s) { return s >= std::max(size.width(), size.height()); });
        return QPixmap::fromImage(programIconImage(fits != kProgramIconSizes.end() ? *fits : kProgramIconSizes.back()));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    // A window system may draw every size listed at the window's first
    // showing; the larger ones are the desktop theme's business.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int s : kProgramIconSizes)
            if (s <= kLargestWindowIcon)
                sizes << QSize(s, s);
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }
QPixmap globeGlyph() { return withBottomLeftTransparent(globe_glyph); }
QPixmap envelopeGlyph() { return withBottomLeftTransparent(envelope_glyph); }
