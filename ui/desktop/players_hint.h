// SPDX-License-Identifier: GPL-3.0-or-later
// What players show in place of a field, said in plain text: a tooltip
// would read tags in a frame's text as rich text.
#pragma once

#include "id3v2_players_texts.h"

#include <QString>

QString playersHint(const PlayersText& players);
// As a tooltip takes it: plain text that could read as rich text is made
// rich text that shows it as it is.
QString plainTooltip(const QString& hint);
