// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags_look.h"

#include "id3v2_header.h"
#include "io_error.h"
#include "single_line.h"
#include "tag_record.h"

#include <cstdint>
#include <exception>

TagsLook lookAtTags(const std::string& path)
{
    BinaryFile file(path, BinaryFile::Access::Read);
    TagRecord record;
    const std::int64_t size = file.size();
    if (size < static_cast<std::int64_t>(sizeof record))
        throw IoError(io_code::NegativeSeek); // as a seek before the start, as a read of the tag refuses it
    file.seek(size - static_cast<std::int64_t>(sizeof record));
    file.readExact(&record, sizeof record);
    TagsLook look;
    look.startsWithId3v2 = marksId3v2Start(file);
    file.close();
    if (isTag(record)) {
        look.tag = readTagContent(record);
        keepFirstLines(*look.tag);
    }
    return look;
}

void keepFirstLines(TagContent& content)
{
    for (std::string& text : content.texts.byField)
        keepFirstLine(text);
}

bool marksId3v2Start(BinaryFile& file)
{
    try {
        return startsWithId3v2Tag(file);
    } catch (const std::exception&) {
        return false;
    }
}
