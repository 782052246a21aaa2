// SPDX-License-Identifier: GPL-3.0-or-later
// A text the user gives for a field as the field holds it: composed (NFC),
// then in the code page as the fill writes it, with the characters that the
// page gave back as others.
#pragma once

#include "code_page.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

struct TypedText {
    std::u16string composed;
    std::string bytes; // in the page
    // Each character the page cannot hold, once, with what it writes instead.
    std::vector<std::pair<std::u16string, std::u16string>> replaced;
};

TypedText typedInPage(const QString& text, const CodePage& page);
