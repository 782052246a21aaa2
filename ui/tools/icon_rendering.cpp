// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_rendering.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

QImage renderIcon(const QString& svgPath, int size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

namespace {

void append16(QByteArray& bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void append32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

} // namespace

QByteArray icoFile(const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs << png;
    }
    constexpr int headerSize = 6, entrySize = 16;
    QByteArray ico;
    append16(ico, 0); // reserved
    append16(ico, 1); // an icon
    append16(ico, static_cast<quint16>(images.size()));
    auto offset = static_cast<quint32>(headerSize + entrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 is written as 0.
        ico.append(static_cast<char>(images[i].width() & 0xFF));
        ico.append(static_cast<char>(images[i].height() & 0xFF));
        ico.append('\0'); // no palette
        ico.append('\0');
        append16(ico, 1);  // planes
        append16(ico, 32); // bits a pixel
        append32(ico, static_cast<quint32>(pngs[i].size()));
        append32(ico, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico += png;
    return ico;
}
