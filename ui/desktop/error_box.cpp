// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "desktop_error.h"
#include "id3v2_tag.h"
#include "int_conversion.h"
#include "io_error.h"
#include "interactions.h"
#include "qt_text.h"
#include "track_number.h"
#include "undo_refused.h"

QString withFinalPeriod(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

// The texts, and which codes have one, are those users of the program have
// always read; any other code shows as its number, even a common one.
QString ioErrorText(int code)
{
    switch (code) {
    case io_code::FileNotFound: return QStringLiteral("Fichier introuvable");
    case io_code::PathNotFound: return QStringLiteral("Nom de fichier incorrect");
    case io_code::TooManyOpenFiles: return QStringLiteral("Trop de fichiers ouverts");
    case io_code::AccessDenied: return QStringLiteral("Accès au fichier refusé");
    case io_code::ReadPastEnd: return QStringLiteral("Lecture au-delà de la fin de fichier");
    case io_code::DiskFull: return QStringLiteral("Disque plein");
    case io_code::InvalidNumericInput: return QStringLiteral("Saisie numérique incorrecte");
    case io_code::NotARegularFile:
        return QStringLiteral("Ce n'est pas un fichier ordinaire : un tube, un périphérique ou une socket ne s'ouvre pas");
    default: return QStringLiteral("Erreur E/S %1").arg(code);
    }
}

QString errorText(const std::exception& error, const CodePage& page)
{
    if (const auto* desktop = dynamic_cast<const DesktopError*>(&error))
        return desktop->message();
    if (const auto* io = dynamic_cast<const IoError*>(&error))
        return ioErrorText(io->code());
    if (const auto* convert = dynamic_cast<const ConvertError*>(&error))
        return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(fromCodePage(convert->text(), page));
    if (dynamic_cast<const UndoRefused*>(&error))
        return QStringLiteral("Le fichier a été modifié par un autre programme depuis : le remettre comme avant "
                              "effacerait ce changement. Rien n'a été écrit.");
    if (dynamic_cast<const Id3v2TagError*>(&error))
        return QStringLiteral("Le tag ID3v2 de ce fichier ne se lit pas : les champs restent tels quels");
    if (const auto* track = dynamic_cast<const TrackRangeError*>(&error))
        return QStringLiteral("'%1' n'est pas un numéro de piste : de 1 à %2, ou vide pour aucun")
            .arg(fromCodePage(track->text(), page))
            .arg(kHighestTrack);
    return QString::fromLocal8Bit(error.what());
}

void showException(Interactions& interactions, const std::exception& error, const CodePage& page)
{
    interactions.showError(withFinalPeriod(errorText(error, page)));
}
