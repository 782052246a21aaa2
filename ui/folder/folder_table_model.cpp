// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_table_model.h"

#include "error_text.h"
#include "genres.h"
#include "players_hint.h"
#include "qt_text.h"
#include "track_number.h"

#include <QApplication>
#include <QStyle>

#include <charconv>
#include <utility>

namespace {

const char* const kCaptions[] = {"Fichier", "Titre", "Artiste", "Album", "Année", "Piste", "Commentaire", "Genre"};
static_assert(std::size(kCaptions) == FolderTableModel::ColumnCount);

// The field of each column from the title on, and what a players mark
// names it.
struct FieldColumn {
    Id3v2Text text;
    const char* name;
};
const FieldColumn kFieldColumns[] = {
    {Id3v2Text::Title, "Titre"},     {Id3v2Text::Artist, "Artiste"},         {Id3v2Text::Album, "Album"},
    {Id3v2Text::Year, "Année"},      {Id3v2Text::Track, "Piste"},            {Id3v2Text::Comment, "Commentaire"},
    {Id3v2Text::Genre, "Genre"},
};

std::optional<Id3v2Text> textOf(int column)
{
    if (column <= FolderTableModel::FileColumn || column >= FolderTableModel::ColumnCount)
        return std::nullopt;
    return kFieldColumns[column - 1].text;
}

const char* nameOf(Id3v2Text text)
{
    for (const FieldColumn& c : kFieldColumns)
        if (c.text == text)
            return c.name;
    return "";
}

TagField fieldOf(Id3v2Text text) { return static_cast<TagField>(text); }

// The genre's number, or none for an empty field.
std::optional<int> genreNumber(const std::string& digits)
{
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

const PlayersDifference* differenceAt(const FolderTableRow& row, Id3v2Text text)
{
    for (const PlayersDifference& d : row.players)
        if (d.text == text)
            return &d;
    return nullptr;
}

} // namespace

FolderTableModel::FolderTableModel(CodePage page, QObject* parent) : QAbstractTableModel(parent), page_(page), edits_(page) {}

void FolderTableModel::clear()
{
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    edits_ = FolderEdits(page_);
    endResetModel();
}

void FolderTableModel::append(std::vector<FolderTableRow> rows)
{
    if (rows.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (FolderTableRow& row : rows)
        edits_.addRow(std::exchange(row.file, {}));
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void FolderTableModel::setPlayers(std::size_t row, std::vector<PlayersDifference> players)
{
    if (row >= rows_.size() || players == rows_[row].players)
        return;
    rows_[row].players = std::move(players);
    const int at = static_cast<int>(row);
    emit dataChanged(index(at, 0), index(at, ColumnCount - 1));
}

void FolderTableModel::refresh(const std::vector<std::size_t>& rows)
{
    for (const std::size_t at : rows) {
        if (at >= rows_.size())
            continue;
        const FolderRow& file = edits_.row(at);
        FolderTableRow& row = rows_[at];
        row.failure = file.error;
        row.hasTag = file.endsWithTag;
        row.tag = edits_.shownContent(at);
        const int shown = static_cast<int>(at);
        emit dataChanged(index(shown, 0), index(shown, ColumnCount - 1));
    }
}

int FolderTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FolderTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString FolderTableModel::text(const FolderTableRow& row, int column) const
{
    if (column == FileColumn)
        return fromNativePath(row.name);
    if (column == TrackColumn)
        return QString::fromStdString(trackText(row.tag.track));
    const std::string& bytes = row.tag.texts[fieldOf(*textOf(column))];
    if (column != GenreColumn)
        return fromCodePage(bytes, page_);
    const std::optional<int> number = genreNumber(bytes);
    if (!number)
        return QString::fromStdString(bytes);
    const std::optional<std::string_view> name = genreName(*number);
    return name ? QStringLiteral("%1 - %2").arg(*number).arg(fromCodePage(*name, page_)) : QString::number(*number);
}

QVariant FolderTableModel::sortValue(const FolderTableRow& row, int at, int column) const
{
    switch (column) {
    case FileColumn:
        return at;
    case TrackColumn:
        // No track sorts first.
        return int(row.tag.track);
    case GenreColumn:
        // No genre sorts last, past 255.
        return genreNumber(row.tag.texts[TagField::Genre]).value_or(256);
    default:
        return text(row, column);
    }
}

QString FolderTableModel::rowHint(const FolderTableRow& row) const
{
    if (row.failure)
        return QStringLiteral("Ce fichier ne peut pas être lu : %1").arg(ioErrorText(*row.failure));
    QStringList lines;
    for (const PlayersDifference& d : row.players)
        lines << QStringLiteral("%1 : %2").arg(QString::fromUtf8(nameOf(d.text)), playersHint(d.shown));
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Le tag ID3v2 de ce fichier, que les lecteurs affichent, diffère :\n") +
           lines.join(QLatin1Char('\n'));
}

QIcon FolderTableModel::mark(const FolderTableRow& row) const
{
    QIcon& icon = row.failure ? failureIcon_ : playersIcon_;
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(row.failure ? QStyle::SP_MessageBoxWarning
                                                               : QStyle::SP_MessageBoxInformation);
    return icon;
}

QVariant FolderTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto at = static_cast<std::size_t>(index.row());
    const FolderTableRow& row = rows_[at];
    const int column = index.column();
    const bool marked = row.failure || !row.players.empty();
    const std::optional<Id3v2Text> field = textOf(column);
    const PlayersDifference* differs = field ? differenceAt(row, *field) : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case kSortRole:
        return sortValue(row, index.row(), column);
    case Qt::DecorationRole:
        if (column == FileColumn && marked)
            return mark(row);
        return {};
    case Qt::ToolTipRole:
        if (column == FileColumn)
            return marked ? QVariant(plainTooltip(rowHint(row))) : QVariant();
        return differs ? QVariant(plainTooltip(playersHint(differs->shown))) : QVariant();
    case Qt::AccessibleTextRole:
        if (column == FileColumn && marked)
            return QStringLiteral("%1 (%2)").arg(text(row, column), row.failure ? QStringLiteral("illisible")
                                                                                : QStringLiteral("tag ID3v2 différent"));
        return text(row, column);
    case Qt::AccessibleDescriptionRole:
        if (column == FileColumn)
            return marked ? QVariant(rowHint(row)) : QVariant();
        return differs ? QVariant(playersHint(differs->shown)) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == YearColumn || column == TrackColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant FolderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kCaptions[section]);
    return {};
}
