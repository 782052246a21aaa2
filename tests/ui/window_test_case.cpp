// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_test_case.h"

void WindowTestCase::init()
{
    if (start_ == WindowAtStart::Open) {
        w.open();
        song = w.path(QStringLiteral("song.mp3"));
    }
    prepare();
}

// Closing the window's desktop tells of the questions nobody scripted.
void WindowTestCase::cleanup()
{
    verify();
    w.close();
}
