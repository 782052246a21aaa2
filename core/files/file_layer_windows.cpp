// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_layer.h"

#include "io_error.h"
#include "windows_file_time.h"

#include <windows.h>

namespace {

using windows_file_time::fromFileTime;
using windows_file_time::toFileTime;

[[noreturn]] void throwLastError() { throw IoError(static_cast<int>(::GetLastError())); }

// Paths are UTF-8, so that a name outside the ANSI code page opens too.
std::wstring widePath(const std::string& path)
{
    const int size = static_cast<int>(path.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0 && !path.empty())
        throw IoError(io_code::PathNotFound);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

} // namespace

// Handles are bound by memory alone; a batch holds no more than this.
std::size_t BinaryFile::mostOpenAtOnce() { return 16384; }

BinaryFile::BinaryFile(const std::string& path, Access access) : handle_(INVALID_HANDLE_VALUE)
{
    if (path.find('\0') != std::string::npos)
        throw IoError(io_code::PathNotFound);
    openCount_.fetch_add(1, std::memory_order_relaxed);
    handle_ = ::CreateFileW(widePath(path).c_str(),
                            access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            access == Access::CreateNew ? CREATE_NEW : OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE)
        throwLastError();
    // A pipe or a device would hold the window on its first read.
    if (::GetFileType(handle_) != FILE_TYPE_DISK) {
        ::CloseHandle(handle_); // the destructor does not run for a constructor that throws
        throw IoError(io_code::NotARegularFile);
    }
}

BinaryFile::~BinaryFile()
{
    if (handle_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle_);
}

std::int64_t BinaryFile::size()
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(handle_, &size))
        throwLastError();
    return size.QuadPart;
}

void BinaryFile::seek(std::int64_t position)
{
    LARGE_INTEGER to;
    to.QuadPart = position;
    if (!::SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN))
        throwLastError();
}

void BinaryFile::readExact(void* buffer, std::size_t count)
{
    DWORD done = 0;
    if (!::ReadFile(handle_, buffer, static_cast<DWORD>(count), &done, nullptr))
        throwLastError();
    if (done != count)
        throw IoError(io_code::ReadPastEnd);
}

void BinaryFile::writeExact(const void* buffer, std::size_t count)
{
    changed_ = true;
    DWORD done = 0;
    if (!::WriteFile(handle_, buffer, static_cast<DWORD>(count), &done, nullptr))
        throwLastError();
    if (done != count)
        throw IoError(io_code::DiskFull);
}

void BinaryFile::truncate(std::int64_t size)
{
    changed_ = true;
    seek(size);
    if (!::SetEndOfFile(handle_))
        throwLastError();
}

FileTime BinaryFile::modificationTime()
{
    if (changed_) {
        // A time set through the handle is the one the file keeps.
        FILETIME now;
        ::GetSystemTimePreciseAsFileTime(&now);
        if (trySetModificationTime(fromFileTime(now)))
            return fromFileTime(now);
    }
    FILETIME written;
    if (!::GetFileTime(handle_, nullptr, nullptr, &written))
        throwLastError();
    return fromFileTime(written);
}

void BinaryFile::setModificationTime(const FileTime& time)
{
    if (!trySetModificationTime(time))
        throwLastError();
}

bool BinaryFile::trySetModificationTime(const FileTime& time)
{
    const FILETIME written = toFileTime(time);
    if (::SetFileTime(handle_, nullptr, nullptr, &written)) {
        changed_ = false;
        return true;
    }
    if (::GetLastError() == ERROR_ACCESS_DENIED)
        return false;
    throwLastError();
}

void BinaryFile::flush()
{
    if (!::FlushFileBuffers(handle_))
        throwLastError();
}

void BinaryFile::close()
{
    void* const handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (handle == INVALID_HANDLE_VALUE)
        throw IoError(io_code::FileNotOpen);
    if (!::CloseHandle(handle))
        throwLastError();
}
