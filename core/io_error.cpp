// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_error.h"

// The texts, and which codes have one, are those users of the program have
// always read; any other code shows as its number, even a common one.
std::string ioErrorMessage(int code)
{
    switch (code) {
    case io_code::FileNotFound: return "Fichier introuvable";
    case io_code::PathNotFound: return "Nom de fichier incorrect";
    case io_code::TooManyOpenFiles: return "Trop de fichiers ouverts";
    case io_code::AccessDenied: return "Acc\xE8s au fichier refus\xE9";
    case io_code::ReadPastEnd: return "Lecture au-del\xE0 de la fin de fichier";
    case io_code::DiskFull: return "Disque plein";
    case io_code::InvalidNumericInput: return "Saisie num\xE9rique incorrecte";
    default: return "Erreur E/S " + std::to_string(code);
    }
}

IoError::IoError(int code)
    : std::runtime_error(ioErrorMessage(code)), code_(code)
{
}
