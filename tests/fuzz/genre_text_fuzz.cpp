// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a genre: a whole number or the conversion error, never a
// fault; on plain decimal text it agrees with a reference conversion.
#include "int_conversion.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Spaces, an optional sign and decimal digits only.
bool isPlainDecimal(const std::string& s)
{
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// The value when it fits 32 bits, by long arithmetic on the digits.
bool reference(const std::string& s, std::int32_t& value)
{
    std::size_t i = s.find_first_not_of(' ');
    const bool negative = s[i] == '-';
    if (s[i] == '+' || s[i] == '-')
        ++i;
    i = std::min(s.find_first_not_of('0', i), s.size());
    if (s.size() - i > 10)
        return false;
    long long v = s.size() == i ? 0 : std::stoll(s.substr(i));
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool converted = false;
    std::int32_t value = 0;
    try {
        value = parseInteger(text);
        converted = true;
    } catch (const ConvertError& e) {
        if (e.text() != text)
            std::abort();
    }
    if (isPlainDecimal(text)) {
        std::int32_t expected = 0;
        const bool fits = reference(text, expected);
        if (fits != converted || (fits && value != expected))
            std::abort();
    }
    return 0;
}
