// SPDX-License-Identifier: GPL-3.0-or-later
// A row's values for its new name: the table's values as shown, read in the
// code page, and the name they give.
#include "file_name_building.h"
#include "file_name_values.h"

#include <gtest/gtest.h>

namespace {

struct PageCase {
    const char* name;
    int page;
    std::string titleBytes;  // in the page
    std::string artistBytes; // typed over the read one, not yet written
    std::string fileName;    // UTF-8
};

class NameValues : public ::testing::TestWithParam<PageCase> {};

TEST_P(NameValues, AreTheShownTextsReadInThePage)
{
    const PageCase& c = GetParam();
    FolderRow row;
    row.path = "/music/01.mp3";
    row.content.texts = {{c.titleBytes, "Read", "Album", "1999", "", "17"}};
    row.content.track = 3;
    row.endsWithTag = true;
    FolderEdits edits{CodePage(c.page)};
    const std::size_t index = edits.addRow(row);
    ASSERT_EQ(edits.set(index, CellField::Artist, c.artistBytes), std::nullopt);

    const FileNameValues values = fileNameValues(edits, index);
    const auto pattern = std::get<FileNamePattern>(FileNamePattern::parse("%n - %a - %t (%y)"));
    EXPECT_EQ(buildFileName(pattern, values, ".mp3").name, c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NameValues,
    ::testing::Values(PageCase{"WesternEurope", 1252, "\xc9t\xe9", "Bj\xf6rk", "03 - Björk - Été (1999).mp3"},
                      PageCase{"Cyrillic", 1251, "\xcf\xe5\xf1\xed\xff", "\xc0\xeb\xe8\xf1\xe0",
                               "03 - Алиса - Песня (1999).mp3"},
                      PageCase{"Greek", 1253, "\xe1\xe2\xe3", "\xc1\xeb\xfe\xe1", "03 - Αλώα - αβγ (1999).mp3"},
                      PageCase{"CentralEurope", 1250, "\xb3\xf3\xbf\xea", "\x8a\x9e", "03 - Šž - łóżę (1999).mp3"},
                      // The page's own quote is no quote of a name: only ASCII's is refused.
                      PageCase{"QuotesOfThePage", 1252, "\x93Hi\x94", "A\"B", "03 - A_B - “Hi” (1999).mp3"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
