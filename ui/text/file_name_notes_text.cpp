// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_notes_text.h"

QString ambiguousNameText()
{
    return QStringLiteral("Ce nom se découpe de plusieurs façons : chaque code a pris le texte le plus court qui "
                          "laisse la suite correspondre, le dernier ce qui restait");
}

namespace {

// « / », « ? »; a control character by its number, which shows nothing.
QString charactersText(const std::string& characters)
{
    QStringList shown;
    for (const char character : characters) {
        // Read as unsigned: where char is signed, a byte from 0x80 up would be negative and pass
        // for a control character. 0x1F gives "U+001F".
        const auto code = static_cast<unsigned char>(character);
        shown << (code < 0x20 ? QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper()
                              : QStringLiteral("« %1 »").arg(QLatin1Char(character)));
    }
    return shown.join(QStringLiteral(", "));
}

} // namespace

QStringList builtNameNotes(const BuiltFileName& built)
{
    QStringList lines;
    if (built.empty)
        lines << QStringLiteral("Nom vide : « _ » à sa place");
    else if (built.reservedName)
        lines << QStringLiteral("Nom réservé par Windows (CON, NUL, COM1…) : « _ » ajouté");
    // For an empty or reserved name, one entry of the list stands for the "_" already told above,
    // so it is not counted as a replaced character: a reserved name with one entry gives 0 and no
    // line. This relies on the list holding that entry, since the count is unsigned.
    const std::size_t replaced = built.replaced.size() - (built.empty || built.reservedName ? 1 : 0);
    if (replaced > 0 && !built.empty) {
        QString line = replaced == 1
                           ? QStringLiteral("1 caractère qu'un nom de fichier ne peut pas contenir remplacé par « _ »")
                           : QStringLiteral("%1 caractères qu'un nom de fichier ne peut pas contenir remplacés par "
                                            "« _ »")
                                 .arg(replaced);
        if (!built.refusedCharacters.empty())
            line += QStringLiteral(" : %1").arg(charactersText(built.refusedCharacters));
        lines << line;
    }
    // The amount cut only decides whether the line appears; the text gives the limit, in the unit
    // that the system counts names in.
    if (built.cutBytes > 0)
        lines << (kSystemNameUnits == NameUnits::Utf8Bytes
                      ? QStringLiteral("Nom raccourci à %1 octets").arg(kLongestFileName)
                      : QStringLiteral("Nom raccourci à %1 caractères").arg(kLongestFileName));
    return lines;
}
