// SPDX-License-Identifier: GPL-3.0-or-later
// A pattern of file names such as "%n - %a - %t": the codes %t title,
// %a artist, %b album, %y year, %n track, %c comment, %g genre, and %% for a
// percent sign; any other text is literal. The extension is no part of it.
#pragma once

#include "cell_rules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class PatternError {
    NoCode,          // nothing to fill from a name, and one name for every file
    UnknownCode,     // a percent sign before anything but the codes and %
    LonePercent,     // a percent sign that ends the pattern
    CodesSideBySide, // two codes with no text between: no name tells where one ends (names to tags only)
    RepeatedCode,    // the same code twice: which value wins? (names to tags only)
};

struct PatternProblem {
    PatternError error;
    // The byte of the pattern where it is, for the window to point at.
    std::size_t position;
    bool operator==(const PatternProblem&) const = default;
};

// A code, or literal text (a %% already made one percent sign).
struct PatternPart {
    std::optional<CellField> code;
    std::string literal;
    bool operator==(const PatternPart&) const = default;
};

class FileNamePattern {
public:
    // NoCode, UnknownCode or LonePercent; the first problem met.
    static std::variant<FileNamePattern, PatternProblem> parse(std::string_view text);

    // Literal texts side by side are one part.
    const std::vector<PatternPart>& parts() const { return parts_; }
    // What keeps the pattern from reading names: codes side by side or a
    // repeated code; nullopt when it can.
    std::optional<PatternProblem> matchingProblem() const;

private:
    std::vector<PatternPart> parts_;
    // Where each part starts in the pattern's text.
    std::vector<std::size_t> positions_;
};
