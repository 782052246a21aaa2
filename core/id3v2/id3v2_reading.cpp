// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_reading.h"

#include "id3v2_file_source.h"

Id3v2Texts readId3v2Texts(Id3v2Source& source)
{
    const std::optional<Id3v2MappedFrames> frames = findMappedId3v2Frames(source);
    if (!frames)
        throw Id3v2TagError();
    return parseId3v2Texts(*frames);
}

Id3v2Texts readId3v2Texts(const std::string& path)
{
    Id3v2FileSource source(path);
    return readId3v2Texts(source);
}
