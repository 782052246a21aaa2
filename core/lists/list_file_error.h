// SPDX-License-Identifier: GPL-3.0-or-later
// A remembered list's file that could not be read or written: what failed,
// and the file as the system names it. The window says it to the user.
#pragma once

#include <stdexcept>
#include <string>

class ListFileError : public std::runtime_error {
public:
    enum class Failure {
        CannotOpen,      // there, but unreadable or larger than a list can be
        NotARegularFile, // a pipe, a socket or a device, never waited on
        CannotCreate,    // no file can be made there, or a folder has its place
        WriteFailed,     // the new file could not be written in full
        LockBusy,        // another window kept the file's lock for the whole wait
        LockInTheWay,    // a folder or anything but a file has the lock's name
    };

    ListFileError(Failure failure, std::string path);
    Failure failure() const { return failure_; }
    const std::string& path() const { return path_; }

private:
    Failure failure_;
    std::string path_;
};
