// SPDX-License-Identifier: GPL-3.0-or-later
// The icon pixels and files kept beside the source are what the SVG draws,
// so that the window, the desktop and Windows show one picture.
#include "icon_rendering.h"
#include "pictures.h"
#include "pictures/window_icon_pixels.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

// The source directory is joined in at compile time, so the test finds the picture whatever its
// working directory.
const QString kSvg = QStringLiteral(TAGUEUR_SOURCE_DIR "/ui/app/pictures/tagueur.svg");

// Images of different formats never compare equal, and a decoded PNG need not come as ARGB32.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

} // namespace

// The first two tests draw the SVG afresh and compare it with the stored copies, so a changed SVG
// fails them until both copies are made again. The third tests icoFile alone, on plain colours.
class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIconIsTheSvgAtEachSize()
    {
        QList<QSize> listed;
        for (const int size : kProgramIconSizes) {
            // Larger sizes need no entry in the pixel table, and programIcon must not offer them.
            if (size > kLargestWindowIcon)
                continue;
            listed << QSize(size, size);
            const auto shipped = std::find_if(std::begin(kWindowIconPixels), std::end(kWindowIconPixels),
                                              [size](const WindowIconPixels& p) { return p.size == size; });
            QVERIFY(shipped != std::end(kWindowIconPixels));
            // The image wraps the table's memory without copying it, and expects size × size
            // pixels of 32 bits, rows unpadded.
            const QImage pixels(reinterpret_cast<const uchar*>(shipped->pixels), size, size, QImage::Format_ARGB32);
            QCOMPARE(pixels, renderIcon(kSvg, size));
        }
        QCOMPARE(programIcon().availableSizes(), listed);
    }

    void theWindowsIconHoldsTheSvgAtItsSizes()
    {
        QFile file(QStringLiteral(TAGUEUR_SOURCE_DIR "/ui/app/pictures/tagueur.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
        // An icon file starts with six bytes, little-endian: a reserved word, the type, 1 for
        // icons, and the number of images.
        QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1));
        const int count = qFromLittleEndian<quint16>(bytes + 4);
        QCOMPARE(count, int(kWindowsIconSizes.size()));
        for (int i = 0; i < count; ++i) {
            // Directory entries take 16 bytes each after the header, so the third starts at byte
            // 38.
            const uchar* entry = bytes + 6 + 16 * i;
            // One byte cannot hold 256, so the format writes that width as 0.
            const int size = entry[0] == 0 ? 256 : entry[0];
            QCOMPARE(size, kWindowsIconSizes[i]);
            const auto length = qFromLittleEndian<quint32>(entry + 8);
            const auto offset = qFromLittleEndian<quint32>(entry + 12);
            QVERIFY(offset + length <= quint32(ico.size()));
            // Naming the format makes an entry stored as a bitmap fail, since it decodes to a null
            // image.
            const QImage image = QImage::fromData(ico.mid(offset, length), "PNG");
            QCOMPARE(argb(image), renderIcon(kSvg, size));
        }
    }

    // Qt's own reader of the format finds every image, the 256-pixel one too.
    void anIcoFileReadsBackWhole()
    {
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QImage big(256, 256, QImage::Format_ARGB32);
        big.fill(Qt::blue);
        QByteArray ico = icoFile({red, big});
        QBuffer buffer(&ico);
        // The reader opens the buffer itself.
        QImageReader reader(&buffer, "ico");
        QCOMPARE(reader.imageCount(), 2);
        QCOMPARE(argb(reader.read()), red);
        // Reading stays on the current image, so the move to the second must be explicit.
        QVERIFY(reader.jumpToNextImage());
        QCOMPARE(argb(reader.read()), big);
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
