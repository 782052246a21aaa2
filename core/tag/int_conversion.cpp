// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_conversion.h"

#include <cstddef>
#include <optional>

namespace {

std::optional<int> digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    if (v < 0 || v >= base)
        return std::nullopt;
    return v;
}

// Length of the hexadecimal prefix at pos, 0 when there is none.
std::size_t hexPrefixLength(const std::string& s, std::size_t pos)
{
    if (pos < s.size() && (s[pos] == '$' || s[pos] == 'x' || s[pos] == 'X'))
        return 1;
    if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X'))
        return 2;
    return 0;
}

std::optional<std::int32_t> Convert(const std::string& s)
{
    std::size_t pos = s.find_first_not_of(' ');
    if (pos == std::string::npos)
        return std::nullopt;
    const bool negative = s[pos] == '-';
    if (s[pos] == '-' || s[pos] == '+')
        ++pos;
    const std::size_t prefix = hexPrefixLength(s, pos);
    const int base = prefix ? 16 : 10;
    pos += prefix;
    if (pos == s.size())
        return std::nullopt;

    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t value = 0;
    for (; pos < s.size(); ++pos) {
        const auto digit = digitValue(s[pos], base);
        if (!digit)
            return std::nullopt;
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::int32_t parseInteger(const std::string& text)
{
    if (const auto value = Convert(text))
        return *value;
    throw ConvertError(text);
}
