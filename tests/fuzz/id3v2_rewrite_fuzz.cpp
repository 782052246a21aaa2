// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes taken for an ID3v2 tag and rewritten with a new title and artist
// and no album: no fault; a tag that is not refused reads back the new
// texts, and rewritten with no change comes back byte for byte (TagLib
// reads the new tag as our walk does).
#include "id3v2_reading.h"
#include "id3v2_rewrite.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string tag(reinterpret_cast<const char*>(data), size);
    Id3v2Changes changes;
    changes[Id3v2Text::Title] = "Łódź ∞";
    changes[Id3v2Text::Artist] = "Artist";
    changes[Id3v2Text::Album] = "";
    const Id3v2Rewrite rewritten = rewriteId3v2Tag(tag, changes);
    // The check from frame headers alone refuses what the rewrite refuses,
    // except a tag that TagLib reads otherwise, which only the rewrite sees.
    Id3v2BytesSource source(tag);
    const std::optional<Id3v2RewriteRefusal> fromHeaders = id3v2RewriteRefusal(source);
    if (fromHeaders ? rewritten.refusal != fromHeaders
                    : rewritten.refusal && *rewritten.refusal != Id3v2RewriteRefusal::FramesDisagree)
        std::abort();
    if (rewritten.refusal)
        return 0;
    Id3v2BytesSource written(rewritten.tag);
    const Id3v2Texts texts = readId3v2Texts(written);
    if (!texts[Id3v2Text::Title] || texts[Id3v2Text::Title]->utf8 != "Łódź ∞" || !texts[Id3v2Text::Artist] ||
        texts[Id3v2Text::Artist]->utf8 != "Artist" || texts[Id3v2Text::Album])
        std::abort();
    if (rewriteId3v2Tag(rewritten.tag, Id3v2Changes{}).tag != rewritten.tag)
        std::abort();
    return 0;
}
