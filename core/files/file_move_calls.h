// SPDX-License-Identifier: GPL-3.0-or-later
// The two system calls of a move on POSIX, which a test replaces to see the
// way taken when the system refuses a rename that keeps another file. Each
// returns 0 or sets errno and returns -1, as the system's own do.
#pragma once

#ifndef _WIN32
struct FileMoveCalls {
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
};

// The calls in force; the system's own unless a test set others.
FileMoveCalls& fileMoveCalls();
FileMoveCalls systemFileMoveCalls();
#endif
