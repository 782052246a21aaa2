// SPDX-License-Identifier: GPL-3.0-or-later
// Root may set the time of any file: a test that needs an ordinary user's
// limits in its own process, its checks and the window included, gives up
// root's effective ids for a scope and takes them back at its end.
#pragma once

class UnprivilegedScope {
public:
    // As the user nobody while the tests run as root; no change otherwise.
    UnprivilegedScope();
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    // The scope runs as another user than the one who made the test's files.
    bool active() const { return active_; }

private:
    bool active_ = false;
};
