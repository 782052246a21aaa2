// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon at each of its sizes as PNG files for the
// desktop's icon theme: FOLDER/NxN/apps/tagueur.png.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make_icons FOLDER\n", stderr);
        return 2;
    }
    for (const int size : kProgramIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) || !programIconImage(size).save(folder + QStringLiteral("/tagueur.png")))
            return 1;
    }
    return 0;
}
