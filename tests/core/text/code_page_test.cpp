// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

class EveryPage : public ::testing::TestWithParam<int> {};

TEST_P(EveryPage, EveryByteGoesThereAndBack)
{
    const CodePage page(GetParam());
    EXPECT_EQ(page.number(), GetParam());
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string text = page.toUtf16(all);
    ASSERT_EQ(text.size(), 256u);
    for (int b = 0; b < 0x80; ++b)
        EXPECT_EQ(text[static_cast<std::size_t>(b)], static_cast<char16_t>(b));
    EXPECT_EQ(page.fromUtf16(text), all);
    // In UTF-8 as in UTF-16, whether the text has a byte above ASCII or not.
    EXPECT_EQ(page.toUtf8(all), utf16ToUtf8(text));
    EXPECT_EQ(page.toUtf8(all.substr(0, 0x80)), all.substr(0, 0x80));
    EXPECT_EQ(page.toUtf8(all.substr(0x41, 0x40)), utf16ToUtf8(text.substr(0x41, 0x40)));
}

INSTANTIATE_TEST_SUITE_P(EverySupportedPage, EveryPage, ::testing::ValuesIn(kSupportedCodePages));

TEST(CodePages, OnlyTheSupportedOnesCanBeMade)
{
    for (const int number : {0, 437, 1255, 65001})
        EXPECT_THROW(CodePage{number}, std::invalid_argument) << number;
}

// Some characters of each page, composed and decomposed.
TEST(CodePages, KnownCharacters)
{
    const struct { int page; unsigned char byte; std::u16string unicode; std::u16string decomposed; } cases[] = {
        {1252, 0x80, u"\u20AC", u""},        {1252, 0xE9, u"\u00E9", u"e\u0301"},
        {1252, 0x9C, u"\u0153", u""},        {1252, 0x81, u"\u0081", u""}, // undefined: the C1 control
        {1250, 0xB9, u"\u0105", u"a\u0328"}, {1250, 0xE8, u"\u010D", u"c\u030C"},
        {1250, 0xB3, u"\u0142", u""},        {1250, 0xF5, u"\u0151", u"o\u030B"},
        {1251, 0xC0, u"\u0410", u""},        {1251, 0xFF, u"\u044F", u""},
        {1251, 0xA8, u"\u0401", u"\u0415\u0308"}, {1251, 0xE9, u"\u0439", u"\u0438\u0306"},
        {1251, 0xB9, u"\u2116", u""},
        {1253, 0xC1, u"\u0391", u""},        {1253, 0xF9, u"\u03C9", u""},
        {1253, 0xDC, u"\u03AC", u"\u03B1\u0301"}, {1253, 0xC0, u"\u0390", u"\u03B9\u0308\u0301"},
        // undefined: the private-use character Windows reads
        {1253, 0xAA, u"\uF8F9", u""},        {1253, 0xD2, u"\uF8FA", u""},   {1253, 0xFF, u"\uF8FB", u""},
        {1257, 0xA1, u"\uF8FC", u""},        {1257, 0xA5, u"\uF8FD", u""},
        {1254, 0xF0, u"\u011F", u"g\u0306"}, {1254, 0xDD, u"\u0130", u"I\u0307"},
        {1254, 0xFD, u"\u0131", u""},
        {1257, 0xE0, u"\u0105", u"a\u0328"}, {1257, 0xEB, u"\u0117", u"e\u0307"}, {1257, 0xEC, u"\u0123", u"g\u0327"},
    };
    for (const auto& c : cases) {
        const CodePage page(c.page);
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(page.toUtf16(byte), c.unicode) << c.page << " " << int(c.byte);
        EXPECT_EQ(page.fromUtf16(c.unicode), byte) << c.page << " " << int(c.byte);
        if (!c.decomposed.empty()) {
            EXPECT_EQ(page.fromUtf16(c.decomposed), byte) << c.page << " " << int(c.byte);
            EXPECT_EQ(page.fromUtf16(u"x" + c.decomposed + u"y"), "x" + byte + "y") << c.page;
        }
    }
}

// Other forms of the page's letters, composed or partly so, and characters
// that compose to one (NFC): the letter's byte, where Windows writes "?".
TEST(CodePages, EveryFormOfALetterIsItsByte)
{
    const struct { int page; std::u16string text; std::string bytes; } cases[] = {
        {1252, u"\u212A", "K"},                   // the Kelvin sign
        {1251, u"\u212A", "K"},
        {1252, u"\u212B", "\xC5"},                // the angstrom sign
        {1253, u"\u037E", ";"},                   // the Greek question mark
        {1251, u"\u037E", ";"},
        {1253, u"\u03CA\u0301", "\xC0"},          // "ϊ" and an acute: "ΐ"
        {1253, u"\u03B9\u0344", "\xC0"},          // "ι" and a diaeresis with acute
        {1253, u"x\u03CB\u0301y", "x\xE0y"},      // "ΰ"
        {1252, u"e\u0341", "\xE9"},                // the acute tone mark
        {1250, u"\u0041\u0340", "A?"},             // "À" is none of 1250's letters...
        {1250, u"\u0041\u0341", "\xC1"},           // ..."Á" is
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePage(c.page).fromUtf16(c.text), c.bytes) << c.page << " " << testing::PrintToString(c.bytes);
}

