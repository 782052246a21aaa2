// SPDX-License-Identifier: GPL-3.0-or-later
// Why a cell of the folder's table did not take a value, in a few French
// words for the status line.
#pragma once

#include "cell_rules.h"

#include <QString>

QString cellRefusalText(CellRefusal refusal, CellField field);
