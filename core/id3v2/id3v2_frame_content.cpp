// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_frame_content.h"

#include <zlib.h>

#include <string_view>

namespace {

// Inflates no more than limit bytes, whatever the data would give.
Id3v2FrameContent inflated(std::string_view data, std::size_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {{}, Id3v2Unreadable::Damaged};
    std::string out(limit + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    if (produced > limit)
        return {{}, Id3v2Unreadable::TooLarge};
    if (result != Z_STREAM_END)
        return {{}, Id3v2Unreadable::Damaged};
    out.resize(produced);
    return {std::move(out), std::nullopt};
}

} // namespace

Id3v2FrameContent readId3v2FrameContent(Id3v2TagBody& body, const Id3v2FrameEntry& frame, std::size_t limit)
{
    const Id3v2TagHeader& tag = body.header();
    const Id3v2FrameFormat format = id3v2FrameFormat(tag, frame);
    if (frame.cutShort)
        return {{}, Id3v2Unreadable::CutShort};
    if (format.encrypted)
        return {{}, Id3v2Unreadable::Encrypted};
    if (frame.size > limit)
        return {{}, Id3v2Unreadable::TooLarge};
    std::string data = body.read(frame.dataOffset(), frame.size);
    // What the frame header's flags add before the data: version 2.3's
    // inflated size then group, version 2.4's group then data length. The
    // sizes they give are not trusted: the bound is.
    std::size_t added = 0;
    if (tag.version == 3)
        added = (format.compressed ? 4 : 0) + (format.grouped ? 1 : 0);
    else if (tag.version == 4)
        added = (format.grouped ? 1 : 0) + (format.dataLength || format.compressed ? 4 : 0);
    if (data.size() < added)
        return {{}, Id3v2Unreadable::CutShort};
    data.erase(0, added);
    if (format.unsynchronised)
        data = withoutUnsynchronisation(data);
    if (format.compressed)
        return inflated(data, limit);
    return {std::move(data), std::nullopt};
}
