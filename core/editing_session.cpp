#include "editing_session.h"

#include "cp1252.h"
#include "genres.h"
#include "id3v2_header.h"
#include "int_conversion.h"
#include "path_parts.h"
#include "single_line.h"
#include "tag_io.h"

#include <algorithm>

namespace {

constexpr std::size_t kTitleFromFileNameLength = 30;

} // namespace

// The window learns of a change however the step ends, so that a failure
// shows what was done before it.
class EditingSession::NotifyOnExit {
public:
    explicit NotifyOnExit(EditingSession& session) : session_(session) {}
    ~NotifyOnExit() { session_.changed(); }
    NotifyOnExit(const NotifyOnExit&) = delete;
    NotifyOnExit& operator=(const NotifyOnExit&) = delete;

private:
    EditingSession& session_;
};

EditingSession::EditingSession(SaveQuestion askSaveTags) : askSaveTags_(std::move(askSaveTags)) {}

std::string EditingSession::folderPart() const { return FolderPart(nomFichier_); }

std::string EditingSession::fileNamePart() const { return FileNamePart(nomFichier_); }

void EditingSession::changed()
{
    if (onChanged)
        onChanged();
}

bool EditingSession::replace(TagField field, const std::string& text)
{
    std::string line = FirstLine(text);
    std::string& current = texts_[Index(field)];
    if (line == current)
        return false;
    current = std::move(line);
    return true;
}

// An emptied genre leaves the name it showed; a number outside the table
// names no genre.
void EditingSession::nameTheGenre()
{
    const std::string& genre = text(TagField::Genre);
    if (genre.empty())
        return;
    const auto name = GenreName(StrToInt(genre));
    genreLabel_ = name ? std::string(*name) : std::string();
}

void EditingSession::edit(TagField field, const std::string& text)
{
    if (!replace(field, text))
        return;
    const NotifyOnExit notify(*this);
    if (field == TagField::Genre)
        nameTheGenre();
    tagModifie_ = true;
}

void EditingSession::TitleFromFileName()
{
    std::string title = Utf16ToCp1252(Utf8ToUtf16(fileNamePart()));
    title = title.substr(0, std::min(title.rfind('.'), title.size()));
    if (title.size() > kTitleFromFileNameLength)
        title.resize(kTitleFromFileNameLength);
    edit(TagField::Titre, title);
}

void EditingSession::DemandeEnregistrer()
{
    if (nomFichier_.empty())
        return;
    if (askSaveTags_()) {
        EcritTag(nomFichier_, *this);
        tagModifie_ = false;
    }
}

void EditingSession::Open(const PathChooser& choosePath)
{
    if (tagModifie_)
        DemandeEnregistrer();
    const std::optional<std::string> path = choosePath();
    if (!path)
        return;
    if (tagModifie_)
        DemandeEnregistrer();
    const NotifyOnExit notify(*this);
    nomFichier_ = *path;
    // What the fields held is given up for the file's tag, even when it
    // cannot be read: nothing the user typed is left to be asked about.
    tagModifie_ = false;
    hasId3v2_ = false;
    LitTag(nomFichier_, *this);
    canWrite_ = true;
    hasId3v2_ = fileStartsWithId3v2();
}

// Only a notice: a file that was just read but fails this look shows none.
bool EditingSession::fileStartsWithId3v2() const
{
    try {
        return StartsWithId3v2Tag(nomFichier_);
    } catch (const std::exception&) {
        return false;
    }
}

void EditingSession::Write()
{
    EcritTag(nomFichier_, *this);
    tagModifie_ = false;
}

void EditingSession::Close()
{
    if (tagModifie_)
        DemandeEnregistrer();
}

std::string EditingSession::fieldText(TagField field) const { return text(field); }

void EditingSession::setFieldText(TagField field, const std::string& text)
{
    if (replace(field, text) && field == TagField::Genre)
        nameTheGenre();
}

void EditingSession::setGenreLabel(const std::string& text) { genreLabel_ = text; }
