// SPDX-License-Identifier: GPL-3.0-or-later
// A change asked to keep the file's modification time on a file whose time
// this user may not set (on POSIX, one that belongs to another user). Found
// out before anything is written, so that the change can be made again
// without keeping it.
#pragma once

#include <stdexcept>

class KeptTimeRefused : public std::runtime_error {
public:
    KeptTimeRefused() : std::runtime_error("the file's time cannot be kept") {}
};
