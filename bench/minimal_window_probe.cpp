// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt Widgets window with as many controls as the program's, placed by
// hand, stopped at its first paint: the floor for the start-up benchmark.
#include "first_paint.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint probe;
    app.installEventFilter(&probe);
    QWidget window;
    window.resize(640, 480);
    const auto at = [](QWidget* w, int i) { w->setGeometry(10 + (i % 6) * 100, 10 + (i / 6) * 40, 90, 22); };
    int i = 0;
    for (int n = 0; n < 16; ++n)
        at(new QLabel(QStringLiteral("Label %1").arg(n), &window), i++);
    for (int n = 0; n < 19; ++n)
        at(new QPushButton(QStringLiteral("B%1").arg(n), &window), i++);
    for (int n = 0; n < 6; ++n)
        at(new QLineEdit(&window), i++);
    for (int n = 0; n < 2; ++n)
        at(new QListWidget(&window), i++);
    for (int n = 0; n < 3; ++n)
        at(new QComboBox(&window), i++);
    for (int n = 0; n < 7; ++n) {
        auto* frame = new QFrame(&window);
        at(frame, i++);
        if (n < 5)
            frame->hide();
    }
    window.show();
    return app.exec();
}
