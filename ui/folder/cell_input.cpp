// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_input.h"

#include "window_design.h"

CellInput cellInput(CellField field, std::size_t commentWidth)
{
    if (field == CellField::Track)
        return {design::trackField().limit, true};
    if (field == CellField::Comment)
        return {static_cast<int>(commentWidth), false};
    for (const design::Field& d : design::fields())
        if (d.field == static_cast<TagField>(field))
            return {d.limit, d.digitsOnly};
    return {0, false};
}
