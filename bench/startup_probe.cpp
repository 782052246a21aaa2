// SPDX-License-Identifier: GPL-3.0-or-later
// The program exactly as it starts, stopped at its first paint.
#include "application.h"
#include "code_page.h"
#include "first_paint.h"

int main(int argc, char** argv)
{
    Application app(argc, argv, CodePage(systemCodePage()));
    FirstPaint probe;
    app.installEventFilter(&probe);
    return runMainWindow(app);
}
