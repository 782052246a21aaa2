// SPDX-License-Identifier: GPL-3.0-or-later
// The I/O error of the file layer: a Windows error code on every system. The
// window says what it means to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace io_code {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadPastEnd = 100;  // the file layer's own: a short read
constexpr int DiskFull = 101;     // the file layer's own: a short write
constexpr int FileNotOpen = 103;  // the file layer's own
constexpr int InvalidNumericInput = 106;
constexpr int DiskFullRefused = 112;
constexpr int NegativeSeek = 131;
// The file layer's own: a pipe, a socket, a device or a folder, which the
// program never waits on.
constexpr int NotARegularFile = 0x20010000;
} // namespace io_code

class IoError : public std::runtime_error {
public:
    explicit IoError(int code);
    int code() const { return code_; }

private:
    int code_;
};
