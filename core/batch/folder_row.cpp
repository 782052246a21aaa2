// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_row.h"

#include "io_error.h"
#include "tag_io.h"
#include "tags_look.h"

namespace {

// The tag as the end holds it, as the main window shows it.
void takeEnd(FolderRow& row, FileSnapshot end)
{
    row.content = readTag(end);
    keepFirstLines(row.content);
    row.endsWithTag = endsWithTag(end);
    row.seen.end = std::move(end);
}

} // namespace

FolderRow readFolderRow(const std::string& path)
{
    FolderRow row;
    row.path = path;
    try {
        BinaryFile file(path, BinaryFile::Access::Read);
        FileSnapshot end = takeSnapshot(file);
        row.startsWithId3v2 = marksId3v2Start(file);
        file.close();
        takeEnd(row, std::move(end));
    } catch (const IoError& error) {
        FolderRow unreadable;
        unreadable.path = path;
        unreadable.error = error.code();
        return unreadable;
    }
    return row;
}

FolderRow rowAsWritten(const FolderRow& before, const SeenFile& after,
                       std::optional<Id3v2RewriteRefusal> id3v2Refusal, bool id3v2Changed)
{
    FolderRow row = before;
    takeEnd(row, after.end);
    row.seen.start = after.start;
    if (id3v2Refusal)
        row.id3v2Refusal = id3v2Refusal;
    if (id3v2Changed)
        row.id3v2Texts.reset();
    return row;
}
