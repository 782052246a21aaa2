// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_text.h"

#include "id3v2_fill.h"

// Composes the text first, then derives both the bytes and the replaced characters from that same
// form.
TypedText typedInPage(const QString& text, const CodePage& page)
{
    TypedText typed;
    typed.composed = text.normalized(QString::NormalizationForm_C).toStdU16String();
    typed.bytes = writtenInPage(typed.composed, page);
    typed.replaced = replacedCharacters(typed.composed, page);
    return typed;
}
