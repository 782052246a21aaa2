// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon drawn from its scalable source, for the build's icon
// files: the desktop theme's PNGs, the window's PNGs and the Windows icon.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The picture at size x size pixels; a null image when the source cannot be read.
QImage renderIcon(const QString& svgPath, int size);

// A Windows .ico holding each image as PNG, as Windows reads them since Vista.
QByteArray icoFile(const QList<QImage>& images);
