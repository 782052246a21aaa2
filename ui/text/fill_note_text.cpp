// SPDX-License-Identifier: GPL-3.0-or-later
#include "fill_note_text.h"

#include <QStringList>

namespace {

// Says in French what happened to one field while it was filled from the ID3v2 tag. fillNoteText
// goes through the parts of a FillNote in a fixed order and adds a line for each one that is set,
// so several can stack up. The helpers give the wording: wordsOf the field's name with its
// agreement, whyUnreadable the reason, refusedText the rejected value, visibleText a character
// that may have no shape.
QString qtText(const std::u16string& text) { return QString::fromStdU16String(text); }

// A control or private-use character shows nothing: its code is named instead.
QString visibleText(const std::u16string& text)
{
    // Only a text of one UTF-16 unit is tested; a longer one is shown as it is. The ranges are the
    // controls below 0x20, 0x7F to 0x9F, and the private use area 0xE000 to 0xF8FF: 0x92 becomes
    // "U+0092", while 0xA0 stays itself.
    if (text.size() == 1 && (text[0] < 0x20 || (text[0] >= 0x7F && text[0] < 0xA0) || (text[0] >= 0xE000 && text[0] < 0xF900)))
        return QStringLiteral("U+%1").arg(static_cast<unsigned>(text[0]), 4, 16, QLatin1Char('0')).toUpper();
    return qtText(text);
}

// The field, and what is said of it left as it was.
struct FieldWords {
    const char* name;
    const char* left;
};

// Name and participle are kept together because French makes them agree: "L'année" and "La piste"
// take "laissée telle quelle", the others "laissé tel quel".
FieldWords wordsOf(Id3v2Text text)
{
    switch (text) {
    case Id3v2Text::Title:
        return {"Le titre", "laissé tel quel"};
    case Id3v2Text::Artist:
        return {"L'artiste", "laissé tel quel"};
    case Id3v2Text::Album:
        return {"L'album", "laissé tel quel"};
    case Id3v2Text::Year:
        return {"L'année", "laissée telle quelle"};
    case Id3v2Text::Comment:
        return {"Le commentaire", "laissé tel quel"};
    case Id3v2Text::Genre:
        return {"Le genre", "laissé tel quel"};
    case Id3v2Text::Track:
        return {"La piste", "laissée telle quelle"};
    }
    return {"", ""};
}

QString whyUnreadable(Id3v2Unreadable why)
{
    switch (why) {
    case Id3v2Unreadable::CutShort:
        return QStringLiteral("cadre incomplet, coupé par la fin du tag");
    case Id3v2Unreadable::TooLarge:
        return QStringLiteral("cadre de plus de 1 Mo");
    case Id3v2Unreadable::Encrypted:
        return QStringLiteral("cadre chiffré");
    case Id3v2Unreadable::Damaged:
        return QStringLiteral("cadre compressé abîmé");
    case Id3v2Unreadable::UnknownEncoding:
        return QStringLiteral("codage de texte inconnu");
    case Id3v2Unreadable::Utf16WithoutByteOrderMark:
        return QStringLiteral("UTF-16 sans marque d'ordre des octets (BOM)");
    case Id3v2Unreadable::BadUtf16:
        return QStringLiteral("UTF-16 invalide");
    case Id3v2Unreadable::BadUtf8:
        return QStringLiteral("UTF-8 invalide");
    // Gives no reason: unreadableText answers this case with a sentence of its own before it asks
    // for one.
    case Id3v2Unreadable::RestOfTag:
        break;
    }
    return {};
}

// Two sentences are possible: one for a frame that was found but cannot be read, and one for a tag
// whose remainder cannot be read, where the name falls mid-sentence and so goes to lower case.
QString unreadableText(Id3v2Text text, Id3v2Unreadable why)
{
    const FieldWords words = wordsOf(text);
    // The tag may hold the frame past the bytes that cannot be read.
    if (why == Id3v2Unreadable::RestOfTag)
        return QStringLiteral("La suite du tag ID3v2, où %1 peut se trouver, ne se lit pas : %2")
            .arg(QString::fromUtf8(words.name).toLower(), QString::fromUtf8(words.left));
    // Year with CutShort gives "L'année du tag ID3v2 ne se lit pas (cadre incomplet, coupé par la
    // fin du tag) : laissée telle quelle".
    return QStringLiteral("%1 du tag ID3v2 ne se lit pas (%2) : %3")
        .arg(QString::fromUtf8(words.name), whyUnreadable(why), QString::fromUtf8(words.left));
}

// Genre, year and track each name the rule that the value broke; any other field gets a general
// wording.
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
    if (note.unreadable)
        lines << unreadableText(text, *note.unreadable);
    if (note.readInCodePage)
        lines << QStringLiteral("Texte marqué ISO-8859-1 lu dans la page de code %1, comme l'écrivaient les anciens logiciels")
                     .arg(page.number());
    if (note.linesDropped)
        lines << QStringLiteral("Première ligne seulement");
    // Zero means that nothing was cut.
    if (note.cutTo != 0)
        lines << QStringLiteral("Texte raccourci à %1 octets").arg(note.cutTo);
    if (!note.replaced.empty()) {
        QStringList pairs;
        // Both sides go through visibleText, since the character written may be as invisible as
        // the one it replaces.
        for (const auto& [character, written] : note.replaced)
            pairs << QStringLiteral("%1 → %2").arg(visibleText(character), visibleText(written));
        lines << QStringLiteral("Caractères remplacés : %1").arg(pairs.join(QStringLiteral(", ")));
    }
    if (note.refused)
        lines << refusedText(text, qtText(*note.refused));
    // With no line added, the join gives an empty string, which is how a field taken whole is told
    // apart.
    return lines.join(u'\n');
}
