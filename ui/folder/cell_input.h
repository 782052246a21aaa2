// SPDX-License-Identifier: GPL-3.0-or-later
// What an edit box of the folder window takes for a tag field: the main
// window's field's limit in bytes and its digits-only rule.
#pragma once

#include "cell_rules.h"

#include <cstddef>

struct CellInput {
    int limit;
    bool digitsOnly;
};

// commentWidth: 28 beside a track, else 30.
CellInput cellInput(CellField field, std::size_t commentWidth);
