// SPDX-License-Identifier: GPL-3.0-or-later
// A look at one file's tags that changes nothing and keeps nothing for a
// write to check: the ID3v1 tag as the folder window shows it, and whether
// the file starts with an ID3v2 tag, from one open.
#pragma once

#include "file_layer.h"
#include "tag_fields.h"

#include <optional>
#include <string>

struct TagsLook {
    std::optional<TagContent> tag; // none: the file ends with no tag
    bool startsWithId3v2 = false;
};

// Throws IoError as readFolderRow reports it, for a file shorter than a tag
// too.
TagsLook lookAtTags(const std::string& path);

// Each text up to its first line break, as the main window shows it.
void keepFirstLines(TagContent& content);
// Only a mark: a file whose start cannot be read shows none, as in the main
// window.
bool marksId3v2Start(BinaryFile& file);
