// SPDX-License-Identifier: GPL-3.0-or-later
// Six letters or digits at random, for a file name no other file holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

inline constexpr std::string_view kRandomSuffixSymbols =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kRandomSuffixLength = 6;

inline std::string randomSuffix()
{
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kRandomSuffixSymbols.size() - 1);
    std::string suffix(kRandomSuffixLength, ' ');
    for (char& c : suffix)
        c = kRandomSuffixSymbols[pick(source)];
    return suffix;
}

// Whether text could have come from randomSuffix().
inline bool isRandomSuffix(std::string_view text)
{
    return text.size() == kRandomSuffixLength && std::all_of(text.begin(), text.end(), [](char c) {
               return kRandomSuffixSymbols.find(c) != std::string_view::npos;
           });
}
