// Files and fields for the tests of the tag reader and writer.
#pragma once

#include "io_error.h"
#include "tag_io.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

class FakeFields : public TagFields {
public:
    std::map<TagField, std::string> texts;
    std::string genreLabel = "stale";

    FakeFields()
    {
        for (const TagField f : kAllTagFields)
            texts[f] = "old";
    }
    std::string fieldText(TagField f) const override { return texts.at(f); }
    void setFieldText(TagField f, const std::string& t) override { texts[f] = t; }
    void setGenreLabel(const std::string& t) override { genreLabel = t; }

    bool allEmpty() const
    {
        for (const auto& [f, t] : texts)
            if (!t.empty())
                return false;
        return genreLabel.empty();
    }
};

inline std::string Padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

inline std::string TagBytes(const std::string& title, char genre = 17)
{
    return "TAG" + Padded(title, 30) + Padded("Artist", 30) + Padded("Album", 30) + "1999" +
           Padded("Comment", 30) + genre;
}

inline FakeFields FieldsWith(const std::string& title, const std::string& genre = "13")
{
    FakeFields f;
    f.texts = {{TagField::Titre, title}, {TagField::Artiste, "A"}, {TagField::Album, "B"},
               {TagField::Annee, "2024"}, {TagField::Commentaire, "C"}, {TagField::Genre, genre}};
    return f;
}

inline int ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}

inline const std::string kAudio(1000, '\x55');

class TagIo : public ::testing::Test {
protected:
    TempDir dir;
    std::string mp3 = dir.file("a.mp3");
};
