// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_frame_rendering.h"

#include <taglib/commentsframe.h>
#include <taglib/textidentificationframe.h>

namespace {

TagLib::String::Type typeOf(Id3v2Encoding encoding)
{
    switch (encoding) {
    case Id3v2Encoding::Latin1: return TagLib::String::Latin1;
    case Id3v2Encoding::Utf16: return TagLib::String::UTF16;
    case Id3v2Encoding::Utf16BigEndian: return TagLib::String::UTF16BE;
    case Id3v2Encoding::Utf8: return TagLib::String::UTF8;
    }
    return TagLib::String::UTF8;
}

// TagLib renders a frame of version 2.4, whose header is left out: only
// its data goes into the tag, the same in either version for the encoding
// chosen.
std::string dataOf(const TagLib::ID3v2::Frame& frame)
{
    constexpr unsigned int kHeaderSize = 10;
    const TagLib::ByteVector rendered = frame.render();
    return std::string(rendered.data() + kHeaderSize, rendered.size() - kHeaderSize);
}

} // namespace

std::string renderId3v2TextFrameData(const std::string& id, const std::string& utf8, Id3v2Encoding encoding)
{
    TagLib::ID3v2::TextIdentificationFrame frame(TagLib::ByteVector(id.data(), static_cast<unsigned int>(id.size())),
                                                 typeOf(encoding));
    frame.setText(TagLib::String(utf8, TagLib::String::UTF8));
    return dataOf(frame);
}

std::string renderId3v2CommentFrameData(const std::string& language, const std::string& utf8, Id3v2Encoding encoding)
{
    TagLib::ID3v2::CommentsFrame frame(typeOf(encoding));
    frame.setLanguage(TagLib::ByteVector(language.data(), static_cast<unsigned int>(language.size())));
    frame.setText(TagLib::String(utf8, TagLib::String::UTF8));
    return dataOf(frame);
}
