// The editing of one MP3 file's tag at a time: the current file, the six
// texts with the genre's name, and whether the user changed a text since the
// file was read or written. The window shows what the session holds and tells
// it what the user did; the session runs the flow.
#pragma once

#include "tag_fields.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class EditingSession : private TagFields {
public:
    // The save question: true when the user answers "&Oui".
    using SaveQuestion = std::function<bool()>;
    // The file to open, a UTF-8 path; nullopt when the user gives up.
    using PathChooser = std::function<std::optional<std::string>()>;

    explicit EditingSession(SaveQuestion askSaveTags);

    // Runs after every change of what the window shows, also when the change
    // ended in a failure.
    std::function<void()> onChanged;

    // The full path of the current file, UTF-8; empty until the first open.
    const std::string& NomFichier() const { return nomFichier_; }
    bool TagModifie() const { return tagModifie_; }
    const std::string& text(TagField field) const { return texts_[Index(field)]; }
    const std::string& genreLabel() const { return genreLabel_; }
    // A file has been read: the tag can be written.
    bool canWrite() const { return canWrite_; }
    // The file just read also holds an ID3v2 tag, which players show instead.
    bool hasId3v2() const { return hasId3v2_; }
    std::string folderPart() const;   // UTF-8
    std::string fileNamePart() const; // UTF-8

    // The user changed a field: by typing, pasting, or picking from a list.
    // A field keeps the text up to its first line break.
    // A change of the genre names its genre; a genre that is no number throws
    // and does not count as a change.
    void edit(TagField field, const std::string& text);
    // The title from the current file's name, without its extension.
    void TitleFromFileName();

    // Asks about a changed tag, then opens the chosen file and reads its tag.
    void Open(const PathChooser& choosePath);
    void Write();
    // Before the window closes: asks about a changed tag.
    void Close();
    // When a file is current, asks whether to write the changed tag into it.
    void DemandeEnregistrer();

private:
    static std::size_t Index(TagField field) { return static_cast<std::size_t>(field); }

    // What LitTag and EcritTag see: filling the fields from a file is no
    // change by the user.
    std::string fieldText(TagField field) const override;
    void setFieldText(TagField field, const std::string& text) override;
    void setGenreLabel(const std::string& text) override;

    bool replace(TagField field, const std::string& text);
    void nameTheGenre();
    bool fileStartsWithId3v2() const;
    void changed();

    class NotifyOnExit;

    SaveQuestion askSaveTags_;
    std::string nomFichier_;
    bool tagModifie_ = false;
    bool canWrite_ = false;
    bool hasId3v2_ = false;
    std::array<std::string, kAllTagFields.size()> texts_;
    std::string genreLabel_;
};
