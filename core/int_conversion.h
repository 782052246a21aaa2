// SPDX-License-Identifier: GPL-3.0-or-later
// Text to whole number, as the genre field is read when a tag is written.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leading spaces, an optional sign, then decimal digits or hexadecimal ones
// after "$", "x", "X", "0x" or "0X", and nothing after them. The value must
// fit a signed 32-bit integer. Throws ConvertError naming the text.
std::int32_t parseInteger(const std::string& text);
