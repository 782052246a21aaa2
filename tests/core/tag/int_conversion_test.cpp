// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(parseInteger, AcceptsDecimalAndHexadecimalForms)
{
    const struct { const char* text; std::int32_t value; } cases[] = {
        {"0", 0}, {"12", 12}, {"007", 7}, {"  7", 7}, {"+5", 5}, {"-1", -1},
        {"$FF", 255}, {"$ff", 255}, {"x1A", 26}, {"X1a", 26}, {"0x10", 16}, {"0X10", 16},
        {"-$10", -16}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.value) << c.text;
}

TEST(parseInteger, RefusesWithTheTextInTheMessage)
{
    for (const char* text : {"", " ", "1a", "a1", "7 ", "1 2", "+", "-", "$", "0x", "x", "12.0",
                             "2147483648", "-2147483649", "$100000000", "\t7", "0b1", "\xE9"}) {
        try {
            parseInteger(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.text(), text);
        }
    }
}

} // namespace
