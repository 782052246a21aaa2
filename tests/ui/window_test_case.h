// SPDX-License-Identifier: GPL-3.0-or-later
// What every window test suite starts and ends each test with: a fresh
// window with its lists in a temporary folder, and at the end the check
// that no question came that the test did not script. A suite derives from
// it and declares no init() or cleanup() of its own, which would hide these.
#pragma once

#include "window_fixture.h"

#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT
public:
    // None: each test opens the window itself, on lists or in a code page
    // of its own.
    enum class WindowAtStart { Open, None };
    explicit WindowTestCase(WindowAtStart start = WindowAtStart::Open) : start_(start) {}

protected:
    WindowFixture w;
    // A file in the window's folder, for the suites whose tests open one.
    QString song;

    // After the window opened, before each test.
    virtual void prepare() {}
    // After each test, before the window closes.
    virtual void verify() {}

private slots:
    void init();
    void cleanup();

private:
    const WindowAtStart start_;
};
