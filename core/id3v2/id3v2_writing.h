// SPDX-License-Identifier: GPL-3.0-or-later
// A new ID3v2 tag put in the place of the old one at the start of an MP3
// file, with the safety of the ID3v1 write: in place when it has the old
// one's length, so that the audio does not move; else in a new file with
// the audio, put in the file's place in one rename.
#pragma once

#include "tag_io.h"

#include <string>
#include <string_view>

// What became of the write: done in place or through a new file, or
// refused with the file as it was.
enum class Id3v2WriteOutcome {
    InPlace,
    NewFile,
    FileChanged, // refused: the file no longer starts with the old tag
    OtherNames,  // refused: a new file would split the file from its other names
};

// Puts newTag in the place of oldTag, which the file must start with. In
// place, only the bytes that differ are written, and a failure that the
// system reports puts the old ones back where it allows. A new file is
// refused for a file reached through a symbolic link or with other hard
// links. Keep: the file's modification time stays; in place, one that
// cannot be kept throws KeptTimeRefused before anything is written. Throws
// IoError.
Id3v2WriteOutcome writeId3v2Tag(const std::string& path, std::string_view oldTag, std::string_view newTag,
                                ModificationTime time = ModificationTime::Update);
