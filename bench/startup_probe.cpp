// SPDX-License-Identifier: GPL-3.0-or-later
// The program exactly as it starts, stopped at its first paint.
#include "application.h"
#include "code_page.h"
#include "first_paint.h"
#include "main_window.h"

int main(int argc, char** argv)
{
    Application app(argc, argv, CodePage(systemCodePage()));
    FirstPaint probe;
    probe.afterLists = [](std::function<void()> then) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<MainWindow*>(widget)) {
                if (!window->rememberedListsLoading())
                    then();
                QObject::connect(window, &MainWindow::rememberedListsLoaded, then);
            }
    };
    app.installEventFilter(&probe);
    return runMainWindow(app);
}
