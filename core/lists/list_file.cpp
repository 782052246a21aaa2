// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file.h"

#include "file_layer.h"
#include "io_error.h"
#include "random_suffix.h"

#include <algorithm>
#include <cstdint>

namespace {

using Failure = ListFileError::Failure;

// Well within what one read may take on every system.
constexpr std::size_t kReadChunk = std::size_t{1} << 26;

} // namespace

bool isListTemporary(std::string_view name, std::string_view fileName)
{
    return name.size() == fileName.size() + kTemporaryMark.size() + kRandomSuffixLength &&
           name.starts_with(fileName) && name.substr(fileName.size(), kTemporaryMark.size()) == kTemporaryMark &&
           isRandomSuffix(name.substr(fileName.size() + kTemporaryMark.size()));
}

std::optional<ListFileContent> readListFile(const std::string& path, std::size_t maxBytes)
{
    std::optional<BinaryFile> file;
    try {
        file.emplace(path, BinaryFile::Access::Read);
    } catch (const IoError& e) {
        switch (e.code()) {
        case io_code::FileNotFound:
        case io_code::PathNotFound: return std::nullopt;
        case io_code::NotARegularFile: throw ListFileError(Failure::NotARegularFile, path);
        case io_code::AccessDenied:
            if (pathKind(path) == PathKind::Folder)
                return std::nullopt;
            break;
        default: break;
        }
        throw ListFileError(Failure::CannotOpen, path);
    }
    try {
        const std::int64_t size = file->size();
        if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes)
            throw ListFileError(Failure::CannotOpen, path);
        const FileTime modified = file->modificationTime();
        // Read in place, with no second copy of a large list.
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const std::size_t count = std::min(kReadChunk, bytes.size() - done);
            file->readExact(bytes.data() + done, count);
            done += count;
        }
        // A file may hold more than its size says (those of /proc say 0).
        // What is left comes a byte at a time: for any other file, that is
        // one read which finds the end.
        for (char c = 0;;) {
            try {
                file->readExact(&c, 1);
            } catch (const IoError& e) {
                if (e.code() == io_code::ReadPastEnd)
                    break;
                throw;
            }
            if (bytes.size() >= maxBytes)
                throw ListFileError(Failure::CannotOpen, path);
            bytes += c;
        }
        return ListFileContent{std::move(bytes), {size, modified}};
    } catch (const IoError&) {
        throw ListFileError(Failure::CannotOpen, path);
    }
}
