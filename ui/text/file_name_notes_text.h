// SPDX-License-Identifier: GPL-3.0-or-later
// What a pattern did to a file's name, in French: the rule that chose where
// an ambiguous name splits, and what a built name lost on the way.
#pragma once

#include "file_name_building.h"

#include <QString>
#include <QStringList>

QString ambiguousNameText();
// One line for each thing the builder replaced or cut; none when nothing.
QStringList builtNameNotes(const BuiltFileName& built);
