// The file whose tag the fields show, and whether a field has changed since
// it was read or written.
#pragma once

#include <string>

// The full path as the open-file dialog returned it, in the system's 8-bit
// file-name encoding; empty until the first open.
extern std::string NomFichier;
extern bool TagModifie;

// When a file is current, asks whether the changed fields are to be written
// into it, and writes them on "&Oui".
void DemandeEnregistrer();
