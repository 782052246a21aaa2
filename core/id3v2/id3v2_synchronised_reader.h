// SPDX-License-Identifier: GPL-3.0-or-later
// What follows the header of a version 2.2 or 2.3 tag that is unsynchronised
// as a whole, read as if it were not: every 0xFF 0x00 read as 0xFF. The
// frames' headers are unsynchronised too, so nothing of the tag can be found
// without undoing it. A block at a time: the tag is read through once, to
// learn where each block's bytes fall once undone, then only the blocks
// asked for, one kept at a time, however large the tag.
#pragma once

#include "id3v2_frames.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Id3v2SynchronisedReader {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    // The length bytes of source from start, which must outlive it.
    Id3v2SynchronisedReader(Id3v2Source& source, std::uint64_t start, std::uint64_t length,
                            std::size_t blockSize = kBlockSize);

    // Of the bytes once undone.
    std::uint64_t size() const { return size_; }
    // Up to length bytes from offset, of the bytes once undone; fewer only at the end.
    std::string read(std::uint64_t offset, std::size_t length);

private:
    struct Block {
        std::uint64_t undoneStart; // where its bytes start once undone
        bool afterFF;              // the byte before it is 0xFF: a zero that starts it is dropped
    };
    const std::string& undone(std::size_t block);

    Id3v2Source* source_;
    std::uint64_t start_;
    std::uint64_t length_ = 0; // of the bytes as stored that the source holds
    std::size_t blockSize_;
    std::vector<Block> blocks_;
    std::uint64_t size_ = 0;
    std::size_t keptBlock_ = SIZE_MAX;
    std::string kept_;
};
