// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_table_model.h"

#include "cell_input.h"
#include "error_text.h"
#include "fill_note_text.h"
#include "genres.h"
#include "path_parts.h"
#include "players_hint.h"
#include "qt_text.h"
#include "track_number.h"
#include "typed_text.h"

#include <QApplication>
#include <QStyle>

#include <charconv>

namespace {

// In the order of the Column enum, as headerData() indexes it by section. The assertion catches a
// missing caption, not two that are swapped.
const char* const kCaptions[] = {"Fichier", "Titre", "Artiste", "Album", "Année", "Piste", "Commentaire", "Genre"};
static_assert(std::size(kCaptions) == FolderTableModel::ColumnCount);

// The field of each column from the title on.
constexpr CellField kFieldColumns[] = {CellField::Title, CellField::Artist, CellField::Album, CellField::Year,
                                       CellField::Track, CellField::Comment, CellField::Genre};
// One entry fewer than the columns, as the file's name has no field: column c is entry c - 1.
static_assert(std::size(kFieldColumns) == FolderTableModel::ColumnCount - 1);

// The number a year, genre or track holds; none for an empty field.
std::optional<int> numberOf(const std::string& digits)
{
    int n = 0;
    // The whole string must be digits for a number to come out: "12" gives 12, while "3/12" stops
    // at the slash and gives none, as does a value too large for an int.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

QString captionOf(CellField field)
{
    return QString::fromUtf8(kCaptions[FolderTableModel::columnOf(field)]);
}

} // namespace

FolderTableModel::FolderTableModel(CodePage page, QObject* parent)
    : QAbstractTableModel(parent), page_(page), edits_(page)
{
    changedFont_.setBold(true);
}

std::optional<CellField> FolderTableModel::fieldOf(int column)
{
    // The range check also guards the array: YearColumn is 4 and reads entry 3, the year, while
    // column 0 would read before the start.
    if (column <= FileColumn || column >= ColumnCount)
        return std::nullopt;
    return kFieldColumns[column - 1];
}

int FolderTableModel::columnOf(CellField field)
{
    // The inverse of fieldOf(), searched in the same array so that the two cannot disagree.
    // FileColumn stands for a field that has no column.
    for (int column = TitleColumn; column < ColumnCount; ++column)
        if (kFieldColumns[column - 1] == field)
            return column;
    return FileColumn;
}

void FolderTableModel::setFont(const QFont& font)
{
    // The copy replaces the font the constructor made bold, so the bold is set again.
    changedFont_ = font;
    changedFont_.setBold(true);
}

void FolderTableModel::clear()
{
    // The notes are keyed by row number, so they must go with the rows, or they would show on the
    // next folder's files. The reset tells the views to drop the indexes they hold.
    beginResetModel();
    edits_ = FolderEdits(page_);
    notes_.clear();
    endResetModel();
}

void FolderTableModel::append(std::vector<FolderRow> rows)
{
    // Qt wants a last row no smaller than the first, which an empty batch would break. With 400
    // rows held and 200 to come, the range announced is 400 to 599.
    if (rows.empty())
        return;
    const int first = static_cast<int>(edits_.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (FolderRow& row : rows)
        edits_.addRow(std::move(row));
    endInsertRows();
}

bool FolderTableModel::takeId3v2Look(std::size_t row, Id3v2Look look)
{
    if (row >= edits_.size())
        return false;
    // Read before the new look replaces the old one: a row is drawn again if it had texts to
    // compare or has some now, so a difference that went away is cleared too.
    const bool hadTexts = edits_.row(row).id3v2Texts != nullptr;
    edits_.takeId3v2Look(row, std::move(look));
    if (hadTexts || edits_.row(row).id3v2Texts)
        showRow(row);
    return differsFromId3v2(row);
}

std::optional<PlayersText> FolderTableModel::playersAt(std::size_t at, Id3v2Text which) const
{
    const std::shared_ptr<const Id3v2PlayersTexts>& players = edits_.row(at).id3v2Texts;
    if (!players)
        return std::nullopt;
    // The comparison is with the values shown, changes not yet written included, so an edit can
    // make a difference appear or go without a new look at the file.
    const TagContent shown = edits_.shownContent(at);
    return players->differing(which, shown.texts, trackText(shown.track));
}

bool FolderTableModel::differsFromId3v2(std::size_t row) const
{
    if (!edits_.row(row).id3v2Texts)
        return false;
    for (const CellField field : kFieldColumns)
        if (playersAt(row, field))
            return true;
    return false;
}

void FolderTableModel::showRow(std::size_t row)
{
    const int at = static_cast<int>(row);
    // The whole row, because one cell affects others: the file column's icon and bold follow the
    // changes in any field, and a track number limits its comment.
    emit dataChanged(index(at, 0), index(at, ColumnCount - 1));
}

void FolderTableModel::dropNotes(std::size_t row)
{
    // The map is ordered by row, then field, so the row's notes run from its lowest possible key
    // up to the next row's. CellField{} is the zero value, which serves as a lower bound as long
    // as no field lies below it.
    notes_.erase(notes_.lower_bound({row, CellField{}}), notes_.lower_bound({row + 1, CellField{}}));
}

void FolderTableModel::refreshRows(const std::vector<std::size_t>& rows)
{
    for (const std::size_t row : rows) {
        dropNotes(row);
        showRow(row);
    }
    emit editsChanged();
}

// The step shared by typeCell() and apply(). It emits nothing: the callers draw the row and tell
// of the change, which lets apply() do so once for many rows.
std::optional<CellRefusal> FolderTableModel::setCell(std::size_t row, CellField field, const QString& text, bool cut)
{
    // Taken before the value goes in, so that the note gives the limit the row had until then.
    const int limit = cellInput(field, edits_.commentWidth(row)).limit;
    TypedText typed = typedInPage(text, page_);
    // A refusal returns before the notes are touched, so the cell's earlier note stays.
    if (const std::optional<CellRefusal> refusal = edits_.set(row, field, typed.bytes, utf16ToUtf8(typed.composed)))
        return refusal;
    FillNote note;
    note.cutTo = cut ? static_cast<std::size_t>(limit) : 0;
    note.replaced = std::move(typed.replaced);
    // A note lasts as long as the change it explains: typing the file's own value back removes it,
    // as does a new value that lost nothing.
    if (note.isEmpty() || !edits_.isChanged(row, field))
        notes_.erase({row, field});
    else
        notes_[{row, field}] = std::move(note);
    return std::nullopt;
}

std::optional<CellRefusal> FolderTableModel::typeCell(std::size_t row, CellField field, const QString& text, bool cut)
{
    const std::optional<CellRefusal> refusal = setCell(row, field, text, cut);
    if (refusal) {
        // The refusal goes out as a list of one, the same form that apply() returns for many rows.
        emit cellsRefused({{row, *refusal}}, field);
        return refusal;
    }
    showRow(row);
    emit editsChanged();
    return std::nullopt;
}

std::vector<RefusedCell> FolderTableModel::apply(const std::vector<std::size_t>& rows, CellField field,
                                                 const QString& text, bool cut)
{
    // Refusals are returned to the caller here, not sent by cellsRefused, and a refused row does
    // not stop the others. editsChanged comes once, after the last row.
    std::vector<RefusedCell> refused;
    for (const std::size_t row : rows) {
        if (const std::optional<CellRefusal> refusal = setCell(row, field, text, cut))
            refused.push_back({row, *refusal});
        else
            showRow(row);
    }
    emit editsChanged();
    return refused;
}

std::vector<RefusedCell> FolderTableModel::number(const std::vector<std::size_t>& rowsInOrder)
{
    std::vector<RefusedCell> refused = edits_.number(rowsInOrder);
    for (const std::size_t row : rowsInOrder) {
        // A note about a typed track says nothing of a computed number. The row is drawn whole, as
        // a track number can also shorten the comment beside it.
        notes_.erase({row, CellField::Track});
        showRow(row);
    }
    emit editsChanged();
    return refused;
}

void FolderTableModel::revert(const std::vector<std::size_t>& rows)
{
    edits_.revert(rows);
    // Comes after the edits are taken back, so that the views read the restored values; it also
    // drops the rows' notes and emits editsChanged.
    refreshRows(rows);
}

int FolderTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(edits_.size());
}

int FolderTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString FolderTableModel::fileName(std::size_t at) const { return fromNativePath(fileNamePart(edits_.row(at).path)); }

QString FolderTableModel::text(std::size_t at, int column) const
{
    const std::optional<CellField> field = fieldOf(column);
    if (!field)
        return fileName(at);
    const std::string bytes = edits_.shown(at, *field);
    if (*field == CellField::Track)
        return QString::fromStdString(bytes);
    if (*field != CellField::Genre)
        return fromCodePage(bytes, page_);
    // The genre is held as a number and shown with its name: "17" becomes "17 - Rock". A number
    // without a name shows alone, and an empty field stays empty.
    const std::optional<int> number = numberOf(bytes);
    if (!number)
        return QString::fromStdString(bytes);
    const std::optional<std::string_view> name = genreName(*number);
    return name ? QStringLiteral("%1 - %2").arg(*number).arg(fromCodePage(*name, page_)) : QString::number(*number);
}

QVariant FolderTableModel::sortValue(std::size_t at, int column) const
{
    switch (column) {
    case FileColumn:
        // Rows are appended in the folder's order, so the row number is the sort key and the names
        // need no comparing here.
        return int(at);
    case TrackColumn:
        // No track sorts first.
        return numberOf(edits_.shown(at, CellField::Track)).value_or(0);
    case GenreColumn:
        // No genre sorts last, past 255.
        return numberOf(edits_.shown(at, CellField::Genre)).value_or(256);
    default:
        return text(at, column);
    }
}

// The words for what mark() shows as an icon. Here the states add up, so a row can be both
// "modifié" and "tag ID3v2 différent", where the icon shows just the first that applies.
QStringList FolderTableModel::rowMarks(std::size_t at) const
{
    QStringList marks;
    if (edits_.row(at).error)
        marks << QStringLiteral("illisible");
    if (edits_.isChanged(at))
        marks << QStringLiteral("modifié");
    if (differsFromId3v2(at))
        marks << QStringLiteral("tag ID3v2 différent");
    return marks;
}

QString FolderTableModel::rowHint(std::size_t at) const
{
    const FolderRow& row = edits_.row(at);
    // An unreadable file has its error as the whole hint; the lines on changes and players are
    // left out.
    if (row.error)
        return QStringLiteral("Ce fichier ne peut pas être lu : %1").arg(ioErrorText(*row.error));
    QStringList lines;
    if (edits_.isChanged(at))
        lines << QStringLiteral("Modifié : pas encore écrit");
    // One line for each field that differs, in the columns' order, gathered first so that the
    // heading appears only if there is at least one.
    QStringList players;
    for (const CellField field : kFieldColumns)
        if (const std::optional<PlayersText> shown = playersAt(at, field))
            players << QStringLiteral("%1 : %2").arg(captionOf(field), playersHint(*shown));
    if (!players.isEmpty())
        lines << QStringLiteral("Le tag ID3v2 de ce fichier, que les lecteurs affichent, diffère :\n") +
                     players.join(QLatin1Char('\n'));
    return lines.join(QLatin1Char('\n'));
}

QString FolderTableModel::cellHint(std::size_t at, CellField field) const
{
    QStringList lines;
    if (const auto note = notes_.find({at, field}); note != notes_.end())
        lines << fillNoteText(note->second, field, page_);
    // This loss comes from the track beside the comment and not from typing, so it is asked of
    // edits_ and has no entry in notes_.
    if (field == CellField::Comment)
        if (const std::string cut = edits_.commentCut(at); !cut.empty())
            lines << QStringLiteral("Commentaire raccourci à %1 octets à côté de la piste : « %2 » ôté")
                         .arg(kCommentWidthWithTrack)
                         .arg(fromCodePage(cut, page_));
    if (const std::optional<PlayersText> shown = playersAt(at, field))
        lines << playersHint(*shown);
    return lines.join(QLatin1Char('\n'));
}

QIcon FolderTableModel::mark(std::size_t at) const
{
    // The icon is fetched from the style at first use and kept in the member passed in, which is
    // mutable because data() is const.
    const auto icon = [](QIcon& cached, QStyle::StandardPixmap pixmap) -> QIcon& {
        if (cached.isNull())
            cached = QApplication::style()->standardIcon(pixmap);
        return cached;
    };
    // The order sets the priority: an error hides a change, and a change hides a difference with
    // the ID3v2 tag.
    if (edits_.row(at).error)
        return icon(failureIcon_, QStyle::SP_MessageBoxWarning);
    if (edits_.isChanged(at))
        return icon(changedIcon_, QStyle::SP_DialogSaveButton);
    if (differsFromId3v2(at))
        return icon(playersIcon_, QStyle::SP_MessageBoxInformation);
    return {};
}

QVariant FolderTableModel::data(const QModelIndex& index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model, so the row can be used
    // below without a further check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto at = static_cast<std::size_t>(index.row());
    const int column = index.column();
    const std::optional<CellField> field = fieldOf(column);
    // The cell's own marks: what it lost on the way in.
    const bool noted = field && (notes_.count({at, *field}) != 0 ||
                                 (*field == CellField::Comment && !edits_.commentCut(at).empty()));
    // The file's name column stands for the row: it is bold as soon as one field has changed.
    const bool changed = field ? edits_.isChanged(at, *field) : edits_.isChanged(at);
    switch (role) {
    case Qt::DisplayRole:
        return text(at, column);
    case Qt::EditRole:
        // The editor gets the bare number, "17" and not "17 - Rock". An empty optional equals no
        // field, so the file column falls through to its text.
        if (field == CellField::Genre)
            return QString::fromStdString(edits_.shown(at, *field));
        return text(at, column);
    case kSortRole:
        return sortValue(at, column);
    case kLimitRole:
        return field ? QVariant(cellInput(*field, edits_.commentWidth(at)).limit) : QVariant();
    case Qt::FontRole:
        return changed ? QVariant(changedFont_) : QVariant();
    case Qt::DecorationRole:
        if (!field)
            return mark(at);
        if (noted) {
            if (noteIcon_.isNull())
                noteIcon_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return noteIcon_;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString hint = field ? cellHint(at, *field) : rowHint(at);
        if (hint.isEmpty())
            return {};
        // The tooltip goes through plainTooltip(), while the accessible description takes the text
        // as it is.
        return role == Qt::ToolTipRole ? plainTooltip(hint) : hint;
    }
    case Qt::AccessibleTextRole: {
        // Bold type and icons mean nothing to a screen reader, so they are put in words after the
        // text: a changed title with a note reads "Titre (modifié, remarque)", with the cell's
        // text in place of "Titre".
        QStringList marks = field ? QStringList() : rowMarks(at);
        if (field && changed)
            marks << QStringLiteral("modifié");
        if (noted)
            marks << QStringLiteral("remarque");
        if (marks.isEmpty())
            return text(at, column);
        return QStringLiteral("%1 (%2)").arg(text(at, column), marks.join(QStringLiteral(", ")));
    }
    case Qt::TextAlignmentRole:
        // Aligned right so that the digits of the numbers line up; the genre starts with a number
        // too but is shown as text.
        if (column == YearColumn || column == TrackColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool FolderTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const std::optional<CellField> field = fieldOf(index.column());
    if (!field)
        return false;
    // The cell's own editor can pass a TypedCell to say that it cut the text. Another value is
    // read as a string, with cut left false.
    const TypedCell typed = value.metaType() == QMetaType::fromType<TypedCell>() ? value.value<TypedCell>() : TypedCell{value.toString()};
    // typeCell() returns a refusal or nothing, so the negation gives true when the value was
    // taken, as Qt expects.
    return !typeCell(static_cast<std::size_t>(index.row()), *field, typed.text, typed.cut);
}

Qt::ItemFlags FolderTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A file that could not be read has no cell to edit, and neither does the name column, which
    // has no field.
    if (index.isValid() && fieldOf(index.column()) && !edits_.row(static_cast<std::size_t>(index.row())).error)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant FolderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class handles the vertical header, which it numbers from 1, and sections outside
    // the captions.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kCaptions[section]);
    return {};
}
