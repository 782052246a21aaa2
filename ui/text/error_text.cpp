// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_text.h"

#include "desktop_error.h"
#include "list_file_lock.h"
#include "list_store.h"
#include "qt_text.h"

#include <QDir>

#include <cerrno>
#include <chrono>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// A text of its own, which users of the program have always read; or the
// words that follow the code, which stays for the user to look up.
enum class Said { Alone, AfterCode };

struct IoErrorRow {
    int code;
    Said said;
    std::u16string_view text;
};

constexpr std::u16string_view kInUse = u"le fichier est ouvert dans un autre programme ; fermez-le, puis réessayez";
constexpr std::u16string_view kLocked =
    u"une partie du fichier est verrouillée par un autre programme ; fermez-le, puis réessayez";
constexpr std::u16string_view kReadOnly = u"le disque ou la carte est protégé en écriture ou monté en lecture seule ; "
                                          u"ôtez la protection ou copiez le fichier ailleurs, puis réessayez";
constexpr std::u16string_view kMedium =
    u"le disque n'a pas pu être lu ou écrit : le support est défectueux ou a été retiré ; vérifiez-le, puis réessayez";
constexpr std::u16string_view kShare = u"le partage réseau qui contient le fichier est injoignable ou a été "
                                       u"déconnecté ; rétablissez la connexion, puis rouvrez le fichier";

// Any code missing here shows as its number, even a common one.
constexpr IoErrorRow kIoErrorRows[] = {
    {io_code::FileNotFound, Said::Alone, u"Fichier introuvable"},
    {io_code::PathNotFound, Said::Alone, u"Nom de fichier incorrect"},
    {io_code::TooManyOpenFiles, Said::Alone, u"Trop de fichiers ouverts"},
    {io_code::AccessDenied, Said::Alone, u"Accès au fichier refusé"},
    {io_code::ReadPastEnd, Said::Alone, u"Lecture au-delà de la fin de fichier"},
    {io_code::DiskFull, Said::Alone, u"Disque plein"},
    {io_code::InvalidNumericInput, Said::Alone, u"Saisie numérique incorrecte"},
    {io_code::NotARegularFile, Said::Alone,
     u"Ce n'est pas un fichier ordinaire : un tube, un périphérique ou une socket ne s'ouvre pas"},
    {io_code::SharingViolation, Said::AfterCode, kInUse},
    {io_code::LockViolation, Said::AfterCode, kLocked},
    {io_code::WriteProtected, Said::AfterCode, kReadOnly},
    {io_code::NotReady, Said::AfterCode, kMedium},
    {io_code::DataError, Said::AfterCode, kMedium},
    {io_code::WriteFault, Said::AfterCode, kMedium},
    {io_code::ReadFault, Said::AfterCode, kMedium},
    {io_code::DeviceFailure, Said::AfterCode, kMedium},
    {io_code::DeviceIoError, Said::AfterCode, kMedium},
    {io_code::NetworkPathNotFound, Said::AfterCode, kShare},
    {io_code::NetworkError, Said::AfterCode, kShare},
    {io_code::NetworkNameDeleted, Said::AfterCode, kShare},
#ifndef _WIN32
    {io_code::fromErrno(EROFS), Said::AfterCode, kReadOnly},
    {io_code::fromErrno(EIO), Said::AfterCode, kMedium},
#ifdef ENOMEDIUM
    {io_code::fromErrno(ENOMEDIUM), Said::AfterCode, kMedium},
#endif
    {io_code::fromErrno(ENOTCONN), Said::AfterCode, kShare},
    {io_code::fromErrno(ESTALE), Said::AfterCode, kShare},
#endif
};

#ifndef _WIN32
// Only POSIX systems give an errno: the names of those that users may meet.
struct ErrnoName {
    int err;
    const char* name;
};
#define TAGUEUR_ERRNO(name) {name, #name}
constexpr ErrnoName kErrnoNames[] = {
    TAGUEUR_ERRNO(EROFS), TAGUEUR_ERRNO(EIO), TAGUEUR_ERRNO(ENOTCONN), TAGUEUR_ERRNO(ESTALE),
    TAGUEUR_ERRNO(EINVAL), TAGUEUR_ERRNO(EBUSY), TAGUEUR_ERRNO(EAGAIN), TAGUEUR_ERRNO(EINTR),
    TAGUEUR_ERRNO(ENOMEM), TAGUEUR_ERRNO(EOVERFLOW), TAGUEUR_ERRNO(ETIMEDOUT), TAGUEUR_ERRNO(EHOSTDOWN),
    TAGUEUR_ERRNO(ECONNRESET), TAGUEUR_ERRNO(ENOLCK), TAGUEUR_ERRNO(EOPNOTSUPP),
#ifdef ENOMEDIUM
    TAGUEUR_ERRNO(ENOMEDIUM),
#endif
};
#undef TAGUEUR_ERRNO
#endif

