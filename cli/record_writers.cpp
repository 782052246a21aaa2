// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_writers.h"

#include "cli_texts.h"
#include "code_page.h"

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

std::string_view keyOf(Id3v2Text field) { return kKeys[static_cast<std::size_t>(field)]; }

// A name in UTF-8 already is shown as it is: spared two conversions a file.
std::string shownName(const std::string& path)
{
    return isValidUtf8(path) ? path : cliTexts::shownPath(path).toStdString();
}

// Empty when the name is UTF-8 already.
std::string nameBytes(const std::string& path)
{
    if (isValidUtf8(path))
        return {};
    std::string hex;
    for (const char c : path) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

// Onto the line as it grows: no string of its own for each cell.
void appendTsvCell(std::string& line, std::string_view text)
{
    for (const char c : text) {
        if (c == '\t')
            line += "\\t";
        else if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\\')
            line += "\\\\";
        else
            line += c;
    }
}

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
std::string jsonValue(Id3v2Text field, const std::string& value)
{
    if (field == Id3v2Text::Track || field == Id3v2Text::Genre)
        return value.empty() ? "null" : value;
    return jsonString(value);
}

} // namespace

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
    if (isValidUtf8(record.path))
        appendTsvCell(line, record.path);
    else
        appendTsvCell(line, shownName(record.path));
    for (const Id3v2Text field : kColumns) {
        line += '\t';
        if (record.fields)
            appendTsvCell(line, record.field(field));
    }
    appendTsvCell(line += '\t', record.genreName);
    for (const Id3v2Text field : kColumns) {
        line += '\t';
        if (const std::optional<std::string>& players = record.players[static_cast<std::size_t>(field)])
            appendTsvCell(line, *players);
    }
    (line += '\t') += nameBytes(record.path);
    line += '\n';
}

std::string jsonRecord(const FileRecord& record)
{
    std::string json = "{\"file\":" + jsonString(shownName(record.path));
    if (const std::string bytes = nameBytes(record.path); !bytes.empty())
        json += ",\"file_bytes\":" + jsonString(bytes);
    json += ",\"tag\":";
    if (!record.fields) {
        json += "null";
    } else {
        json += '{';
        for (const Id3v2Text field : kColumns) {
            if (field != kColumns.front())
                json += ',';
            json += jsonString(keyOf(field)) + ':' + jsonValue(field, record.field(field));
        }
        json += ",\"genre_name\":" + (record.genreName.empty() ? std::string("null") : jsonString(record.genreName));
        json += '}';
    }
    json += ",\"id3v2\":{";
    bool first = true;
    for (const Id3v2Text field : kColumns) {
        if (const std::optional<std::string>& players = record.players[static_cast<std::size_t>(field)]) {
            if (!first)
                json += ',';
            first = false;
            json += jsonString(keyOf(field)) + ':' + jsonString(*players);
        }
    }
    return json += "}}\n";
}

std::string textRecord(const FileRecord& record)
{
    std::string text = shownName(record.path) + '\n';
    if (!record.fields)
        text += "  " + cliTexts::noTag().toStdString() + '\n';
    for (const Id3v2Text field : kColumns) {
        const std::optional<std::string>& players = record.players[static_cast<std::size_t>(field)];
        if (!record.fields && !players)
            continue;
        QString line = QStringLiteral("  %1 : ").arg(cliTexts::fieldName(field), -11);
        if (record.fields) {
            line += QString::fromStdString(record.field(field));
            if (field == Id3v2Text::Genre && !record.genreName.empty())
                line += QStringLiteral(" (%1)").arg(QString::fromStdString(record.genreName));
        }
        if (players)
            line += QStringLiteral("   [ID3v2 : « %1 »]").arg(QString::fromStdString(*players));
        text += line.toStdString() + '\n';
    }
    return text;
}
