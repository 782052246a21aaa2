// SPDX-License-Identifier: GPL-3.0-or-later
// What show tells of one file: its ID3v1 fields, or none, and beside each
// field what the ID3v2 tag, which players show instead, holds where it
// differs. The fields stay in the code page in force until they are written.
#pragma once

#include "code_page.h"
#include "id3v2_mapped_frames.h"
#include "tag_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class FileRecord {
public:
    // path: the system's own, the argument's, which outlives the record.
    FileRecord(std::string_view path, const CodePage& page) : path_(path), page_(page) {}

    std::string_view path() const { return path_; }
    bool hasTag() const { return tag_.has_value(); }
    // A field of the tag in UTF-8: a view of the tag's own bytes when they
    // are ASCII, which every page reads as they are, else made in scratch.
    std::string_view field(Id3v2Text which, std::string& scratch) const;
    // Empty when the genre names none, or there is no tag.
    std::string_view genreName() const;
    // What the ID3v2 tag holds where it differs, UTF-8.
    const std::optional<std::string>& players(Id3v2Text which) const
    {
        return players_[static_cast<std::size_t>(which)];
    }

    void setTag(TagContent tag) { tag_ = std::move(tag); }
    void setPlayers(Id3v2Text which, std::string text) { players_[static_cast<std::size_t>(which)] = std::move(text); }

private:
    std::string_view path_;
    const CodePage& page_;
    std::optional<TagContent> tag_; // as the folder window shows it
    std::array<std::optional<std::string>, kId3v2TextCount> players_;
};

// Throws the core's errors (IoError…) when the file cannot be read.
FileRecord readFileRecord(const std::string& path, const CodePage& page);
