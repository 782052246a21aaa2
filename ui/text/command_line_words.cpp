// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line_words.h"

#include "code_page.h"
#include "qt_text.h"

#include <QStringList>

#include <charconv>
#include <string>

namespace {

QString shown(std::string_view argument) { return fromNativePath(std::string(argument)); }

} // namespace

std::optional<int> codePageNumber(std::string_view text)
{
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (error != std::errc() || end != text.data() + text.size() || !isSupportedCodePage(page))
        return std::nullopt;
    return page;
}

QString unknownOptionText(std::string_view argument)
{
    return QStringLiteral("Option inconnue : %1 (après « -- », un argument est un fichier)").arg(shown(argument));
}

QString missingValueText(std::string_view option)
{
    return QStringLiteral("L'option %1 demande une valeur.").arg(shown(option));
}

QString unsupportedCodePageText(std::string_view value)
{
    QStringList supported;
    for (const int page : kSupportedCodePages)
        supported << QString::number(page);
    return QStringLiteral("Page de code non prise en charge : %1 (pages possibles : %2)")
        .arg(shown(value), supported.join(QStringLiteral(", ")));
}
