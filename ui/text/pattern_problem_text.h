// SPDX-License-Identifier: GPL-3.0-or-later
// What is said under a pattern's field of what keeps it from being used.
#pragma once

#include "file_name_pattern.h"

#include <QString>

#include <string_view>

// pattern: the text the problem was found in, UTF-8.
QString patternProblemText(const PatternProblem& problem, std::string_view pattern);
