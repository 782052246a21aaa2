// Moves a tag between an MP3 file and the window's fields.
#pragma once

#include "tag_fields.h"

#include <string>

// Empties the fields and the genre label, then fills them from the file's tag
// when it has one. Throws EInOutError; the fields stay empty then.
void LitTag(const std::string& path, TagFields& fields);

// Writes the fields as a tag over the file's tag, or after its last byte when
// it has none. Throws EInOutError or EConvertError; a failed write leaves the
// file as it was where the system allows.
void EcritTag(const std::string& path, const TagFields& fields);
