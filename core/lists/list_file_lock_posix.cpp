// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_lock.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Whether path still names the file open as fd: a holder removes its file as
// it lets go, and a waiter may have opened it just before.
bool stillNamedBy(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The holder stamps the file as it takes it.
bool olderThan(const struct stat& st, std::chrono::milliseconds age)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto since = [](const timespec& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec); };
    return since(now) - since(st.st_mtim) >= age;
}

} // namespace

ListFileLock::ListFileLock(std::string path, std::chrono::steady_clock::time_point deadline,
                           std::chrono::milliseconds staleAfter)
    : path_(std::move(path))
{
    if (path_.find('\0') != std::string::npos)
        return;
    std::chrono::milliseconds pause = 2ms;
    for (;;) {
        // Not blocking: whatever has the lock's name, nothing waits on it.
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd < 0 && errno == EINTR)
            continue;
        if (fd < 0) {
            if (errno == EISDIR)
                state_ = State::InTheWay;
            return;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            state_ = State::InTheWay;
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamedBy(fd, path_)) {
                ::futimens(fd, nullptr);
                fd_ = fd;
                state_ = State::Held;
                return;
            }
            ::close(fd);
            continue;
        }
        // A file system without locks gives no lock, as a folder without rights.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return;
        }
        // The file's name goes to the next taker; the one that hangs keeps a
        // file of no name.
        const bool stale = olderThan(st, staleAfter) && stillNamedBy(fd, path_) && ::unlink(path_.c_str()) == 0;
        ::close(fd);
        if (stale)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

ListFileLock::~ListFileLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no one takes a file without a name;
    // after a takeover, the name is another's.
    if (stillNamedBy(fd_, path_))
        ::unlink(path_.c_str());
    ::close(fd_);
}
