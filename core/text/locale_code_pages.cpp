// SPDX-License-Identifier: GPL-3.0-or-later
// Written by scripts/make-locale-code-pages from what Windows (under Wine)
// answers for glibc's locales; run the script again rather than edit it.
#include "locale_code_pages.h"

namespace {

constexpr LocaleCodePage kLocaleCodePages[] = {
    {"az", 1254},
    {"az_IR", 1252},
    {"ba", 1251},
    {"be", 1251},
    {"be@latin", 1252},
    {"bg", 1251},
    {"bs", 1250},
    {"cs", 1250},
    {"el", 1253},
    {"et", 1257},
    {"hr", 1250},
    {"hu", 1250},
    {"ky", 1251},
    {"lt", 1257},
    {"lv", 1257},
    {"mk", 1251},
    {"mn", 1251},
    {"pl", 1250},
    {"ro", 1250},
    {"ru", 1251},
    {"sah", 1251},
    {"sk", 1250},
    {"sl", 1250},
    {"sq", 1250},
    {"sr", 1251},
    {"sr@latin", 1250},
    {"tg", 1251},
    {"tk", 1250},
    {"tr", 1254},
    {"tt", 1251},
    {"tt@iqtelif", 1252},
    {"uk", 1251},
    {"uz", 1254},
    {"uz@cyrillic", 1251},
};

} // namespace

std::span<const LocaleCodePage> localeCodePages() { return kLocaleCodePages; }
