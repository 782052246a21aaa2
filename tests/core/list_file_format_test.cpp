// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_format.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(ListFileFormat, ReadsEveryKindOfLineEnd)
{
    const std::string big(5000, 'x');
    const struct { std::string bytes; Entries entries; } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},            // LF then CR: two line ends
        {"a\r\nb", {"a", "b"}},                // no end on the last line
        {"\r\n\r\n", {"", ""}},                // empty lines are entries
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"ab\0cd\r\nef"s, {"ab"}},             // everything from NUL on is gone
        {"\0a"s, {}},
        {" a \t\r\n", {" a \t"}},              // no trimming
        {"\x80\xE9\xFF\r\n", {"\x80\xE9\xFF"}},
        {big + "\r\n" + big, {big, big}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseListFile(c.bytes), c.entries) << '"' << c.bytes.substr(0, 20) << '"';
}

TEST(ListFileFormat, WritesCrLfAfterEveryEntry)
{
    EXPECT_EQ(formatListFile({}), "");
    EXPECT_EQ(formatListFile({""}), "\r\n");
    EXPECT_EQ(formatListFile({"A", "b", "c"}), "A\r\nb\r\nc\r\n");
}

TEST(ListFileFormat, WhatIsWrittenReadsBackTheSame)
{
    const Entries entries = {"", " ", "\xE9t\xE9", std::string(5000, 'z'), "x"};
    EXPECT_EQ(parseListFile(formatListFile(entries)), entries);
}

} // namespace
