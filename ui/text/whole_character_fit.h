// SPDX-License-Identifier: GPL-3.0-or-later
// What a tag field takes of an inserted text: its first line, composed, and
// the start of it, in whole characters as the user sees them, that fits the
// field's limit in bytes of the code page in force.
#pragma once

#include "code_page.h"
#include "id3v2_fill.h"

#include <QString>

struct WholeCharacterFit {
    QString line; // the composed first line
    QString kept;
};

// The fit of inserted between before and after, which stay as they are.
WholeCharacterFit fitWholeCharacters(const QString& before, const QString& inserted, const QString& after,
                                     int limitInBytes, const CodePage& page);
// The same for a text put into an empty field as a paste.
TextFitter pasteFitter(const CodePage& page);
