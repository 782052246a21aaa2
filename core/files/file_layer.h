// SPDX-License-Identifier: GPL-3.0-or-later
// files: the system's files and folders on POSIX and Windows, paths, file times, I/O errors.
// An existing file opened for reading, or for reading and writing, shared
// with other programs; every failure is an IoError with a Windows error code.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// A file's modification time, to the nanosecond where the system keeps it
// (Windows keeps tenths of a microsecond).
struct FileTime {
    std::int64_t seconds = 0;     // since 1970-01-01 UTC
    std::int32_t nanoseconds = 0; // 0 to 999,999,999
    bool operator==(const FileTime&) const = default;
};

class BinaryFile {
public:
    // CreateNew: a file that must not exist yet, made for reading and
    // writing by this user alone.
    enum class Access { Read, ReadWrite, CreateNew };

    // path: UTF-8. Creates the file only when asked to.
    BinaryFile(const std::string& path, Access access);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // On POSIX the size and the time come from one look at the file's
    // status, taken at the open and again at the first question after this
    // object changed the file: a snapshot then costs no system call more,
    // and another program's change in between is not seen.
    std::int64_t size();
    void seek(std::int64_t position);
    void readExact(void* buffer, std::size_t count);
    void writeExact(const void* buffer, std::size_t count);
    void truncate(std::int64_t size);
    // On Windows, asked after this object changed the file, the time is set
    // to now through the handle: Windows otherwise settles a written file's
    // time only once it is closed, and the time seen here would not last.
    FileTime modificationTime();
    // Set after the last write: a later one may move it on.
    void setModificationTime(const FileTime& time);
    // The same, but false with nothing changed when this user may write the
    // file and not set its time: on POSIX, a file that belongs to another
    // user; on Windows, a handle without the right to its attributes.
    bool trySetModificationTime(const FileTime& time);
    // Until what was written is on the disk.
    void flush();
    // Closes and reports a failure; the destructor closes quietly.
    void close();

    // How many times this process asked the system to open a file, whether
    // or not it opened: what shows how often an operation opens its file.
    static std::uint64_t openCount() { return openCount_.load(std::memory_order_relaxed); }
    // How many files this process may hold open at once (on POSIX, its
    // descriptors' soft limit; Windows sets no such low bound on handles).
    static std::size_t mostOpenAtOnce();

private:
    inline static std::atomic<std::uint64_t> openCount_{0};

#ifdef _WIN32
    void* handle_;
    // Written or cut through this handle since its time was last set.
    bool changed_ = false;
#else
    void lookAtStatus();

    int fd_;
    std::int64_t position_ = 0;
    // What the last look at the file's status saw; not known once this
    // object may have changed the file since.
    bool statusKnown_ = false;
    std::int64_t knownSize_ = 0;
    FileTime knownTime_;
#endif
};
