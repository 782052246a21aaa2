// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_write_text.h"

namespace {

// Holds the French sentences about writing the ID3v2 tag. refusalReason gives the cause of a
// refusal, and two functions put a different opening before it: one for a tag that cannot be
// rewritten, one for a write that put in the ID3v1 tag only. The outcome of a write and the
// question about a long text have their own sentences, the latter naming the field through
// captionOf.
QString captionOf(TagField field)
{
    switch (field) {
    case TagField::Title:
        return QStringLiteral("Titre");
    case TagField::Artist:
        return QStringLiteral("Artiste");
    case TagField::Album:
        return QStringLiteral("Album");
    case TagField::Year:
        return QStringLiteral("Année");
    case TagField::Comment:
        return QStringLiteral("Commentaire");
    case TagField::Genre:
        return QStringLiteral("Genre");
    }
    return {};
}

// Each reason completes a sentence that ends in a colon, so it is a clause without a final full
// stop. A new one must read well after both openings, in id3v2RefusalText and
// id3v2RefusedWriteText.
QString refusalReason(Id3v2RewriteRefusal why)
{
    switch (why) {
    case Id3v2RewriteRefusal::NotATag:
        return QStringLiteral("il est coupé avant la taille qu'il annonce");
    case Id3v2RewriteRefusal::Version22:
        return QStringLiteral("il est de la version 2.2, trop ancienne");
    case Id3v2RewriteRefusal::Unsynchronised:
        return QStringLiteral("il est désynchronisé en entier (version 2.3)");
    case Id3v2RewriteRefusal::ExtendedHeaderCrc:
        return QStringLiteral("son en-tête étendu porte une somme de contrôle");
    case Id3v2RewriteRefusal::UnknownFlag:
        return QStringLiteral("il porte un indicateur inconnu");
    case Id3v2RewriteRefusal::Compressed:
        return QStringLiteral("il a des cadres compressés");
    case Id3v2RewriteRefusal::Encrypted:
        return QStringLiteral("il a des cadres chiffrés");
    case Id3v2RewriteRefusal::Grouped:
        return QStringLiteral("il a des cadres groupés");
    case Id3v2RewriteRefusal::UnwalkedFrames:
        return QStringLiteral("il contient des octets qui ne sont pas des cadres lisibles");
    case Id3v2RewriteRefusal::BytesAfterFrames:
        return QStringLiteral("des octets non nuls suivent ses cadres");
    case Id3v2RewriteRefusal::FramesDisagree:
        return QStringLiteral("TagLib, avec qui beaucoup de lecteurs lisent les tags, n'y voit pas les mêmes "
                              "cadres que Tagueur ; il est laissé tel quel");
    case Id3v2RewriteRefusal::BadText:
        return QStringLiteral("un texte à écrire n'est pas de l'Unicode valide");
    case Id3v2RewriteRefusal::TooLarge:
        return QStringLiteral("il dépasserait 256 Mo");
    }
    // A value outside the enumeration would leave the sentence ending at its colon.
    return {};
}

} // namespace

QString id3v2RefusalText(Id3v2RewriteRefusal why)
{
    return QStringLiteral("Le tag ID3v2 de ce fichier ne peut pas être réécrit sans risque : ") + refusalReason(why);
}

// States that the ID3v1 tag was written, so it fits only once that part has succeeded.
QString id3v2RefusedWriteText(Id3v2RewriteRefusal why)
{
    return QStringLiteral("Le tag ID3v1 a été écrit, mais pas le tag ID3v2, qui ne peut pas être réécrit sans "
                          "risque : ") +
           refusalReason(why);
}

std::optional<QString> id3v2WriteOutcomeText(Id3v2WriteOutcome outcome)
{
    // In place or through a new file, the tag went in and there is nothing to tell. The other two
    // outcomes say that the ID3v1 tag was written, so they too suppose that this part succeeded.
    switch (outcome) {
    case Id3v2WriteOutcome::InPlace:
    case Id3v2WriteOutcome::NewFile:
        return std::nullopt;
    case Id3v2WriteOutcome::FileChanged:
        return QStringLiteral("Le tag ID3v1 a été écrit, mais pas le tag ID3v2 : un autre programme a changé le "
                              "début du fichier entre-temps");
    case Id3v2WriteOutcome::OtherNames:
        return QStringLiteral("Le tag ID3v1 a été écrit, mais pas le tag ID3v2 : il doit grandir, ce qui demande "
                              "un nouveau fichier, et ce fichier a d'autres noms (lien symbolique ou liens "
                              "physiques) qui garderaient l'ancien");
    }
    return std::nullopt;
}

// The field's text comes first in the parameters but last in the sentence. Both are strings of the
// same type, so a caller that swaps them still compiles and shows each text under the other's
// label.
QString longId3v2TextQuestion(TagField field, const std::string& fieldText, const std::string& frameText)
{
    // The three values go in through a single arg call, which fills the places in one pass. With
    // chained calls, a title that contains "%3" would itself be taken for a place to fill.
    return QStringLiteral("Le tag ID3v2 tient pour « %1 » un texte plus long que ce que le champ peut montrer.\n\n"
                          "Tag ID3v2 : « %2 »\nChamp : « %3 »\n\n"
                          "Remplacer dans le tag ID3v2 le texte entier par celui du champ ? « Non » laisse ce texte "
                          "du tag ID3v2 tel qu'il est.")
        .arg(captionOf(field), QString::fromStdString(frameText), QString::fromStdString(fieldText));
}
