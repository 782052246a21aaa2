// SPDX-License-Identifier: GPL-3.0-or-later
// The program exactly as it starts, stopped at its first paint: with no
// file, or with the one file given, as the command line opens it.
//
// usage: startup_probe [FILE]
#include "application.h"
#include "code_page.h"
#include "first_paint.h"
#include "main_window.h"

int main(int argc, char** argv)
{
    Application app(argc, argv, CodePage(systemCodePage()));
    std::vector<std::string> files;
    if (argc > 1)
        files.push_back(argv[1]);
    FirstPaint probe;
    // The window starts reading its lists after its first paint, so that
    // when the probe asks they may not have started yet.
    probe.afterLists = [](std::function<void()> then) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<MainWindow*>(widget)) {
                if (window->rememberedListsRead())
                    then();
                else
                    QObject::connect(window, &MainWindow::rememberedListsLoaded, then);
            }
    };
    app.installEventFilter(&probe);
    return runMainWindow(app, files);
}
