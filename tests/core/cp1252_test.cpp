// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1252.h"

#include <gtest/gtest.h>

namespace {

// Pins down three conversions: cp1252 to UTF-16, the way back, and UTF-8 to UTF-16. The cp1252
// pair loses nothing from byte to text and back, while text that the page lacks turns into
// question marks. UTF-8 input that is not valid still decodes, with U+FFFD in place of what is
// bad.
TEST(Cp1252, EveryByteGoesThereAndBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string text = cp1252ToUtf16(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(utf16ToCp1252(text), all);
}

TEST(Cp1252, KnownCharacters)
{
    // The page gives 0x81, 0x8D, 0x8F, 0x90 and 0x9D no character, so they pass as the code points
    // of the same value. Without this the round trip of all 256 bytes would fail.
    const struct { unsigned char byte; char16_t unicode; } cases[] = {
        {0x41, u'A'}, {0xE9, u'\u00E9'}, {0x80, u'\u20AC'}, {0x9C, u'\u0153'}, {0x9F, u'\u0178'},
        {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
        {0xA0, u'\u00A0'}, {0xFF, u'\u00FF'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf16(std::string(1, static_cast<char>(c.byte))), std::u16string(1, c.unicode)) << int(c.byte);
        EXPECT_EQ(utf16ToCp1252(std::u16string(1, c.unicode)), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(utf16ToCp1252(u"a\u0100b"), "a?b");
    EXPECT_EQ(utf16ToCp1252(u"\u0080"), "?");         // a C1 character that cp1252 uses for €
    EXPECT_EQ(utf16ToCp1252(u"x\U0001F3B5y"), "x?y"); // one character, one "?"
    EXPECT_EQ(utf16ToCp1252(u"\xD800z"), "?z");       // a lone surrogate
}

TEST(Utf8, DecodesValidTextAndReplacesEachBadByte)
{
    // One U+FFFD stands for each bad byte, not for each bad sequence: the three bytes of the
    // encoded surrogate give three.
    const struct { std::string bytes; std::u16string text; } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x8E\xB5", u"\U0001F3B5"},
        {"\xD0\x9F\xD1\x80", u"\u041F\u0440"},          // Cyrillic
        {"a\xE9z", u"a\uFFFDz"},                        // cp1252, not UTF-8
        {"\xC0\x80", u"\uFFFD\uFFFD"},                  // overlong NUL
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},        // an encoded surrogate
        {"\xE2\x82", u"\uFFFD\uFFFD"},                  // cut short
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.bytes), c.text) << c.bytes;
}

} // namespace
