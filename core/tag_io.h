// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a tag between an MP3 file and the six texts of the fields.
#pragma once

#include "tag_fields.h"

#include <string>

// The file's tag; six empty texts when it has none. Throws IoError.
TagTexts readTag(const std::string& path);

// Writes the texts as a tag over the file's tag, or after its last byte when
// it has none. Throws IoError or ConvertError; a failed write leaves the file
// as it was where the system allows.
void writeTag(const std::string& path, const TagTexts& texts);
