// SPDX-License-Identifier: GPL-3.0-or-later
// The editing of one MP3 file's tag at a time: the current file, the six
// texts with the genre's name, and whether the user changed a text since the
// file was read or written. The window tells the session what the user did,
// then shows what it holds; the session runs the flow.
#pragma once

#include "tag_fields.h"

#include <functional>
#include <optional>
#include <string>

class EditingSession {
public:
    // The save question: true when the user answers "&Oui".
    using SaveQuestion = std::function<bool()>;
    // The file to open, a UTF-8 path; nullopt when the user gives up.
    using PathChooser = std::function<std::optional<std::string>()>;

    explicit EditingSession(SaveQuestion askSaveTags);

    // The full path of the current file, UTF-8; empty until the first open.
    const std::string& filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    const TagTexts& texts() const { return texts_; }
    const std::string& text(TagField field) const { return texts_[field]; }
    // The name of the genre last given by number; an emptied genre keeps it.
    const std::string& genreName() const { return genreName_; }
    // A file has been read: the tag can be written.
    bool canWrite() const { return canWrite_; }
    // The file just read also holds an ID3v2 tag, which players show instead.
    bool hasId3v2() const { return hasId3v2_; }
    std::string folderPart() const;   // UTF-8
    std::string fileNamePart() const; // UTF-8

    // The user changed a field: by typing, pasting, or picking from a list.
    // A field keeps the text up to its first line break. A genre that is no
    // whole number throws ConvertError and changes nothing.
    void edit(TagField field, const std::string& text);
    // The title from the current file's name, without its extension.
    void titleFromFileName();

    // Asks about a changed tag, then opens the chosen file and reads its tag.
    void open(const PathChooser& choosePath);
    // The same for a file handed to the program, with no dialog: the question
    // comes once.
    void openFile(const std::string& path);
    void write();
    // Before the window closes: asks about a changed tag.
    void close();
    // When a file is current, asks whether to write the changed tag into it.
    void askToSave();

private:
    void read(const std::string& path);
    bool fileStartsWithId3v2() const;

    SaveQuestion askSaveTags_;
    std::string filePath_;
    bool modified_ = false;
    bool canWrite_ = false;
    bool hasId3v2_ = false;
    TagTexts texts_;
    std::string genreName_;
};
