// SPDX-License-Identifier: GPL-3.0-or-later
// Six letters or digits at random, for a file name no other file holds.
#pragma once

#include <random>
#include <string>

inline std::string randomSuffix()
{
    static constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kSymbols - 2);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = kSymbols[pick(source)];
    return suffix;
}
