// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_layer.h"

#include "io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwErrno() { throw IoError(io_code::codeOfErrno(errno)); }

} // namespace

std::size_t BinaryFile::mostOpenAtOnce()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1024; // the usual default: a bound, not a promise
    return static_cast<std::size_t>(limit.rlim_cur);
}

BinaryFile::BinaryFile(const std::string& path, Access access) : fd_(-1)
{
    if (path.find('\0') != std::string::npos)
        throw IoError(io_code::PathNotFound);
    openCount_.fetch_add(1, std::memory_order_relaxed);
    // Without O_NONBLOCK a named pipe would hold the window until a writer
    // comes; what was opened is checked after, so nothing can swap it between.
    const int mode = access == Access::Read ? O_RDONLY : access == Access::ReadWrite ? O_RDWR : O_RDWR | O_CREAT | O_EXCL;
    fd_ = ::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd_ < 0)
        throwErrno();
    // The destructor does not run for a constructor that throws.
    const auto refuse = [this](int code) {
        ::close(fd_);
        throw IoError(code);
    };
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        refuse(io_code::codeOfErrno(errno));
    // A folder is refused as Windows refuses it.
    if (S_ISDIR(st.st_mode))
        refuse(io_code::AccessDenied);
    if (!S_ISREG(st.st_mode))
        refuse(io_code::NotARegularFile);
    // Asked right after opening, the size and time are this answer.
    statusKnown_ = true;
    knownSize_ = st.st_size;
    knownTime_ = {st.st_mtim.tv_sec, static_cast<std::int32_t>(st.st_mtim.tv_nsec)};
}

BinaryFile::~BinaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void BinaryFile::lookAtStatus()
{
    if (statusKnown_)
        return;
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throwErrno();
    statusKnown_ = true;
    knownSize_ = st.st_size;
    knownTime_ = {st.st_mtim.tv_sec, static_cast<std::int32_t>(st.st_mtim.tv_nsec)};
}

std::int64_t BinaryFile::size()
{
    lookAtStatus();
    return knownSize_;
}

// The position is kept here and given to each read and write, which spares a
// system call per operation.
void BinaryFile::seek(std::int64_t position)
{
    if (position < 0)
        throw IoError(io_code::NegativeSeek);
    position_ = position;
}

void BinaryFile::readExact(void* buffer, std::size_t count)
{
    const ssize_t n = ::pread(fd_, buffer, count, static_cast<off_t>(position_));
    if (n < 0)
        throwErrno();
    position_ += n;
    if (static_cast<std::size_t>(n) != count)
        throw IoError(io_code::ReadPastEnd);
}

void BinaryFile::writeExact(const void* buffer, std::size_t count)
{
    statusKnown_ = false;
    const ssize_t n = ::pwrite(fd_, buffer, count, static_cast<off_t>(position_));
    if (n < 0)
        throwErrno();
    position_ += n;
    if (static_cast<std::size_t>(n) != count)
        throw IoError(io_code::DiskFull);
}

void BinaryFile::truncate(std::int64_t size)
{
    statusKnown_ = false;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
        throwErrno();
}

FileTime BinaryFile::modificationTime()
{
    lookAtStatus();
    return knownTime_;
}

void BinaryFile::setModificationTime(const FileTime& time)
{
    if (!trySetModificationTime(time))
        throwErrno();
}

bool BinaryFile::trySetModificationTime(const FileTime& time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time.seconds), time.nanoseconds}};
    statusKnown_ = false;
    if (::futimens(fd_, times) == 0)
        return true;
    // An explicit time is its owner's to set, even on a file anyone may write.
    if (errno == EPERM)
        return false;
    throwErrno();
}

void BinaryFile::flush()
{
    if (::fsync(fd_) != 0)
        throwErrno();
}

void BinaryFile::close()
{
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throwErrno();
}
