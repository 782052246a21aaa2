// SPDX-License-Identifier: GPL-3.0-or-later
#include "fill_note_text.h"

#include <QStringList>

namespace {

QString qtText(const std::u16string& text) { return QString::fromStdU16String(text); }

QString refusedText(Id3v2Text text, const QString& refused)
{
    switch (text) {
    case Id3v2Text::Genre:
        return QStringLiteral("Genre « %1 » absent de la liste des genres : genre laissé vide").arg(refused);
    case Id3v2Text::Year:
        return QStringLiteral("Année « %1 » sans ses quatre chiffres : année laissée vide").arg(refused);
    case Id3v2Text::Track:
        return QStringLiteral("Piste « %1 » qui n'est pas un numéro de 1 à 255 : piste laissée vide").arg(refused);
    default:
        return QStringLiteral("« %1 » non repris").arg(refused);
    }
}

} // namespace

QString fillNoteText(const FillNote& note, Id3v2Text text, const CodePage& page)
{
    QStringList lines;
    if (note.readInCodePage)
        lines << QStringLiteral("Texte marqué ISO-8859-1 lu dans la page de code %1, comme l'écrivaient les anciens logiciels")
                     .arg(page.number());
    if (note.linesDropped)
        lines << QStringLiteral("Première ligne seulement");
    if (note.cutTo != 0)
        lines << QStringLiteral("Texte raccourci à %1 octets").arg(note.cutTo);
    if (!note.replaced.empty()) {
        QStringList pairs;
        for (const auto& [character, written] : note.replaced)
            pairs << QStringLiteral("%1 → %2").arg(qtText(character), qtText(written));
        lines << QStringLiteral("Caractères remplacés : %1").arg(pairs.join(QStringLiteral(", ")));
    }
    if (note.refused)
        lines << refusedText(text, qtText(*note.refused));
    return lines.join(u'\n');
}
