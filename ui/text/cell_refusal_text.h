// SPDX-License-Identifier: GPL-3.0-or-later
// Why a cell of the folder's table, or a value given to tagueur-cli, was
// refused, in a few French words.
#pragma once

#include "cell_rules.h"

#include <QString>

QString cellRefusalText(CellRefusal refusal, CellField field);
