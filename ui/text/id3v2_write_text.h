// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads of the write into the ID3v2 tag: why a tag cannot be
// written, why a write left it alone, the question about a long text.
#pragma once

#include "id3v2_rewrite.h"
#include "id3v2_writing.h"
#include "tag_fields.h"

#include <QString>

#include <optional>

// The hint of the disabled box: why this file's tag cannot be written.
QString id3v2RefusalText(Id3v2RewriteRefusal why);
// After a write that left the tag alone, refused as it read the whole tag.
QString id3v2RefusedWriteText(Id3v2RewriteRefusal why);
// After a write whose ID3v2 part did not go in; nullopt when it did.
std::optional<QString> id3v2WriteOutcomeText(Id3v2WriteOutcome outcome);
// The question: both texts in UTF-8.
QString longId3v2TextQuestion(TagField field, const std::string& fieldText, const std::string& frameText);
