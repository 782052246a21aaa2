// SPDX-License-Identifier: GPL-3.0-or-later
// The lock beside a list file, which windows saving that list at the same
// moment take in turns. It is a file held through the system, which lets go
// of it when the process that held it ends: a lock left by a process that
// died is free at once. A holder that hangs loses it once it is staleAfter
// old. Released, its file is gone.
#pragma once

#include <chrono>
#include <string>

// The lock of the file at filePath.
inline std::string lockPathFor(const std::string& filePath) { return filePath + ".lock"; }

class ListFileLock {
public:
    enum class State {
        Held,
        Busy,        // another held it for the whole wait
        InTheWay,    // a folder, or anything but a file, has its name
        Unavailable, // none can be made there: no rights, no folder, no file system locks
    };

    // path: the system's own, as the list file's. Waits until deadline.
    ListFileLock(std::string path, std::chrono::steady_clock::time_point deadline,
                 std::chrono::milliseconds staleAfter);
    // Waits up to wait.
    ListFileLock(std::string path, std::chrono::milliseconds wait, std::chrono::milliseconds staleAfter)
        : ListFileLock(std::move(path), std::chrono::steady_clock::now() + wait, staleAfter)
    {
    }
    ~ListFileLock();
    ListFileLock(const ListFileLock&) = delete;
    ListFileLock& operator=(const ListFileLock&) = delete;

    State state() const { return state_; }

private:
    std::string path_;
    State state_ = State::Unavailable;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};
