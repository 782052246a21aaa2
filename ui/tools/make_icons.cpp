// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon from its SVG source.
//   make_icons theme SVG FOLDER: FOLDER/NxN/apps/tagueur.png at every size of
//     the desktop's icon theme;
//   make_icons sources SVG FOLDER: the window's icon as pixels in a header,
//     and the Windows icon, which are kept beside the source so that every
//     build has them.
#include "icon_rendering.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeTheme(const QString& svg, const QString& folder)
{
    for (const int size : kProgramIconSizes) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(apps) || !renderIcon(svg, size).save(apps + QStringLiteral("/tagueur.png")))
            return false;
    }
    return true;
}

// Pixels the window shows as they are: its first showing decodes nothing.
QByteArray windowIconHeader(const QString& svg)
{
    QByteArray text = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                      "// Written by make_icons sources from tagueur.svg: the window's icon at each size,\n"
                      "// as ARGB32 pixels. Run it again rather than edit this.\n"
                      "#pragma once\n\n#include <cstdint>\n\n";
    QByteArray table = "struct WindowIconPixels {\n    int size;\n    const std::uint32_t* pixels;\n};\n"
                       "inline constexpr WindowIconPixels kWindowIconPixels[] = {\n";
    for (const int size : kProgramIconSizes) {
        if (size > kLargestWindowIcon)
            continue;
        const QImage image = renderIcon(svg, size);
        text += "inline constexpr std::uint32_t kWindowIcon" + QByteArray::number(size) + "[] = {\n";
        for (int y = 0; y < size; ++y) {
            text += "   ";
            for (int x = 0; x < size; ++x)
                text += " 0x" + QByteArray::number(image.pixel(x, y), 16).rightJustified(8, '0') + ',';
            text += '\n';
        }
        text += "};\n";
        table += "    {" + QByteArray::number(size) + ", kWindowIcon" + QByteArray::number(size) + "},\n";
    }
    return text + '\n' + table + "};\n";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeSources(const QString& svg, const QString& folder)
{
    QList<QImage> icoImages;
    for (const int size : kWindowsIconSizes)
        icoImages << renderIcon(svg, size);
    return writeFile(folder + QStringLiteral("/window_icon_pixels.h"), windowIconHeader(svg)) &&
           writeFile(folder + QStringLiteral("/tagueur.ico"), icoFile(icoImages));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || (arguments[1] != QLatin1String("theme") && arguments[1] != QLatin1String("sources"))) {
        std::fputs("usage: make_icons theme|sources SVG FOLDER\n", stderr);
        return 2;
    }
    const bool written = arguments[1] == QLatin1String("theme") ? writeTheme(arguments[2], arguments[3])
                                                                 : writeSources(arguments[2], arguments[3]);
    return written ? 0 : 1;
}
