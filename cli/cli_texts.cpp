// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_texts.h"

#include "cell_refusal_text.h"
#include "qt_text.h"
#include "tag_fields.h"

namespace cliTexts {

namespace {

// Arguments are held as the system's bytes, so they are decoded before they go into a message. The
// view is copied because fromNativePath is given a std::string.
QString shown(std::string_view argument) { return fromNativePath(std::string(argument)); }

} // namespace

QString usage(const QString& program)
{
    // %1 stands in both lines, and one arg() call replaces every occurrence of a marker, so the
    // program's name is passed once.
    return QStringLiteral("Utilisation : %1 show [--format=text|tsv|json] [OPTIONS] [--] FICHIER…\n"
                          "              %1 set [OPTIONS DE CHAMP] [OPTIONS] [--] FICHIER…\n")
        .arg(program);
}

QString help(const QString& program)
{
    // usage() has filled in its own %1 before the two texts are joined, and no arg() runs on the
    // long literal: %t, %n and %% print exactly as written here. The ranges, code pages and exit
    // codes are plain text tied to no constant, so a change to one of those rules has to be
    // carried over by hand.
    return usage(program) +
           QStringLiteral(
               "\n"
               "Lit et modifie le tag ID3v1 de fichiers MP3, sans fenêtre, sous les règles de Tagueur.\n"
               "\n"
               "Commandes :\n"
               "  show               affiche les champs de chaque fichier et, où il diffère, ce\n"
               "                     que dit son tag ID3v2 (ce que les lecteurs affichent)\n"
               "  set                change les champs donnés de chaque fichier\n"
               "\n"
               "Options de show :\n"
               "  --format=FORMAT    text (par défaut), tsv ou json : un enregistrement par\n"
               "                     fichier, en UTF-8, lu dans la page de code en vigueur\n"
               "\n"
               "Options de champ de set (une valeur vide vide le champ) :\n"
               "  --title=TEXTE  --artist=TEXTE  --album=TEXTE  --comment=TEXTE\n"
               "  --year=AAAA    --track=N (1 à 255)  --genre=NOM|NUMÉRO\n"
               "\n"
               "Autres options de set :\n"
               "  --truncate         coupe une valeur trop longue à ses octets (sinon refusée)\n"
               "  --number           numérote les pistes de 1 à N dans l'ordre des fichiers\n"
               "  --from-id3v2       reprend les champs du tag ID3v2 (les options de champ et\n"
               "                     --tags-from-name l'emportent)\n"
               "  --tags-from-name=MODÈLE\n"
               "                     remplit les champs d'après le nom de chaque fichier (sans\n"
               "                     son extension) : %t titre, %a artiste, %b album, %y année,\n"
               "                     %n piste, %c commentaire, %g genre (un numéro), %% un signe\n"
               "                     % ; le reste du modèle se lit tel quel. Un nom qui se\n"
               "                     découpe de plusieurs façons : chaque code prend le texte le\n"
               "                     plus court qui laisse la suite correspondre, le dernier ce\n"
               "                     qui reste. Les options de champ l'emportent ; un nom qui ne\n"
               "                     correspond pas fait échouer le fichier\n"
               "  --rename=MODÈLE    renomme chaque fichier d'après ses champs une fois changés\n"
               "                     (mêmes codes, %n sur deux chiffres, l'extension gardée) ;\n"
               "                     \\ / : * ? \" < > |, les caractères de contrôle, un point ou\n"
               "                     une espace final deviennent « _ », un nom réservé (CON, NUL,\n"
               "                     COM1…) prend un « _ ». Deux fichiers vers un même nom, ou un\n"
               "                     nom déjà pris, et rien n'est écrit ni renommé\n"
               "  --remove           supprime le tag ID3v1\n"
               "  --also-id3v2       écrit aussi les champs changés dans le tag ID3v2\n"
               "  --dry-run          dit ce qui changerait, et chaque nouveau nom, sans rien\n"
               "                     écrire ni renommer\n"
               "  --keep-date        conserve la date de modification des fichiers\n"
               "\n"
               "Options communes :\n"
               "  --code-page=N      lit et écrit les tags dans la page de code Windows N (1250,\n"
               "                     1251, 1252, 1253, 1254 ou 1257) ; par défaut, celle de la\n"
               "                     langue de l'utilisateur\n"
               "  --recursive        prend les fichiers MP3 d'un dossier et de ses sous-dossiers,\n"
               "                     dans l'ordre naturel (un dossier est refusé sans elle)\n"
               "  -h, --help         affiche cette aide\n"
               "  -v, --version      affiche la version du programme\n"
               "  --                 termine les options : ce qui suit est un fichier\n"
               "\n"
               "Code de sortie : 0 quand chaque fichier a été traité, 1 quand l'un d'eux a\n"
               "échoué (il reste tel qu'il était), 2 pour une ligne de commande fausse (aucun\n"
               "fichier touché).\n");
}

// TAGUEUR_VERSION must expand to a string literal, because QStringLiteral builds its data at
// compile time. The line break belongs to the text, since writeOut adds none.
QString version() { return QStringLiteral("tagueur-cli %1\n").arg(QStringLiteral(TAGUEUR_VERSION)); }

QString unknownFormat(std::string_view value)
{
    // The accepted names are fixed text: a new ShowFormat value has to be added here and in the
    // help as well.
    return QStringLiteral("Format inconnu : %1 (text, tsv ou json)").arg(shown(value));
}

QString missingCommand() { return QStringLiteral("Commande manquante : show ou set."); }

QString unknownCommand(std::string_view command)
{
    return QStringLiteral("Commande inconnue : %1 (show ou set)").arg(shown(command));
}

QString optionOfOtherCommand(std::string_view option, std::string_view command)
{
    // Both values go into one arg() call, which fills the markers in a single pass, so a marker
    // typed by the user stays text. With chained calls, an option "--a%2" and the command "set"
    // would give "L'option --aset va avec la commande set."
    return QStringLiteral("L'option %1 va avec la commande %2.").arg(shown(option), shown(command));
}

QString optionsTogether(std::string_view first, std::string_view second)
{
    return QStringLiteral("Les options %1 et %2 ne vont pas ensemble.").arg(shown(first), shown(second));
}

QString removeAlone()
{
    // The list is written by hand. --truncate, --dry-run and --keep-date are not in it, as they
    // ask for no change of their own that would contradict a removal.
    return QStringLiteral("L'option --remove ne va avec aucune option de champ, ni --number, --from-id3v2, "
                          "--also-id3v2, --tags-from-name ou --rename.");
}

QString nothingToChange()
{
    // Names what counts as a change by itself. Options that only alter how a change is made, such
    // as --also-id3v2, --truncate or --keep-date, are left out because they are not enough alone.
    return QStringLiteral("Rien à changer : donnez un champ (--title…), --number, --from-id3v2, --tags-from-name, "
                          "--rename ou --remove.");
}

QString refusedPattern(std::string_view option, const QString& why)
{
    return QStringLiteral("%1 refusé : %2").arg(shown(option), why);
}

QString emptyArgument() { return QStringLiteral("Un argument vide ne nomme aucun fichier."); }

QString noFile() { return QStringLiteral("Aucun fichier donné."); }

QString tooManyToNumber(std::size_t files)
{
    // An ID3v1 track is a single byte in which 0 means no track, so numbering from 1 ends at 255.
    // With 300 files the message ends in "en reçoit 300".
    return QStringLiteral("--number numérote 255 fichiers au plus, et en reçoit %1.").arg(files);
}

QString optionOf(Id3v2Text field)
{
    // There is no default label, so a compiler that checks switches over enums can point out an
    // Id3v2Text value added later and forgotten here.
    switch (field) {
    case Id3v2Text::Title:
        return QStringLiteral("--title");
    case Id3v2Text::Artist:
        return QStringLiteral("--artist");
    case Id3v2Text::Album:
        return QStringLiteral("--album");
    case Id3v2Text::Year:
        return QStringLiteral("--year");
    case Id3v2Text::Comment:
        return QStringLiteral("--comment");
    case Id3v2Text::Genre:
        return QStringLiteral("--genre");
    case Id3v2Text::Track:
        return QStringLiteral("--track");
    }
    // Reached only by a value that is none of the enumerators; the caller then gets an empty
    // string.
    return {};
}

QString fieldName(Id3v2Text field)
{
    // The names are in lower case because refusedNameValue sets them in the middle of a sentence,
    // as in "« 1x », piste d'après le nom".
    switch (field) {
    case Id3v2Text::Title:
        return QStringLiteral("titre");
    case Id3v2Text::Artist:
        return QStringLiteral("artiste");
    case Id3v2Text::Album:
        return QStringLiteral("album");
    case Id3v2Text::Year:
        return QStringLiteral("année");
    case Id3v2Text::Comment:
        return QStringLiteral("commentaire");
    case Id3v2Text::Genre:
        return QStringLiteral("genre");
    case Id3v2Text::Track:
        return QStringLiteral("piste");
    }
    return {};
}

QString refusedValue(Id3v2Text field, const QString& value, CellRefusal refusal)
{
    // The value is free text from the user, so all three parts go in with one arg() call: a title
    // such as "100%3" is shown as typed instead of taking in the reason.
    QString text = QStringLiteral("%1 « %2 » refusé : %3").arg(optionOf(field), value, cellRefusalText(refusal, field));
    // Cutting helps only a value that is too long, so a refusal for another reason gets no hint
    // that would lead nowhere.
    if (refusal == CellRefusal::TooLong)
        text += QStringLiteral(" (%1)").arg(truncateHint());
    return text;
}

// Has the same signature as refusedValue, so that the checks in field_values.cpp can take either
// one as their RefusalText. It names the field in words and not by its option, because the user
// typed no such option: the value was read from a file's name.
QString refusedNameValue(Id3v2Text field, const QString& value, CellRefusal refusal)
{
    QString text = QStringLiteral("« %1 », %2 d'après le nom, est refusé : %3")
                       .arg(value, fieldName(field), cellRefusalText(refusal, field));
    // The hint holds here too, since nameFieldValues receives the truncate choice just as the
    // options' values do.
    if (refusal == CellRefusal::TooLong)
        text += QStringLiteral(" (%1)").arg(truncateHint());
    return text;
}

// Like the other texts about one file, it has no capital and no full stop, so that it reads on
// after the file's name and a colon, the form tellFileError prints.
QString noNameMatch() { return QStringLiteral("le nom ne correspond pas au modèle de --tags-from-name"); }

QString nameLabel() { return QStringLiteral("nom"); }

QString renameRefused(const QString& newName, const QString& why)
{
    return QStringLiteral("renommer en « %1 » : %2").arg(newName, why);
}

QString nothingRenamed() { return QStringLiteral("aucun fichier n'a été écrit ni renommé."); }

QString renamesUndone() { return QStringLiteral("aucun fichier n'a été renommé (les tags écrits le restent)."); }

QString staysAt(const QString& name) { return QStringLiteral("le fichier est resté sous le nom « %1 »").arg(name); }

QString nameChangedMeanwhile()
{
    return QStringLiteral("son nouveau nom n'est plus celui vérifié (le fichier a changé pendant la lecture) ; il "
                          "garde son nom");
}

QString unknownGenre(const QString& value)
{
    // Used when the text, once trimmed, gives no genre number; the value is shown as given, spaces
    // included. The upper bound follows from ID3v1 keeping the genre in one byte.
    return QStringLiteral("--genre « %1 » refusé : ni un nom de la liste des genres, ni un numéro de 0 à 255")
        .arg(value);
}

// A fragment meant for parentheses: "le" refers to the value or comment named just before it, so a
// message using it has to name that first.
QString truncateHint() { return QStringLiteral("--truncate le coupe"); }

QString shownPath(const std::string& path) { return fromNativePath(path); }

// fileProblem gives this only after an open failed with AccessDenied and the path proved to be a
// folder, so it replaces a misleading refusal of access.
QString folderRefused() { return QStringLiteral("c'est un dossier (--recursive prend ses fichiers MP3)"); }

QString commentBesideTrack()
{
    // ID3v1.1 takes the last two of the comment's 30 bytes for a zero and the track, which leaves
    // 28. The calls can be chained here because the first one inserts only digits, which cannot
    // form a new marker.
    return QStringLiteral("le commentaire ne tient pas à côté de la piste : %1 octets au plus (%2)")
        .arg(kCommentWidthWithTrack)
        .arg(truncateHint());
}

QString keptDateRefused()
{
    // CliQuestions stores this text as it answers false, declining to go on without the date; the
    // words about nothing being written depend on that answer.
    return QStringLiteral("sa date ne peut être conservée : le fichier appartient à un autre utilisateur ; rien "
                          "n'a été écrit");
}

QString changedMeanwhile()
{
    // Goes with the Cancel answer in CliQuestions. If that answer ever let the change go on, the
    // end of this sentence would no longer be true.
    return QStringLiteral("un autre programme l'a changé pendant la lecture ; rien n'a été écrit");
}

QString noId3v2Tag() { return QStringLiteral("le fichier n'a pas de tag ID3v2 à reprendre"); }

QString noTagToRemove() { return QStringLiteral("pas de tag ID3v1 à supprimer"); }

QString tagRemoved() { return QStringLiteral("tag ID3v1 supprimé"); }

QString noTag() { return QStringLiteral("pas de tag ID3v1"); }

QString nothingChanges() { return QStringLiteral("rien ne change"); }

QString quotedValue(const QString& value)
{
    // Empty quotes would be easy to overlook, so an emptied field is spelled out: "" gives (vide)
    // and "Rock" gives « Rock ». A value of one space is not empty and keeps its quotes.
    return value.isEmpty() ? QStringLiteral("(vide)") : QStringLiteral("« %1 »").arg(value);
}

} // namespace cliTexts