// What a page cannot hold is written as Windows writes it: its best fit,
// else "?"; never a byte the page leaves undefined.
TEST(CodePages, WhatAPageCannotHoldIsWrittenAsWindowsWritesIt)
{
    const struct { int page; std::u16string text; std::string bytes; } cases[] = {
        {1252, u"\u221E", "8"},                              // ∞
        {1252, u"\u0141\u00F3d\u017A", "L\xF3" "dz"},        // Łódź
        {1252, u"a\u0100b", "aAb"},                          // Ā
        {1252, u"\uFF21", "A"},                              // a fullwidth A
        {1251, u"caf\u00E9", "cafe"},
        {1257, u"\u0100\u0141", "\xC2\xD9"},                  // letters 1257 holds
        // No best fit: "?"
        {1253, u"\u00D2\u00AA\u00FF", "O?y"},                 // not 0xD2, 0xAA, 0xFF
        {1257, u"\u00A1\u00A5", "??"},                        // not 0xA1, 0xA5
        {1252, u"\u0080", "?"},                              // a C1 character that cp1252 uses for the euro
        {1252, u"x\U0001F3B5y", "x?y"},                      // one character, one "?"
        {1252, u"\xD800z", "?z"},                            // a lone surrogate
        {1252, u"\u041A\u0438\u043D\u043E", "????"},
        {1253, u"\u0416", "?"},
        {1252, u"\u4E2D", "?"},
        {1252, u"n\u0306", "n?"},                            // a mark the page has no letter for
        {1251, u"\u041A\u0438\u043D\u043E", "\xCA\xE8\xED\xEE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePage(c.page).fromUtf16(c.text), c.bytes) << c.page << " " << testing::PrintToString(c.bytes);
}

TEST(CodePages, TheOneWindowsGivesALanguage)
{
    const struct { const char* locale; int page; } cases[] = {
        {"fr_FR.UTF-8", 1252}, {"de_DE", 1252}, {"en_US.UTF-8", 1252}, {"es_ES@euro", 1252}, {"it", 1252},
        {"nl_NL", 1252}, {"pt_BR.UTF-8", 1252}, {"sv_SE", 1252}, {"da_DK", 1252}, {"fi_FI", 1252},
        {"no_NO", 1252}, {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250}, {"sk_SK", 1250}, {"hu_HU", 1250},
        {"sl_SI", 1250}, {"hr_HR", 1250}, {"ro_RO", 1250}, {"sq_AL", 1250}, {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251}, {"be_BY", 1251}, {"bg_BG", 1251}, {"sr_RS", 1251}, {"sr_RS@latin", 1250},
        {"mk_MK", 1251}, {"el_GR.UTF-8", 1253}, {"tr_TR", 1254}, {"az_AZ", 1254}, {"et_EE", 1257},
        {"lv_LV", 1257}, {"lt_LT.UTF-8", 1257}, {"ja_JP.UTF-8", 1252}, {"zh_CN.GB18030", 1252},
        {"he_IL", 1252}, {"C", 1252}, {"C.UTF-8", 1252}, {"POSIX", 1252}, {"", 1252}, {"RU_ru", 1251},
        // Languages written in Cyrillic, and Turkmen, Uzbek
        {"ky_KG", 1251}, {"mn_MN.UTF-8", 1251}, {"tt_RU", 1251}, {"tg_TJ", 1251}, {"ba_RU", 1251},
        {"sah_RU", 1251}, {"uz_UZ@cyrillic", 1251}, {"uz_UZ.UTF-8@cyrillic", 1251}, {"uz_UZ", 1254},
        {"uz_UZ.UTF-8", 1254}, {"tk_TM", 1250}, {"sr_ME", 1251}, {"sr_RS.UTF-8@latin", 1250},
        // In a script or a territory that Windows has no page of its own for
        {"tt_RU@iqtelif", 1252}, {"be_BY@latin", 1252}, {"az_IR", 1252},
        // Windows writes them only in Unicode, or in a page the program lacks
        {"kk_KZ", 1252}, {"vi_VN", 1252}, {"hy_AM", 1252}, {"ar_EG", 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codePageForLocale(c.locale), c.page) << c.locale;
}

// Run with the system set to a language (LANG on Linux, which Wine also
// turns into its ANSI code page) and the page it must give.
TEST(SystemCodePage, IsTheOneOfTheSystemsLanguage)
{
    const char* expected = std::getenv("TAGUEUR_EXPECTED_CODE_PAGE");
    if (!expected)
        GTEST_SKIP() << "run by its own test entry, with a language set";
    EXPECT_EQ(systemCodePage(), std::atoi(expected));
}

TEST(Utf8, DecodesValidTextAndReplacesEachBadByte)
{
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
