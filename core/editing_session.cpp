// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_session.h"

#include "code_page.h"
#include "genres.h"
#include "id3v2_header.h"
#include "int_conversion.h"
#include "path_parts.h"
#include "single_line.h"
#include "tag_io.h"

#include <algorithm>

namespace {

constexpr std::size_t kTitleFromFileNameLength = 30;

// A number outside the table names no genre.
std::string nameOfGenre(const std::string& number)
{
    return std::string(genreName(parseInteger(number)).value_or(std::string_view()));
}

} // namespace

EditingSession::EditingSession(SaveQuestion askSaveTags) : askSaveTags_(std::move(askSaveTags)) {}

std::string EditingSession::folderPart() const { return ::folderPart(filePath_); }

std::string EditingSession::fileNamePart() const { return ::fileNamePart(filePath_); }

void EditingSession::edit(TagField field, const std::string& text)
{
    std::string line = firstLine(text);
    if (line == texts_[field])
        return;
    // Named before anything changes: a genre that is no number changes nothing.
    if (field == TagField::Genre && !line.empty())
        genreName_ = nameOfGenre(line);
    texts_[field] = std::move(line);
    modified_ = true;
}

void EditingSession::titleFromFileName()
{
    std::string title = utf16ToCodePage(utf8ToUtf16(fileNamePart()));
    title = title.substr(0, std::min(title.rfind('.'), title.size()));
    if (title.size() > kTitleFromFileNameLength)
        title.resize(kTitleFromFileNameLength);
    edit(TagField::Title, title);
}

void EditingSession::askToSave()
{
    if (filePath_.empty())
        return;
    if (askSaveTags_()) {
        writeTag(filePath_, texts_);
        modified_ = false;
    }
}

void EditingSession::open(const PathChooser& choosePath)
{
    if (modified_)
        askToSave();
    const std::optional<std::string> path = choosePath();
    if (!path)
        return;
    // Asked a second time on purpose: the dialog stood between the two
    // questions, and a "&Non" before it may have been a mistake.
    if (modified_)
        askToSave();
    read(*path);
}

void EditingSession::openFile(const std::string& path)
{
    if (modified_)
        askToSave();
    read(path);
}

void EditingSession::read(const std::string& path)
{
    filePath_ = path;
    // What the fields held is given up for the file's tag, even when it
    // cannot be read: nothing the user typed is left to be asked about.
    modified_ = false;
    hasId3v2_ = false;
    texts_ = {};
    genreName_.clear();
    texts_ = readTag(filePath_);
    for (std::string& text : texts_.byField)
        text = firstLine(text);
    if (!texts_[TagField::Genre].empty())
        genreName_ = nameOfGenre(texts_[TagField::Genre]);
    canWrite_ = true;
    hasId3v2_ = fileStartsWithId3v2();
}

// Only a notice: a file that was just read but fails this look shows none.
bool EditingSession::fileStartsWithId3v2() const
{
    try {
        return startsWithId3v2Tag(filePath_);
    } catch (const std::exception&) {
        return false;
    }
}

void EditingSession::write()
{
    writeTag(filePath_, texts_);
    modified_ = false;
}

void EditingSession::close()
{
    if (modified_)
        askToSave();
}
