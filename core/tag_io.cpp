#include "tag_io.h"

#include "file_layer.h"
#include "io_error.h"
#include "tag_record.h"

namespace {

constexpr std::int64_t kTagSize = sizeof(TTagID3v1);

TTagID3v1 ReadLastBlock(BinaryFile& file, std::int64_t size)
{
    TTagID3v1 record;
    file.seek(size - kTagSize);
    file.readExact(&record, sizeof record);
    return record;
}

TagTexts TextsOf(const TagFields& fields)
{
    return {fields.fieldText(TagField::Titre),   fields.fieldText(TagField::Artiste),
            fields.fieldText(TagField::Album),   fields.fieldText(TagField::Annee),
            fields.fieldText(TagField::Commentaire), fields.fieldText(TagField::Genre)};
}

void Show(const TagTexts& t, TagFields& fields)
{
    fields.setFieldText(TagField::Titre, t.titre);
    fields.setFieldText(TagField::Artiste, t.artiste);
    fields.setFieldText(TagField::Album, t.album);
    fields.setFieldText(TagField::Annee, t.annee);
    fields.setFieldText(TagField::Commentaire, t.commentaire);
    fields.setFieldText(TagField::Genre, t.genre);
}

// Puts back what stood at the tag's place before a failed write: the old tag,
// or nothing at all when the tag was being added.
void UndoFailedWrite(BinaryFile& file, std::int64_t size, bool hadTag, const TTagID3v1& old)
{
    try {
        if (hadTag) {
            file.seek(size - kTagSize);
            file.writeExact(&old, sizeof old);
        } else {
            file.truncate(size);
        }
    } catch (const EInOutError&) {
        // The write's own error is the one to report.
    }
}

} // namespace

void LitTag(const std::string& path, TagFields& fields)
{
    for (const TagField field : kAllTagFields)
        fields.setFieldText(field, {});
    fields.setGenreLabel({});

    BinaryFile file(path);
    const TTagID3v1 record = ReadLastBlock(file, file.size());
    file.close();

    if (IsTag(record))
        Show(ReadTagTexts(record), fields);
}

void EcritTag(const std::string& path, const TagFields& fields)
{
    BinaryFile file(path);
    const std::int64_t size = file.size();
    const TTagID3v1 old = ReadLastBlock(file, size);
    const bool hadTag = IsTag(old);
    file.seek(hadTag ? size - kTagSize : size);

    const TTagID3v1 record = BuildTag(TextsOf(fields), hadTag ? TrackNumber(old) : 0);
    try {
        file.writeExact(&record, sizeof record);
    } catch (const EInOutError&) {
        UndoFailedWrite(file, size, hadTag, old);
        throw;
    }
    file.close();
}
