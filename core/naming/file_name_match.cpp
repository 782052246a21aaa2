// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_match.h"

#include <vector>

namespace {

// Ways counted no further than two: enough to tell one split from several,
// and no count can overflow.
unsigned char addWays(unsigned char a, unsigned char b)
{
    return static_cast<unsigned char>(a + b > 2 ? 2 : a + b);
}

} // namespace

std::optional<FileNameMatch> matchFileName(const FileNamePattern& pattern, std::string_view name)
{
    if (pattern.matchingProblem() || name.size() > kLongestMatchedName)
        return std::nullopt;
    const std::vector<PatternPart>& parts = pattern.parts();
    const std::size_t count = parts.size();
    const std::size_t width = name.size() + 1;
    // ways[i * width + pos]: the splits of name[pos..] by parts[i..], from
    // the last part back, so that no split is tried twice.
    std::vector<unsigned char> ways((count + 1) * width, 0);
    ways[count * width + name.size()] = 1;
    auto at = [&](std::size_t part, std::size_t pos) -> unsigned char& { return ways[part * width + pos]; };
    for (std::size_t i = count; i-- > 0;) {
        const PatternPart& part = parts[i];
        for (std::size_t pos = name.size() + 1; pos-- > 0;) {
            if (!part.code) {
                const std::string& literal = part.literal;
                if (name.substr(pos).starts_with(literal))
                    at(i, pos) = at(i + 1, pos + literal.size());
            } else if (i + 1 == count) {
                at(i, pos) = 1;
            } else {
                // The next part is literal: the code may end where it begins.
                at(i, pos) = at(i + 1, pos);
                if (pos < name.size())
                    at(i, pos) = addWays(at(i, pos), at(i, pos + 1));
            }
        }
    }
    if (at(0, 0) == 0)
        return std::nullopt;

    FileNameMatch match;
    match.ambiguous = at(0, 0) > 1;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PatternPart& part = parts[i];
        if (!part.code) {
            pos += part.literal.size();
            continue;
        }
        std::size_t end = name.size();
        if (i + 1 < count) {
            end = pos;
            while (at(i + 1, end) == 0)
                ++end;
        }
        match.values[static_cast<std::size_t>(*part.code)] = std::string(name.substr(pos, end - pos));
        pos = end;
    }
    return match;
}
