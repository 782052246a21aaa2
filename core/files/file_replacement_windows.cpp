// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_replacement.h"

#include "io_error.h"
#include "windows_path.h"

namespace {

[[noreturn]] void throwLastError() { throw IoError(static_cast<int>(::GetLastError())); }

std::wstring wide(const std::string& path)
{
    const std::optional<std::wstring> w = widePath(path);
    if (!w)
        throw IoError(io_code::PathNotFound);
    return *w;
}

} // namespace

FileNames fileNames(const std::string& path)
{
    const std::wstring w = wide(path);
    const DWORD attributes = ::GetFileAttributesW(w.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throwLastError();
    FileNames names;
    names.symbolicLink = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    const HANDLE file = ::CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throwLastError();
    BY_HANDLE_FILE_INFORMATION information{};
    const BOOL known = ::GetFileInformationByHandle(file, &information);
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (!known)
        throw IoError(static_cast<int>(error));
    names.hardLinks = information.nNumberOfLinks;
    return names;
}

ReplacementFile::~ReplacementFile()
{
    file_.reset();
    const std::optional<std::wstring> w = widePath(path_);
    if (!replaced_ && w)
        ::DeleteFileW(w->c_str());
}

void ReplacementFile::replaceTarget()
{
    file_->flush();
    file_->close();
    file_.reset();
    if (!::ReplaceFileW(wide(target_).c_str(), wide(path_).c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
        throwLastError();
    replaced_ = true;
}
