// SPDX-License-Identifier: GPL-3.0-or-later
// What the mark beside a field filled from the ID3v2 tag tells the user.
#pragma once

#include "code_page.h"
#include "id3v2_fill.h"

#include <QString>

// What the field lost, how its text was read, or why it was left as it
// was, one line each; empty for a field taken whole.
QString fillNoteText(const FillNote& note, Id3v2Text text, const CodePage& page);
