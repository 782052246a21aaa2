// SPDX-License-Identifier: GPL-3.0-or-later
// The file's bytes up to the tag's end, read a block at a time: the walk
// asks for one frame header after another.
#pragma once

#include "file_layer.h"
#include "id3v2_frames.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Id3v2FileSource : public Id3v2Source {
public:
    // Throws IoError, as its reads do.
    explicit Id3v2FileSource(const std::string& path);
    // Through a file already open, which must outlive the source.
    explicit Id3v2FileSource(BinaryFile& file);

    std::uint64_t size() override { return static_cast<std::uint64_t>(size_); }
    std::string read(std::uint64_t offset, std::size_t length) override;

private:
    static constexpr std::size_t kBlockSize = 4096;

    std::string readAt(std::uint64_t offset, std::size_t length);

    std::optional<BinaryFile> owned_;
    BinaryFile& file_;
    std::int64_t size_;
    std::string block_;
    std::uint64_t blockStart_ = 0;
};
