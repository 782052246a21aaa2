// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving a remembered-list file, with the messages the user reads.
#pragma once

#include "desktop_error.h"

#include <QString>

#include <optional>
#include <string>

// The file's bytes; nullopt when there is no such file (a folder of that name
// is none). Throws "Impossible d'ouvrir le fichier <path>" when it exists but
// cannot be read, or is larger than a list can be.
std::optional<std::string> readListFile(const QString& path);

// Writes a temporary file beside the list file, flushed, then renames it over
// the list: a failed save leaves the former file whole. The folder must
// exist. Throws cannotCreateError (also for a folder in the file's place) or
// "Erreur d'écriture dans le fichier <path>".
void saveListFile(const QString& path, const std::string& bytes);

// "Impossible de créer le fichier <path>".
DesktopError cannotCreateError(const QString& path);
