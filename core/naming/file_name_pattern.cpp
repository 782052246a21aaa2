// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_pattern.h"

#include <array>

namespace {

std::optional<CellField> codeFor(char letter)
{
    switch (letter) {
    case 't': return CellField::Title;
    case 'a': return CellField::Artist;
    case 'b': return CellField::Album;
    case 'y': return CellField::Year;
    case 'n': return CellField::Track;
    case 'c': return CellField::Comment;
    case 'g': return CellField::Genre;
    default: return std::nullopt;
    }
}

} // namespace

std::variant<FileNamePattern, PatternProblem> FileNamePattern::parse(std::string_view text)
{
    FileNamePattern pattern;
    bool anyCode = false;
    auto addLiteral = [&](std::string_view literal, std::size_t at) {
        if (pattern.parts_.empty() || pattern.parts_.back().code) {
            pattern.parts_.push_back(PatternPart{std::nullopt, {}});
            pattern.positions_.push_back(at);
        }
        pattern.parts_.back().literal += literal;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            addLiteral(text.substr(i, 1), i);
            continue;
        }
        if (i + 1 == text.size())
            return PatternProblem{PatternError::LonePercent, i};
        const char letter = text[i + 1];
        if (letter == '%') {
            addLiteral("%", i);
        } else if (auto code = codeFor(letter)) {
            pattern.parts_.push_back(PatternPart{code, {}});
            pattern.positions_.push_back(i);
            anyCode = true;
        } else {
            return PatternProblem{PatternError::UnknownCode, i};
        }
        ++i;
    }
    if (!anyCode)
        return PatternProblem{PatternError::NoCode, 0};
    return pattern;
}

std::optional<PatternProblem> FileNamePattern::matchingProblem() const
{
    std::array<bool, kId3v2TextCount> seen{};
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i].code)
            continue;
        if (i > 0 && parts_[i - 1].code)
            return PatternProblem{PatternError::CodesSideBySide, positions_[i]};
        bool& was = seen[static_cast<std::size_t>(*parts_[i].code)];
        if (was)
            return PatternProblem{PatternError::RepeatedCode, positions_[i]};
        was = true;
    }
    return std::nullopt;
}
