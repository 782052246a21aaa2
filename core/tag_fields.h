// What the tag reader and writer see of the window: six texts and the label
// that names the genre. Texts are cp1252 bytes.
#pragma once

#include <array>
#include <string>

enum class TagField { Titre, Artiste, Album, Annee, Commentaire, Genre };

// In the order in which the window holds its edit boxes.
inline constexpr std::array<TagField, 6> kAllTagFields = {
    TagField::Titre, TagField::Artiste, TagField::Album,
    TagField::Annee, TagField::Commentaire, TagField::Genre};

class TagFields {
public:
    virtual std::string fieldText(TagField field) const = 0;
    virtual void setFieldText(TagField field, const std::string& text) = 0;
    virtual void setGenreLabel(const std::string& text) = 0;

protected:
    ~TagFields() = default;
};
