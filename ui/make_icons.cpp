// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon from its SVG source.
//   make_icons theme SVG FOLDER: FOLDER/NxN/apps/tagueur.png at every size of
//     the desktop's icon theme;
//   make_icons sources SVG FOLDER: the window's PNGs and the Windows icon,
//     which are kept beside the source so that every build has them.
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

bool writeSources(const QString& svg, const QString& folder)
{
    QList<QImage> icoImages;
    for (const int size : kProgramIconSizes) {
        const QImage image = renderIcon(svg, size);
        if (size <= kLargestWindowIcon && !image.save(QStringLiteral("%1/tagueur-%2.png").arg(folder).arg(size)))
            return false;
        if (kWindowsIconSizes.contains(size))
            icoImages << image;
    }
    QFile ico(folder + QStringLiteral("/tagueur.ico"));
    return ico.open(QIODevice::WriteOnly) && ico.write(icoFile(icoImages)) > 0;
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
