// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions and the language table against Windows' own answers: run
// in the Windows build, under Wine.
#include "code_page.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

class WindowsCodePage : public ::testing::TestWithParam<int> {
protected:
    const CodePage page_{GetParam()};

    wchar_t windowsRead(char byte) const
    {
        wchar_t c = 0;
        EXPECT_EQ(MultiByteToWideChar(static_cast<UINT>(GetParam()), 0, &byte, 1, &c, 1), 1);
        return c;
    }
};

TEST_P(WindowsCodePage, ReadsEveryByteAsWindowsDoes)
{
    for (int b = 0; b < 0x100; ++b) {
        const char byte = static_cast<char>(b);
        EXPECT_EQ(page_.toUtf16(std::string(1, byte)), std::u16string(1, static_cast<char16_t>(windowsRead(byte))))
            << std::hex << b;
    }
}

// Every character of the Basic Multilingual Plane is written as Windows
// writes it, best fit included, but where Windows writes "?" for a character
// that composes (NFC) to one the page holds: that one's byte.
TEST_P(WindowsCodePage, WritesEveryCharacterAsWindowsDoesOrAsItsComposedForm)
{
    const auto page = static_cast<UINT>(GetParam());
    for (int code = 0; code < 0x10000; ++code) {
        if (code >= 0xD800 && code < 0xE000)
            continue;
        const auto c = static_cast<wchar_t>(code);
        char windows = 0;
        ASSERT_EQ(WideCharToMultiByte(page, 0, &c, 1, &windows, 1, nullptr, nullptr), 1);
        const std::string ours = page_.fromUtf16(std::u16string(1, static_cast<char16_t>(c)));
        ASSERT_EQ(ours.size(), 1u) << std::hex << code;
        if (ours[0] == windows)
            continue;
        EXPECT_EQ(windows, '?') << std::hex << code << " written as " << int(static_cast<unsigned char>(ours[0]));
        wchar_t composed[8] = {};
        const int length = NormalizeString(NormalizationC, &c, 1, composed, 8);
        EXPECT_TRUE(length == 1 && composed[0] != c && composed[0] == windowsRead(ours[0]))
            << std::hex << code << " written as " << int(static_cast<unsigned char>(ours[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(EverySupportedPage, WindowsCodePage, ::testing::ValuesIn(kSupportedCodePages));

// A dozen locales of different pages: the page of the glibc name is the one
// Windows gives the same locale, or 1252 when it gives a page the program
// does not support. By name, not by the system's language, which Wine takes
// from LANG and answers en-US for many a locale.
TEST(WindowsLocales, EachHasThePageWindowsGivesIt)
{
    const struct { const char* glibc; const wchar_t* windows; } cases[] = {
        {"fr_FR", L"fr-FR"},           {"pl_PL", L"pl-PL"},           {"ru_RU", L"ru-RU"},
        {"el_GR", L"el-GR"},           {"tr_TR", L"tr-TR"},           {"lt_LT", L"lt-LT"},
        {"sr_RS", L"sr-Cyrl-RS"},      {"sr_RS@latin", L"sr-Latn-RS"}, {"az_AZ", L"az-Latn-AZ"},
        {"uz_UZ", L"uz-Latn-UZ"},      {"uz_UZ@cyrillic", L"uz-Cyrl-UZ"}, {"ky_KG", L"ky-KG"},
        {"mn_MN", L"mn-MN"},           {"tg_TJ", L"tg-Cyrl-TJ"},      {"tk_TM", L"tk-TM"},
        {"vi_VN", L"vi-VN"},           {"hi_IN", L"hi-IN"},
    };
    for (const auto& c : cases) {
        wchar_t answer[8] = {};
        ASSERT_GT(GetLocaleInfoEx(c.windows, LOCALE_IDEFAULTANSICODEPAGE, answer, 8), 0) << c.glibc;
        const int windows = std::stoi(std::wstring(answer));
        EXPECT_EQ(codePageForLocale(c.glibc), isSupportedCodePage(windows) ? windows : 1252) << c.glibc;
    }
}

} // namespace