// What the user can look the code up by: the Windows code, or the errno by
// its name, else by its number.
QString codeName(int code)
{
    const std::optional<int> err = io_code::errnoOf(code);
    if (!err)
        return QString::number(code);
#ifndef _WIN32
    for (const ErrnoName& known : kErrnoNames)
        if (known.err == *err)
            return QString::fromLatin1(known.name);
#endif
    return QStringLiteral("errno %1").arg(*err);
}

// One row per error type. Each takes its own type alone, so that a row
// missing for a new type does not fall back on a base's.
QString textOf(const DesktopError& error, const CodePage&) { return error.message(); }

QString textOf(const IoError& error, const CodePage&) { return ioErrorText(error.code()); }

QString textOf(const ConvertError& error, const CodePage& page)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(fromCodePage(error.text(), page));
}

QString textOf(const TrackRangeError& error, const CodePage& page)
{
    return QStringLiteral("'%1' n'est pas un numéro de piste : de 1 à %2, ou vide pour aucun")
        .arg(fromCodePage(error.text(), page))
        .arg(kHighestTrack);
}

QString textOf(const UndoRefused&, const CodePage&)
{
    return QStringLiteral("Le fichier a été modifié par un autre programme depuis : le remettre comme avant "
                          "effacerait ce changement. Rien n'a été écrit.");
}

// The session asks before it goes on without the date: this is for a caller
// that does not ask.
QString textOf(const KeptTimeRefused&, const CodePage&)
{
    return QStringLiteral("La date de ce fichier ne peut pas être conservée : il appartient à un autre utilisateur, "
                          "et seul celui-ci peut la fixer. Rien n'a été écrit.");
}

QString textOf(const Id3v2TagError&, const CodePage&)
{
    return QStringLiteral("Le tag ID3v2 de ce fichier ne se lit pas : les champs restent tels quels");
}

// The file named as the system shows it.
QString textOf(const ListFileError& error, const CodePage&)
{
    const QString path = QDir::toNativeSeparators(fromNativePath(error.path()));
    const QString lock = QDir::toNativeSeparators(fromNativePath(lockPathFor(error.path())));
    switch (error.failure()) {
    case ListFileError::Failure::CannotOpen: return QStringLiteral("Impossible d'ouvrir le fichier %1").arg(path);
    case ListFileError::Failure::NotARegularFile:
        return QStringLiteral("Le fichier %1 n'est pas un fichier ordinaire").arg(path);
    case ListFileError::Failure::CannotCreate: return QStringLiteral("Impossible de créer le fichier %1").arg(path);
    case ListFileError::Failure::LockBusy:
        return QStringLiteral("Une autre fenêtre de Tagueur enregistre la liste %1 : elle en garde le verrou %2 "
                              "depuis plus de %3 secondes")
            .arg(path, lock)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(ListStore::kLockWait).count());
    case ListFileError::Failure::LockInTheWay:
        return QStringLiteral("La liste %1 ne peut pas être enregistrée : %2, qui doit être son fichier de verrou, "
                              "est un dossier ou un fichier spécial. Supprimez-le, puis réessayez")
            .arg(path, lock);
    case ListFileError::Failure::WriteFailed: break;
    }
    return QStringLiteral("Erreur d'écriture dans le fichier %1").arg(path);
}

// What nobody foresaw, from the core or the libraries: French all the same.
QString textOf(const std::bad_alloc&, const CodePage&)
{
    return QStringLiteral("Mémoire insuffisante : l'opération n'a pas abouti ; fermez d'autres programmes, puis "
                          "réessayez");
}

QString textOf(const std::length_error&, const CodePage&)
{
    return QStringLiteral("Trop de données : l'opération dépasse la taille que le programme admet, et n'a pas abouti");
}

template <class Error> bool textIf(const std::exception& error, const CodePage& page, QString& text)
{
    // Taken by its exact type: an error listed without a row does not build.
    QString (*const row)(const Error&, const CodePage&) = &textOf;
    const auto* typed = dynamic_cast<const Error*>(&error);
    if (typed)
        text = row(*typed, page);
    return typed != nullptr;
}

template <class... Errors>
bool textOfFirst(ErrorTypes<Errors...>, const std::exception& error, const CodePage& page, QString& text)
{
    return (textIf<Errors>(error, page, text) || ...);
}

using WindowErrors = ErrorTypes<DesktopError>;
using UnforeseenErrors = ErrorTypes<std::bad_alloc, std::length_error>;

} // namespace

QString ioErrorText(int code)
{
    for (const IoErrorRow& row : kIoErrorRows) {
        if (row.code != code)
            continue;
        const QString text = QString::fromUtf16(row.text.data(), static_cast<qsizetype>(row.text.size()));
        return row.said == Said::Alone ? text : QStringLiteral("Erreur E/S %1 : %2").arg(codeName(code), text);
    }
    return QStringLiteral("Erreur E/S %1").arg(codeName(code));
}

QString errorText(const std::exception& error, const CodePage& page)
{
    QString text;
    if (textOfFirst(WindowErrors{}, error, page, text) || textOfFirst(CoreErrors{}, error, page, text) ||
        textOfFirst(UnforeseenErrors{}, error, page, text))
        return text;
    return QStringLiteral("Erreur imprévue du programme : l'opération n'a pas abouti");
}
