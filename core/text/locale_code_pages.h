// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows code page of each language whose page is not 1252, by glibc's
// locale names: a language ("ru"), and where its page differs, a language in a
// territory ("az_IR") or script ("sr@latin", "uz@cyrillic"). Written by
// scripts/make-locale-code-pages from Windows' own answers.
#pragma once

#include <span>
#include <string_view>

struct LocaleCodePage {
    std::string_view locale;
    int page;
};

std::span<const LocaleCodePage> localeCodePages();
