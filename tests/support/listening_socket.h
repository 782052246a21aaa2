// SPDX-License-Identifier: GPL-3.0-or-later
// A Unix socket bound at a path, for tests of files that are no regular
// files; the socket closes with the object, its file stays.
#pragma once

#include <string>

class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool isBound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};
