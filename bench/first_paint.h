// SPDX-License-Identifier: GPL-3.0-or-later
// Prints when the main window has painted for the first time, with the
// process's peak memory, then ends the program: what the start-up benchmark
// reads. With PROBE_AFTER_LISTS set, it waits for the remembered lists,
// which the window reads just after its first paint.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <ctime>
#include <sys/resource.h>

class FirstPaint : public QObject {
public:
    // Calls its argument once the window has read its lists.
    std::function<void(std::function<void()>)> afterLists;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any widget of the window: Qt skips a window hidden behind opaque children.
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            seen_ = true;
            // After this paint has reached the screen, and, when asked,
            // after what the window does next.
            QMetaObject::invokeMethod(qApp, [this] {
                if (qEnvironmentVariableIsSet("PROBE_AFTER_LISTS") && afterLists)
                    afterLists([] { report(); });
                else
                    report();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("paint %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool seen_ = false;
};
