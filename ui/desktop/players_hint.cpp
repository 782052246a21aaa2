// SPDX-License-Identifier: GPL-3.0-or-later
#include "players_hint.h"

#include <QTextDocument>

QString playersHint(const PlayersText& players)
{
    if (players.text.empty() && !players.cut)
        return QStringLiteral("Les lecteurs n'afficheront rien ici : ce champ est vide dans le tag ID3v2");
    return QStringLiteral("Les lecteurs afficheront « %1%2 » (tag ID3v2)")
        .arg(QString::fromStdU16String(players.text), players.cut ? QStringLiteral("…") : QString());
}

QString plainTooltip(const QString& hint)
{
    return Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal) : hint;
}
