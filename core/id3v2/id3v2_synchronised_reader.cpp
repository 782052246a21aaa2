// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_synchronised_reader.h"

#include <algorithm>

Id3v2SynchronisedReader::Id3v2SynchronisedReader(Id3v2Source& source, std::uint64_t start, std::uint64_t length,
                                                 std::size_t blockSize)
    : source_(&source), start_(start), blockSize_(std::max<std::size_t>(blockSize, 1))
{
    bool afterFF = false;
    for (std::uint64_t raw = 0; raw < length; raw += blockSize_) {
        const std::string bytes =
            source.read(start + raw, static_cast<std::size_t>(std::min<std::uint64_t>(blockSize_, length - raw)));
        if (bytes.empty())
            break;
        length_ = raw + bytes.size();
        blocks_.push_back({size_, afterFF});
        size_ += withoutUnsynchronisation(bytes, afterFF).size();
        afterFF = bytes.back() == '\xFF';
        if (bytes.size() < blockSize_)
            break;
    }
}

const std::string& Id3v2SynchronisedReader::undone(std::size_t block)
{
    if (block != keptBlock_) {
        const std::uint64_t raw = std::uint64_t{block} * blockSize_;
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(blockSize_, length_ - raw));
        kept_ = withoutUnsynchronisation(source_->read(start_ + raw, length), blocks_[block].afterFF);
        keptBlock_ = block;
    }
    return kept_;
}

std::string Id3v2SynchronisedReader::read(std::uint64_t offset, std::size_t length)
{
    std::string out;
    while (out.size() < length && offset < size_) {
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), offset,
                                            [](std::uint64_t o, const Block& b) { return o < b.undoneStart; });
        const auto block = static_cast<std::size_t>(after - blocks_.begin() - 1);
        const std::string& bytes = undone(block);
        const std::uint64_t from = offset - blocks_[block].undoneStart;
        if (from >= bytes.size())
            break;
        const std::size_t taken = std::min<std::size_t>(length - out.size(), bytes.size() - static_cast<std::size_t>(from));
        out.append(bytes, static_cast<std::size_t>(from), taken);
        offset += taken;
    }
    return out;
}
