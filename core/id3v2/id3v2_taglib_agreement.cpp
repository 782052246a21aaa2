// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_taglib_agreement.h"

#include "id3v2_tag_bytes_file.h"

#include <taglib/id3v2extendedheader.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>

namespace {

using TagLib::ByteVector;
namespace Id3v2 = TagLib::ID3v2;

// TagLib keeps the type of a frame's header to its frames and its factory:
// a frame's subclass, never made, names it for the factory's subclass.
class FrameHeaderName : public Id3v2::Frame {
public:
    using Header = Frame::Header;
};
using FrameHeader = FrameHeaderName::Header;

// TagLib's own parse of the tag into frames, each left unparsed: where a
// frame stands and how long it is never depends on what it holds, while
// parsing it would read a chapter's embedded frames, nested with no bound
// on the stack, and widen a long text to four bytes a character.
class UnparsedFrameFactory : public Id3v2::FrameFactory {
public:
    // The id that TagLib gives a frame stored under this one.
    ByteVector idOf(const std::string& id, int version) const
    {
        FrameHeader header(ByteVector(id.data(), static_cast<unsigned int>(id.size())), static_cast<unsigned int>(version));
        FrameFactory::updateFrame(&header);
        return header.frameID();
    }

protected:
    // False makes every frame an UnknownFrame, after TagLib's renaming.
    bool updateFrame(FrameHeader* header) const override
    {
        FrameFactory::updateFrame(header);
        return false;
    }
};

// Where TagLib starts looking for frames in the tag's body, as its parse
// does. It reads version 2.3's extended header size as version 2.4's, so
// it may start elsewhere than the walk: then it is not let parse at all,
// as it would read frames that the walk never checked, a compressed one
// inflated with no bound among them.
unsigned int tagLibFramesStart(const Id3v2::Header& header, const ByteVector& body)
{
    if (!header.extendedHeader())
        return 0;
    Id3v2::ExtendedHeader extended;
    extended.setData(body);
    return extended.size() <= body.size() ? extended.size() : 0;
}

} // namespace

bool tagLibListsTheWalkedFrames(std::string_view tag, const Id3v2Walk& walk)
{
    const ByteVector bytes(tag.data(), static_cast<unsigned int>(tag.size()));
    const Id3v2::Header header(bytes.mid(0, Id3v2::Header::size()));
    if (tagLibFramesStart(header, bytes.mid(Id3v2::Header::size(), header.tagSize())) != walk.framesStart)
        return false;

    TagLib::ByteVectorStream stream(bytes);
    TagBytesFile file(&stream);
    const UnparsedFrameFactory factory;
    const Id3v2::Tag parsed(&file, 0, &factory);
    const Id3v2::FrameList& frames = parsed.frameList();
    if (frames.size() != walk.frames.size())
        return false;
    const auto version = static_cast<int>(header.majorVersion());
    auto walked = walk.frames.begin();
    for (const Id3v2::Frame* frame : frames) {
        const ByteVector& id = frame->frameID();
        // Most ids are not renamed: TagLib is asked only about the others.
        const bool sameId = id == ByteVector(walked->id.data(), static_cast<unsigned int>(walked->id.size())) ||
                            id == factory.idOf(walked->id, version);
        if (frame->size() != walked->size || !sameId)
            return false;
        ++walked;
    }
    return true;
}
