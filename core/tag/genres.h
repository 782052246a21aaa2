// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the ID3v1 genres and of their usual extension.
#pragma once

#include <array>
#include <optional>
#include <string_view>

extern const std::array<std::string_view, 148> genreNames;

// The name of genre n, for 0 to 147 only.
std::optional<std::string_view> genreName(long long n);
