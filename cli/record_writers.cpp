// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_writers.h"

#include "cli_texts.h"
#include "code_page.h"

#include <QString>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// The keys of the fields, by Id3v2Text, in JSON and TSV alike.
constexpr std::array<std::string_view, kId3v2TextCount> kKeys = {"title",   "artist", "album", "year",
                                                                  "comment", "genre",  "track"};
// The order of the columns: the fields as the window holds them.
constexpr std::array<Id3v2Text, kId3v2TextCount> kColumns = {Id3v2Text::Title,   Id3v2Text::Artist, Id3v2Text::Album,
                                                             Id3v2Text::Year,    Id3v2Text::Track,  Id3v2Text::Comment,
                                                             Id3v2Text::Genre};

// Indexed by the enum's value, not by the column: Track is last among the keys but fifth among the
// columns.
std::string_view keyOf(Id3v2Text field) { return kKeys[static_cast<std::size_t>(field)]; }

// The size goes along because a string_view need not end in a null.
QString qStringOfUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A name in UTF-8 already is shown as it is: spared two conversions a file.
std::string shownName(std::string_view path)
{
    return isValidUtf8(path) ? std::string(path) : cliTexts::shownPath(std::string(path)).toStdString();
}

// Empty when the name is UTF-8 already.
std::string nameBytes(std::string_view path)
{
    if (isValidUtf8(path))
        return {};
    std::string hex;
    for (const char c : path) {
        // Two digits and the closing null. The cast below keeps a byte such as 0xE9 at "e9": as a
        // negative char it would widen to ffffffe9, of which this buffer would keep "ff".
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

// How TSV writes a byte, or nullptr for a byte written as it is.
const char* tsvEscape(char c)
{
    // The backslash is escaped as well, so that a reader can tell a real tab, written \t, from a
    // backslash followed by a t in the text.
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

// Onto the line as it grows, a run of plain bytes at a time: no string of
// its own for each cell.
void appendTsvCell(std::string& line, std::string_view text)
{
    // Start of the bytes not yet copied. For a, tab, b: at i = 1 the "a" and the escape are
    // appended and this becomes 2, then the "b" follows after the loop.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char* escaped = tsvEscape(text[i])) {
            line.append(text.data() + plainFrom, i - plainFrom).append(escaped);
            plainFrom = i + 1;
        }
    }
    // The whole text when nothing was escaped; nothing when the last byte was, since plainFrom
    // then equals the size.
    line.append(text.data() + plainFrom, text.size() - plainFrom);
}

// Escapes what JSON forbids inside a string: the quote, the backslash and the controls below 0x20.
// Bytes from 0x80 up pass unchanged, so the text must be UTF-8 by the time it comes here.
std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // Without the cast, the bytes of an accented letter would be negative where char is
            // signed, and be taken for controls.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
    }
    return quoted += '"';
}

// The track and the genre are numbers, or null when the field holds none.
std::string jsonValue(Id3v2Text field, std::string_view value)
{
    // The digits go out without quotes. An empty text would leave nothing after the colon, which
    // is not JSON, hence null.
    if (field == Id3v2Text::Track || field == Id3v2Text::Genre)
        return value.empty() ? "null" : std::string(value);
    return jsonString(value);
}

} // namespace

// Must keep the order in which tsvRecordInto writes its cells: the name, seven fields, the genre's
// name, seven ID3v2 texts and the name's bytes, 17 columns in all.
std::string tsvHeader()
{
    std::string header = "file";
    for (const Id3v2Text field : kColumns)
        (header += '\t') += keyOf(field);
    header += "\tgenre_name";
    for (const Id3v2Text field : kColumns)
        (header += "\tid3v2_") += keyOf(field);
    return header += "\tfile_bytes\n";
}

void tsvRecordInto(std::string& line, const FileRecord& record)
{
    line.clear();
    const bool utf8Name = isValidUtf8(record.path());
    if (utf8Name)
        appendTsvCell(line, record.path());
    else
        appendTsvCell(line, shownName(record.path()));
    // The view that field() returns may point into this string, so each cell is appended before
    // the next call overwrites it.
    std::string scratch;
    for (const Id3v2Text field : kColumns) {
        line += '\t';
        // field() reads the tag without testing for it, so this test must come first. The tab is
        // already written: a missing value leaves an empty cell and the later columns stay in
        // place.
        if (record.hasTag())
            appendTsvCell(line, record.field(field, scratch));
    }
    appendTsvCell(line += '\t', record.genreName());
    for (const Id3v2Text field : kColumns) {
        line += '\t';
        if (const std::optional<std::string>& players = record.players(field))
            appendTsvCell(line, *players);
    }
    line += '\t';
    if (!utf8Name)
        line += nameBytes(record.path());
    line += '\n';
}

std::string jsonRecord(const FileRecord& record)
{
    std::string json = "{\"file\":" + jsonString(shownName(record.path()));
    // Unlike the TSV column, this key is left out when the name is UTF-8.
    if (const std::string bytes = nameBytes(record.path()); !bytes.empty())
        json += ",\"file_bytes\":" + jsonString(bytes);
    // A file without a tag gives null here, which a script can tell from a tag whose fields are
    // empty.
    json += ",\"tag\":";
    if (!record.hasTag()) {
        json += "null";
    } else {
        json += '{';
        std::string scratch;
        for (const Id3v2Text field : kColumns) {
            if (field != kColumns.front())
                json += ',';
            json += jsonString(keyOf(field)) + ':' + jsonValue(field, record.field(field, scratch));
        }
        const std::string_view genreName = record.genreName();
        json += ",\"genre_name\":" + (genreName.empty() ? std::string("null") : jsonString(genreName));
        json += '}';
    }
    json += ",\"id3v2\":{";
    // A flag, where the loop above compares with the first column: fields that do not differ are
    // skipped here, so the first one written may be any of them.
    bool first = true;
    for (const Id3v2Text field : kColumns) {
        if (const std::optional<std::string>& players = record.players(field)) {
            if (!first)
                json += ',';
            first = false;
            // Quoted for the track and the genre too, since an ID3v2 text need not be a plain
            // number: a track may read "3/12".
            json += jsonString(keyOf(field)) + ':' + jsonString(*players);
        }
    }
    // Closes the id3v2 object, left as {} when nothing differs, then the record; the newline ends
    // the JSON line.
    return json += "}}\n";
}

std::string textRecord(const FileRecord& record)
{
    std::string text = shownName(record.path()) + '\n';
    if (!record.hasTag())
        text += "  " + cliTexts::noTag().toStdString() + '\n';
    std::string scratch;
    for (const Id3v2Text field : kColumns) {
        const std::optional<std::string>& players = record.players(field);
        // Without a tag, a field is listed only if the ID3v2 tag has something to show for it.
        if (!record.hasTag() && !players)
            continue;
        // The negative width pads on the right: a label of 5 characters gets 6 spaces, and one
        // longer than 11 is not cut.
        QString line = QStringLiteral("  %1 : ").arg(cliTexts::fieldName(field), -11);
        if (record.hasTag()) {
            line += qStringOfUtf8(record.field(field, scratch));
            if (const std::string_view genreName = record.genreName(); field == Id3v2Text::Genre && !genreName.empty())
                line += QStringLiteral(" (%1)").arg(qStringOfUtf8(genreName));
        }
        if (players)
            line += QStringLiteral("   [ID3v2 : « %1 »]").arg(QString::fromStdString(*players));
        text += line.toStdString() + '\n';
    }
    return text;
}
