// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a tag between an MP3 file and the texts of the fields with the track.
#pragma once

#include "file_snapshot.h"
#include "tag_fields.h"

#include <optional>
#include <string>

// Whether a write or a removal leaves the file's modification time as it was.
enum class ModificationTime { Update, Keep };
// Whether a write looks at the file it left: a caller that closes the file
// straight after, and keeps no check or undo step, spares that look.
enum class LookAfterWrite { Yes, No };

// The file's tag; empty texts and no track when it has none. Throws IoError.
TagContent readTag(const std::string& path);
// The same from what a snapshot saw of the file.
TagContent readTag(const FileSnapshot& seen);
bool endsWithTag(const FileSnapshot& seen);

// Writes the content as a tag over the file's tag, or after its last byte
// when it has none. Throws IoError, ConvertError, or std::invalid_argument
// for a comment too long beside the track; a failed write leaves the file as
// it was where the system allows. A time that cannot be kept (a file that
// belongs to another user) throws KeptTimeRefused before anything is written.
void writeTag(const std::string& path, const TagContent& content,
              ModificationTime time = ModificationTime::Update);
// Six texts and no track: an ID3v1.0 tag.
void writeTag(const std::string& path, const TagTexts& texts);

// Takes the file's last 128 bytes off when they are a tag, and nothing
// otherwise; true when it did. Throws IoError, or KeptTimeRefused as a write.
bool removeTag(const std::string& path, ModificationTime time = ModificationTime::Update);

// Gives the file back the size and last bytes it had when \p old was taken,
// provided that it is still exactly as \p expected saw it: UndoRefused
// otherwise, with nothing written. Only the last bytes that expected saw,
// and any past them, are written or cut: writes and removals change no
// other bytes, so the file is then as it was, and a change that another
// program made before those bytes stays. Keep sets the time \p old saw; a
// time that cannot be kept throws KeptTimeRefused before anything is
// written. Throws IoError; a failed change leaves the file as expected saw
// it where the system allows.
void putBackFileEnd(const std::string& path, const FileSnapshot& expected, const FileSnapshot& old,
                    ModificationTime time = ModificationTime::Update);

// After a failure in a change made further ahead in the file, the file's
// end made again what \p wanted saw, whatever it is now, where the system
// allows; quietly: the first failure is the one to report.
void restoreFileEndQuietly(const std::string& path, const FileSnapshot& wanted, ModificationTime time);

// The same changes through a file already open for reading and writing,
// which \p seen saw through that handle just before: a check made on it
// is a check of the file that the change then changes. The file stays open.
// The write also gives the file as it left it, seen through the handle;
// none when it cannot be seen once the tag is in, or was not to be looked at.
std::optional<FileSnapshot> writeTag(BinaryFile& file, const FileSnapshot& seen, const TagContent& content,
                                     ModificationTime time, LookAfterWrite look = LookAfterWrite::Yes);
bool removeTag(BinaryFile& file, const FileSnapshot& seen, ModificationTime time);
void putBackFileEnd(BinaryFile& file, const FileSnapshot& seen, const FileSnapshot& expected,
                    const FileSnapshot& old, ModificationTime time);
