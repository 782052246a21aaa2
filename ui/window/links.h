// SPDX-License-Identifier: GPL-3.0-or-later
// Where the two picture buttons lead: the maker's web page and a mail to the maker.
#pragma once

#include <QString>

inline const QString kMakerWebPage = QStringLiteral("http://www.tagueur.example/?vientde=ORVELIN");
inline const QString kMakerMail = QStringLiteral("mailto:auteur@tagueur.example?subject=ORVELIN");
