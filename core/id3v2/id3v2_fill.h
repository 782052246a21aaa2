// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of an ID3v1 tag made from the texts of an ID3v2 tag, and what
// each field lost on the way: an ID3v1 tag holds 30 bytes of one code page.
#pragma once

#include "code_page.h"
#include "id3v2_tag.h"
#include "tag_fields.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a text enters a field, as the user's paste into the empty field does:
// its first line composed, and the start of it, in whole characters, that
// fits limitInBytes of the code page in force. The window's own rule.
struct FittedText {
    std::u16string line; // the composed first line
    std::u16string kept;
};
using TextFitter = std::function<FittedText(std::u16string_view text, std::size_t limitInBytes)>;

// What a field lost, or how it was read; nothing for a field taken whole.
struct FillNote {
    bool linesDropped = false; // only the first line is kept
    std::size_t cutTo = 0;     // the text was cut to this many bytes; 0 when not
    // Each character the page cannot hold, once, with what the page writes instead.
    std::vector<std::pair<std::u16string, std::u16string>> replaced;
    // An ISO-8859-1 frame with bytes above 127, read in the code page in force.
    bool readInCodePage = false;
    // A year, genre or track that gives no value: the frame's text, and the
    // field is left empty.
    std::optional<std::u16string> refused;
    // The tag holds a frame for the field, or may, that cannot be read: the
    // field is left as it was.
    std::optional<Id3v2Unreadable> unreadable;

    bool isEmpty() const
    {
        return !linesDropped && cutTo == 0 && replaced.empty() && !readInCodePage && !refused && !unreadable;
    }
};

struct Id3v2Fill {
    TagTexts texts;    // bytes in the code page
    std::string track; // digits, empty for none
    std::array<FillNote, kAllTagFields.size()> notes;
    FillNote trackNote;

    const FillNote& note(TagField field) const { return notes[static_cast<std::size_t>(field)]; }
};

// A frame the tag lacks leaves its field empty, as a copy of the tag; one
// that cannot be read leaves the field as it was in shown and shownTrack.
// The year is the frame's first four digits, the track the number before
// "/", the genre a number, "(n)", or a name of the table in any case. A
// frame marked ISO-8859-1 is read in page, 1252 too: its bytes 0x80 to 0x9F
// are the letters that Windows taggers meant, not Latin-1's controls. A
// character that page leaves undefined is replaced, as one the page lacks.
// The comment keeps 28 bytes beside a track, even one left as it was.
Id3v2Fill fillFromId3v2(const Id3v2Texts& texts, const TagTexts& shown, const std::string& shownTrack,
                        const CodePage& page, const TextFitter& fit);

// A genre's number from a number, "(17)" with or without a name after it,
// or a name of the table in any case; empty when it gives none up to 255.
std::string genreNumberOf(std::u16string_view text);

// A frame's whole text as the fill reads it, before it is fitted to a field.
std::u16string id3v2FrameText(const Id3v2Frame& frame, const CodePage& page);

// A text as a field holds it in page: a character the page lacks as "?",
// whatever Windows would make of it, another as Windows writes it. The
// fill's rule, which a text typed into the folder's table follows too.
std::string writtenInPage(std::u16string text, const CodePage& page);
// Each character of text that writtenInPage gives back as another, once,
// with what it gives instead: what a mark says was replaced.
std::vector<std::pair<std::u16string, std::u16string>> replacedCharacters(std::u16string_view text,
                                                                          const CodePage& page);
