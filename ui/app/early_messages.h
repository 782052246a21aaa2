// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells before it has a window, and without needing a
// display: its help, its version, a wrong command line.
#pragma once

#include <QString>

// On standard output; on Windows, when the program has none (started from a
// shortcut rather than with its output redirected), in a box instead. False
// when the text could not be written whole (a full disk, a closed pipe).
bool tellOnOutput(const QString& title, const QString& text);

// On standard error and, on Windows, where a window program has no console,
// in a box too.
void tellUsageError(const QString& title, const QString& text);
