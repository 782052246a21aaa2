// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_refusal_text.h"

#include "tag_fields.h"
#include "tag_record.h"

QString cellRefusalText(CellRefusal refusal, CellField field)
{
    switch (refusal) {
    case CellRefusal::TooLong:
        if (field == CellField::Comment)
            return QStringLiteral("trop long : %1 octets au plus à côté d'une piste, %2 sinon")
                .arg(kCommentWidthWithTrack)
                .arg(kCommentWidth);
        return QStringLiteral("trop long : %1 octets au plus").arg(fieldWidth(static_cast<TagField>(field), kCommentWidth));
    case CellRefusal::NotDigits:
        return QStringLiteral("des chiffres seulement");
    case CellRefusal::AboveHighest:
        return QStringLiteral("255 au plus");
    case CellRefusal::UnreadableFile:
        return QStringLiteral("fichier illisible");
    }
    return {};
}
