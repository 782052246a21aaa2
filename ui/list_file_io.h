// Reading and saving a remembered-list file, with the messages the user reads.
#pragma once

#include "list_file_format.h"

#include <QString>

// Throws "Impossible d'ouvrir le fichier <shownName>" when the file cannot be read.
Entries ReadListFile(const QString& path, const QString& shownName);

// Writes a temporary file beside the list file, flushed, then renamed over
// it: a failed save leaves the former file whole. Throws "Impossible de créer
// le fichier <path>" or "Erreur d'écriture dans le flux".
void SaveListFile(const QString& path, const Entries& entries);
