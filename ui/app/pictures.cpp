// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "pictures/window_icon_pixels.h"

#include <QImage>

QIcon programIcon()
{
    QIcon icon;
    for (const WindowIconPixels& p : kWindowIconPixels)
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(p.pixels), p.size, p.size, QImage::Format_ARGB32)));
    return icon;
}
