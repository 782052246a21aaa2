// SPDX-License-Identifier: GPL-3.0-or-later
// A file for the tests of the tag reader and writer, and the code of an error.
#pragma once

#include "io_error.h"
#include "tag_bytes.h"
#include "tag_io.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <functional>

// The I/O error code that action threw; 0 when it threw none.
inline int errorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const IoError& e) {
        return e.code();
    }
    return 0;
}

class TagIo : public ::testing::Test {
protected:
    TempDir dir;
    std::string mp3 = dir.file("a.mp3");
};
