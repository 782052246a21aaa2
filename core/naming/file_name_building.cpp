// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_building.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool isRefusedByte(unsigned char byte)
{
    static constexpr std::string_view refused = "\\/:*?\"<>|";
    return byte < 0x20 || refused.find(static_cast<char>(byte)) != std::string_view::npos;
}

// A byte that is no lead of UTF-8 counts as a character of its own.
std::size_t characterBytes(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    if (at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

std::size_t unitsOf(std::string_view text, NameUnits units)
{
    if (units == NameUnits::Utf8Bytes)
        return text.size();
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterBytes(text, at);
        count += length == 4 ? 2 : 1;
        at += length;
    }
    return count;
}

// The bytes of text's first whole characters that fit in so many units.
std::size_t bytesWithin(std::string_view text, std::size_t budget, NameUnits units)
{
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = characterBytes(text, at);
        const std::size_t cost = units == NameUnits::Utf8Bytes ? length : (length == 4 ? 2 : 1);
        if (used + cost > budget)
            break;
        used += cost;
        at += length;
    }
    return at;
}

bool isReservedName(std::string_view part)
{
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    std::string upper(part);
    // ASCII's case alone, whatever the locale the window set.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    if (std::find(plain.begin(), plain.end(), upper) != plain.end())
        return true;
    if (upper.size() < 4 || (upper.substr(0, 3) != "COM" && upper.substr(0, 3) != "LPT"))
        return false;
    const std::string_view number = std::string_view(upper).substr(3);
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00b9" ||
           number == "\u00b2" || number == "\u00b3";
}

std::string stemOf(const FileNamePattern& pattern, const FileNameValues& values)
{
    std::string stem;
    for (const PatternPart& part : pattern.parts()) {
        if (!part.code) {
            stem += part.literal;
            continue;
        }
        const std::string& value = values[static_cast<std::size_t>(*part.code)];
        if (*part.code == CellField::Track && value.size() == 1)
            stem += '0';
        stem += value;
    }
    return stem;
}

} // namespace

BuiltFileName buildFileName(const FileNamePattern& pattern, const FileNameValues& values, std::string_view extension,
                            NameUnits units)
{
    // Each "_" put in, where it is in the name and the character it stands
    // for: none for the one that a reserved name or an empty one takes.
    struct Replacement {
        std::size_t at;
        std::optional<char> character;
    };
    std::vector<Replacement> replacements;
    BuiltFileName built;
    std::string stem = stemOf(pattern, values);
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (isRefusedByte(static_cast<unsigned char>(stem[i]))) {
            replacements.push_back({i, stem[i]});
            stem[i] = '_';
        }
    }

    std::size_t reservedEnd = std::min(stem.find('.'), stem.size());
    while (reservedEnd > 0 && stem[reservedEnd - 1] == ' ')
        --reservedEnd;
    if (isReservedName(std::string_view(stem).substr(0, reservedEnd))) {
        stem.insert(reservedEnd, 1, '_');
        for (Replacement& replacement : replacements) {
            if (replacement.at >= reservedEnd)
                ++replacement.at;
        }
        replacements.push_back({reservedEnd, std::nullopt});
        std::sort(replacements.begin(), replacements.end(),
                  [](const Replacement& a, const Replacement& b) { return a.at < b.at; });
        built.reservedName = true;
    }

    const std::size_t extensionUnits = unitsOf(extension, units);
    const std::size_t budget = extensionUnits < kLongestFileName ? kLongestFileName - extensionUnits : 0;
    const std::size_t kept = bytesWithin(stem, budget, units);
    built.cutBytes = stem.size() - kept;
    stem.resize(kept);
    std::erase_if(replacements, [&](const Replacement& replacement) { return replacement.at >= kept; });

    if (stem.empty()) {
        stem.assign(1, '_');
        built.empty = true;
        replacements.push_back({0, std::nullopt});
    } else if (stem.back() == '.' || stem.back() == ' ') {
        replacements.push_back({stem.size() - 1, stem.back()});
        stem.back() = '_';
    }
    for (const Replacement& replacement : replacements) {
        built.replaced.push_back(replacement.at);
        if (replacement.character && built.refusedCharacters.find(*replacement.character) == std::string::npos)
            built.refusedCharacters += *replacement.character;
    }
    built.name = stem + std::string(extension);
    return built;
}
