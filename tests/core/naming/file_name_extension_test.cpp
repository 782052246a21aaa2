// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_extension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExtensionCase {
    const char* name;
    const char* stem;
    const char* extension;
};

class FileNameExtensionTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(FileNameExtensionTest, TheLastDotStartsTheExtension)
{
    const SplitFileName split = splitExtension(GetParam().name);
    EXPECT_EQ(split.stem, GetParam().stem);
    EXPECT_EQ(split.extension, GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameExtensionTest,
                         testing::Values(ExtensionCase{"03 - A - T.mp3", "03 - A - T", ".mp3"},
                                         // Dots inside the name stay in it.
                                         ExtensionCase{"A. B. - T.MP3", "A. B. - T", ".MP3"},
                                         ExtensionCase{"sans extension", "sans extension", ""},
                                         // A dot that starts the name is a hidden file's, not an extension.
                                         ExtensionCase{".mp3", ".mp3", ""},
                                         ExtensionCase{"fin.", "fin", "."}, ExtensionCase{"", "", ""}));

} // namespace
