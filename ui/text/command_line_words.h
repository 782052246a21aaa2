// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's command line and tagueur-cli's share: the page that
// --code-page names, and the French words for a wrong option.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

// A supported code page's number; nullopt for anything else.
std::optional<int> codePageNumber(std::string_view text);

// The arguments as the system gave them, shown with "�" for a byte that is
// no character.
QString unknownOptionText(std::string_view argument);
QString missingValueText(std::string_view option);
QString unsupportedCodePageText(std::string_view value);
