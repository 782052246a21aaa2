// SPDX-License-Identifier: GPL-3.0-or-later
// Text to whole number, as the genre field is read when a tag is written.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A text that is no whole number; the window says so, quoting it.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string text) : std::runtime_error("not a whole number"), text_(std::move(text)) {}
    // In the code page in force, as the field held it.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Leading spaces, an optional sign, then decimal digits or hexadecimal ones
// after "$", "x", "X", "0x" or "0X", and nothing after them. The value must
// fit a signed 32-bit integer. Throws ConvertError naming the text.
std::int32_t parseInteger(const std::string& text);
