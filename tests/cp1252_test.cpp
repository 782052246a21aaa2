#include "cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteGoesThereAndBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = FromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);
}

TEST(Cp1252, KnownCharacters)
{
    const struct { unsigned char byte; char16_t unicode; } cases[] = {
        {0x41, u'A'}, {0xE9, u'\u00E9'}, {0x80, u'\u20AC'}, {0x9C, u'\u0153'}, {0x9F, u'\u0178'},
        {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
        {0xA0, u'\u00A0'}, {0xFF, u'\u00FF'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromCp1252(std::string(1, static_cast<char>(c.byte))), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(ToCp1252(QString(QChar(c.unicode))), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(ToCp1252(QStringLiteral("a\u0100b")), "a?b");
    EXPECT_EQ(ToCp1252(QStringLiteral("\u0080")), "?");     // a C1 character that cp1252 uses for €
    EXPECT_EQ(ToCp1252(QString::fromUtf8("x\U0001F3B5y")), "x?y"); // one character, one "?"
}

} // namespace
