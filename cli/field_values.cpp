// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_values.h"

#include "cell_rules.h"
#include "cli_texts.h"
#include "qt_text.h"
#include "single_line.h"
#include "tag_fields.h"
#include "tag_record.h"
#include "typed_text.h"
#include "whole_character_fit.h"

namespace {

// What a refused value is called: by its option, or as a name's.
using RefusalText = QString (*)(Id3v2Text field, const QString& value, CellRefusal refusal);

// Where a value comes from: an option's genre may be a name of the list, a
// name's is a number, as a cell's.
enum class ValueSource { Option, FileName };

// A text field, or the year, as typed into the window: its first line,
// composed and in the page, cut when asked to.
std::optional<FieldValue> textValue(Id3v2Text field, const QString& given, std::size_t width, bool truncate,
                                    const CodePage& page, QString& problem,
                                    RefusalText refused = cliTexts::refusedValue)
{
    const std::u16string_view units(reinterpret_cast<const char16_t*>(given.utf16()),
                                    static_cast<std::size_t>(given.size()));
    FieldValue value;
    value.given = given;
    // Only the first line is kept; the note records that there was more, so the loss can be told.
    const QString line = given.left(static_cast<qsizetype>(firstLineEnd(units)));
    value.note.linesDropped = line.size() < given.size();
    TypedText typed = typedInPage(line, page);
    std::optional<CellRefusal> refusal = cellRefusal(field, typed.bytes, width);
    // Only excess length can be cured by a cut; any other refusal stands even with truncate. The
    // kept text is converted and checked again, so that the bytes and the replaced characters
    // describe the shortened value: 35 one-byte letters at width 30 leave 30.
    if (refusal == CellRefusal::TooLong && truncate) {
        typed = typedInPage(fitWholeCharacters({}, line, {}, static_cast<int>(width), page).kept, page);
        value.note.cutTo = width;
        refusal = cellRefusal(field, typed.bytes, width);
    }
    if (refusal) {
        problem = refused(field, given, *refusal);
        return std::nullopt;
    }
    value.bytes = std::move(typed.bytes);
    // Taken from the composed text, since the page's bytes are not UTF-8.
    value.utf8 = QString::fromStdU16String(typed.composed).toStdString();
    value.note.replaced = std::move(typed.replaced);
    return value;
}

// A number, or for an option's genre a name of the list in any case.
std::optional<FieldValue> numberValue(Id3v2Text field, const QString& given, QString& problem, ValueSource source)
{
    const RefusalText refused = source == ValueSource::Option ? cliTexts::refusedValue : cliTexts::refusedNameValue;
    FieldValue value;
    value.given = given;
    const QString trimmed = given.trimmed();
    value.bytes = trimmed.toStdString();
    // A blank genre skips the lookup: an empty result there means an unknown name, whereas an
    // empty value is how a field is emptied. A genre from a file's name skips it too and has to be
    // a number.
    if (field == Id3v2Text::Genre && source == ValueSource::Option && !trimmed.isEmpty()) {
        value.bytes = genreNumberOf(trimmed.toStdU16String());
        if (value.bytes.empty()) {
            problem = cliTexts::unknownGenre(given);
            return std::nullopt;
        }
    }
    if (const std::optional<CellRefusal> refusal = cellRefusal(field, value.bytes, kCommentWidth)) {
        problem = refused(field, given, *refusal);
        return std::nullopt;
    }
    // Put in normal form only once accepted; the result also serves as UTF-8.
    value.bytes = normalCellText(field, value.bytes);
    value.utf8 = value.bytes;
    return value;
}

std::optional<FieldValue> fieldValue(Id3v2Text field, const QString& text, bool truncate, const CodePage& page,
                                     QString& problem, ValueSource source)
{
    // The year is not handled here although it is made of digits: it goes through textValue and
    // can be cut.
    if (field == Id3v2Text::Genre || field == Id3v2Text::Track)
        return numberValue(field, text, problem, source);
    // The cast needs Id3v2Text and TagField to give these fields the same numbers; reordering one
    // enum alone would apply another field's width.
    return textValue(field, text, fieldWidth(static_cast<TagField>(field), kCommentWidth), truncate, page, problem,
                     source == ValueSource::Option ? cliTexts::refusedValue : cliTexts::refusedNameValue);
}

} // namespace

FieldValues checkFieldValues(const SetRequest& request, const CodePage& page)
{
    FieldValues checked;
    // Stops at the first refusal, so with both title and year wrong only the title is reported.
    // Values accepted earlier stay filled in, so problem has to be looked at before they are used.
    for (std::size_t i = 0; i < kId3v2TextCount && checked.problem.isEmpty(); ++i)
        if (const std::optional<std::string>& given = request.values[i])
            checked.values[i] = fieldValue(static_cast<Id3v2Text>(i), fromNativePath(*given), request.truncate, page,
                                           checked.problem, ValueSource::Option);
    return checked;
}

FieldValues nameFieldValues(const FileNameMatch& match, bool truncate, const CodePage& page)
{
    FieldValues checked;
    // Same loop as for the options, but a match holds UTF-8 and not the system's bytes, hence the
    // different decoding.
    for (std::size_t i = 0; i < kId3v2TextCount && checked.problem.isEmpty(); ++i)
        if (const std::optional<std::string>& given = match.values[i])
            checked.values[i] = fieldValue(static_cast<Id3v2Text>(i), QString::fromStdString(*given), truncate, page,
                                           checked.problem, ValueSource::FileName);
    return checked;
}

std::optional<FieldValue> commentBesideTrack(const FieldValue& comment, const CodePage& page)
{
    // A comment of 28 bytes is left alone; one of 29 is cut.
    if (comment.bytes.size() <= kCommentWidthWithTrack)
        return std::nullopt;
    QString problem;
    // Starts again from the value as given, not from the bytes already cut to 30, so the note
    // covers everything lost since the original.
    std::optional<FieldValue> cut =
        textValue(Id3v2Text::Comment, comment.given, kCommentWidthWithTrack, true, page, problem);
    return cut;
}
