// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1252.h"

#include <array>

namespace {

// Unicode for bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

char16_t Decode(unsigned char byte)
{
    // Outside 0x80 to 0x9F cp1252 agrees with Latin-1, so the byte is its own code point: 0xE9 is
    // U+00E9, while 0x80 goes through the table to U+20AC.
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

char encode(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position in the table gives the byte back: U+0153 stands at index 28, hence 0x9C. The
    // undefined bytes return as well, U+0081 as 0x81, because the table holds them under their own
    // value.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

void appendCodePoint(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // U+10FFFF leaves 0xFFFFF, whose ten-bit halves give 0xDBFF and 0xDFFF, the last values of the
    // two surrogate ranges.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

// The code point of the sequence at pos and its length; 0 for a length when
// the bytes there are no valid sequence.
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length;
    char32_t cp;
    char32_t least;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead < 0xE0)
        length = 2, cp = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3, cp = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4, cp = lead & 0x07, least = 0x10000;
    else
        return {0, 0};
    // Must come before the loop, which reads up to length - 1 bytes past pos. A sequence cut short
    // by the end of the text is invalid.
    if (pos + length > s.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // least refuses overlong forms that pass the lead byte test: F0 80 80 80 yields 0, below
    // 0x10000.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
        return {0, 0};
    return {cp, length};
}

} // namespace

std::u16string cp1252ToUtf16(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = Decode(static_cast<unsigned char>(bytes[i]));
    return text;
}

std::string utf16ToCp1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // c keeps the high half, for which encode finds no byte; a surrogate without its partner
        // also ends as "?".
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i; // one character, one "?"
        bytes += encode(c);
    }
    return bytes;
}

std::u16string utf8ToUtf16(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto [cp, length] = DecodeUtf8At(bytes, pos);
        // Passing over one byte rather than a whole failed sequence keeps the valid character
        // after it: E2 41 gives U+FFFD, then "A".
        if (length == 0) {
            text += kReplacement;
            ++pos;
        } else {
            appendCodePoint(text, cp);
            pos += length;
        }
    }
    return text;
}
