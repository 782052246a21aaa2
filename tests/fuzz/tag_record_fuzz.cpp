// SPDX-License-Identifier: GPL-3.0-or-later
// Any 128 bytes read as a tag, and any six texts built into one: no fault;
// the texts read from a tag come back unchanged from the tag built from them.
#include "int_conversion.h"
#include "tag_record.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The bytes after the record, cut into six texts at each 0xFF.
TagTexts sixTexts(std::string_view rest)
{
    std::string parts[6];
    for (int i = 0; i < 6 && !rest.empty(); ++i) {
        const std::size_t end = std::min(rest.find('\xFF'), rest.size());
        parts[i] = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(TagRecord))
        return 0;
    TagRecord record;
    std::memcpy(&record, data, sizeof record);
    const TagTexts texts = readTagTexts(record);
    const TagRecord rebuilt = buildTag(texts, trackNumber(record));
    if (!isTag(rebuilt) || readTagTexts(rebuilt) != texts)
        std::abort();

    const std::string_view rest(reinterpret_cast<const char*>(data) + sizeof record, size - sizeof record);
    try {
        const TagRecord built = buildTag(sixTexts(rest));
        const char* bytes = reinterpret_cast<const char*>(&built);
        if (!isTag(built) || std::memchr(bytes + 3, 0, 124) != nullptr) // no zero in a text field
            std::abort();
    } catch (const ConvertError&) {
    }
    return 0;
}
