// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_rules.h"

#include "tag_record.h"
#include "track_number.h"

#include <algorithm>

namespace {

// Decides whether the bytes of a cell fit their field, and brings accepted ones to their normal
// form. cellRefusal checks digits, then width, then value, because valueOfDigits makes sense only
// for digits. normalCellText relies on that check having passed and does none of its own.
constexpr unsigned kHighestByte = 255;

bool allDigits(const std::string& bytes)
{
    // Empty bytes pass, so a numeric cell can be cleared.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Stops counting past the highest: a long run of digits cannot overflow.
unsigned valueOfDigits(const std::string& bytes)
{
    unsigned value = 0;
    for (const char c : bytes) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        // For 3000 the value goes 3, 30, 300 and the loop ends there with 256, enough to be
        // refused.
        if (value > kHighestByte)
            return kHighestByte + 1;
    }
    return value;
}

// The genre and the track are bound by their value.
std::size_t widthOf(CellField field, std::size_t commentWidth)
{
    return field == CellField::Track ? std::string::npos : fieldWidth(static_cast<TagField>(field), commentWidth);
}

} // namespace

std::optional<CellRefusal> cellRefusal(CellField field, const std::string& bytes, std::size_t commentWidth)
{
    const bool numeric = field == CellField::Year || field == CellField::Genre || field == CellField::Track;
    if (numeric && !allDigits(bytes))
        return CellRefusal::NotDigits;
    if (bytes.size() > widthOf(field, commentWidth))
        return CellRefusal::TooLong;
    if ((field == CellField::Genre || field == CellField::Track) && valueOfDigits(bytes) > kHighestByte)
        return CellRefusal::AboveHighest;
    return std::nullopt;
}

std::string normalCellText(CellField field, const std::string& bytes)
{
    if (field == CellField::Track)
        return trackText(static_cast<std::uint8_t>(valueOfDigits(bytes)));
    // An empty genre stays empty; converted, it would become 0, which is a genre.
    if (field == CellField::Genre && !bytes.empty())
        return std::to_string(valueOfDigits(bytes));
    return bytes;
}
