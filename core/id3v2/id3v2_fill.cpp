// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_fill.h"

#include "genres.h"
#include "single_line.h"
#include "track_number.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kTextWidth = 30;
constexpr std::size_t kYearDigits = 4;
constexpr int kHighestGenre = 255;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::string asciiOf(std::u16string_view digits) { return std::string(digits.begin(), digits.end()); }

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    return text;
}

// Old taggers wrote frames marked ISO-8859-1 in their system's page, and
// Windows taggers in 1252, whose letters stand where Latin-1 has only
// controls.
std::u16string sourceText(const Id3v2Frame& frame, const CodePage& page, FillNote& note)
{
    if (frame.latin1Bytes) {
        const std::string& bytes = *frame.latin1Bytes;
        std::u16string text = page.toUtf16(bytes);
        note.readInCodePage = !std::equal(bytes.begin(), bytes.end(), text.begin(), text.end(), [](char b, char16_t c) {
            return static_cast<unsigned char>(b) == c;
        });
        return text;
    }
    return utf8ToUtf16(frame.utf8);
}

// What a page reads from a byte it leaves undefined: a character it lacks.
bool undefinedInPages(char16_t c) { return (c >= 0x80 && c < 0xA0) || (c >= 0xE000 && c < 0xF900); }

// What the page writes for a character: "?" for one it lacks whatever
// Windows would make of it.
std::u16string writtenAs(const std::u16string& character, const CodePage& page)
{
    if (character.size() == 1 && undefinedInPages(character.front()))
        return u"?";
    return page.toUtf16(page.fromUtf16(character));
}

std::string fittedText(const std::u16string& text, std::size_t limit, const CodePage& page, const TextFitter& fit,
                       FillNote& note)
{
    note.linesDropped = firstLineEnd(std::u16string_view(text)) < text.size();
    const FittedText fitted = fit(text, limit);
    if (fitted.kept.size() < fitted.line.size())
        note.cutTo = limit;
    note.replaced = replacedCharacters(fitted.kept, page);
    return writtenInPage(fitted.kept, page);
}

std::string yearOf(std::u16string_view text)
{
    text = trimmed(text);
    std::size_t digits = 0;
    while (digits < std::min(text.size(), kYearDigits) && isDigit(text[digits]))
        ++digits;
    return asciiOf(text.substr(0, digits));
}

// "3/12" is track 3 of 12.
std::string trackOf(std::u16string_view text)
{
    const std::u16string_view number = trimmed(text.substr(0, text.find(u'/')));
    if (number.empty() || !std::all_of(number.begin(), number.end(), isDigit))
        return {};
    try {
        return trackText(parseTrack(asciiOf(number)));
    } catch (const TrackRangeError&) {
        return {};
    }
}

std::string numberOfGenre(std::u16string_view digits)
{
    if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return {};
    const int number = std::stoi(asciiOf(digits));
    return number <= kHighestGenre ? std::to_string(number) : std::string();
}

bool sameLetters(std::u16string_view text, std::string_view name)
{
    const auto lower = [](char32_t c) { return c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c; };
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(), [&](char16_t a, char b) {
               return lower(a) == lower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string genreNumberOf(std::u16string_view text)
{
    text = trimmed(text);
    if (text.starts_with(u'(')) {
        const std::size_t end = text.find(u')');
        return end == std::u16string_view::npos ? std::string() : numberOfGenre(text.substr(1, end - 1));
    }
    if (!text.empty() && isDigit(text.front()))
        return numberOfGenre(text);
    const auto named = std::find_if(genreNames.begin(), genreNames.end(),
                                    [&](std::string_view name) { return sameLetters(text, name); });
    return named == genreNames.end() ? std::string() : std::to_string(named - genreNames.begin());
}

std::vector<std::pair<std::u16string, std::u16string>> replacedCharacters(std::u16string_view text, const CodePage& page)
{
    std::vector<std::pair<std::u16string, std::u16string>> replaced;
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        const std::u16string character(text.substr(i, pair ? 2 : 1));
        i += character.size();
        std::u16string written = writtenAs(character, page);
        if (written != character &&
            std::none_of(replaced.begin(), replaced.end(), [&](const auto& r) { return r.first == character; }))
            replaced.emplace_back(character, std::move(written));
    }
    return replaced;
}

std::string writtenInPage(std::u16string text, const CodePage& page)
{
    std::replace_if(text.begin(), text.end(), undefinedInPages, u'?');
    return page.fromUtf16(text);
}

Id3v2Fill fillFromId3v2(const Id3v2Texts& texts, const TagTexts& shown, const std::string& shownTrack,
                        const CodePage& page, const TextFitter& fit)
{
    Id3v2Fill fill;
    // A frame that cannot be read leaves its field as shown; nullopt for any other.
    const auto unreadable = [&](Id3v2Text from, FillNote& note) {
        note.unreadable = texts.unreadable[static_cast<std::size_t>(from)];
        return note.unreadable.has_value();
    };
    const auto numberField = [&](Id3v2Text from, FillNote& note, std::string (*valueOf)(std::u16string_view)) {
        const std::optional<Id3v2Frame>& frame = texts[from];
        if (!frame)
            return std::string();
        const std::u16string text = sourceText(*frame, page, note);
        // Digits read the same in every page; a text refused is quoted as read.
        note.readInCodePage = false;
        std::string value = valueOf(text);
        if (value.empty() && !trimmed(text).empty())
            note.refused = text;
        return value;
    };
    fill.track = unreadable(Id3v2Text::Track, fill.trackNote) ? shownTrack
                                                               : numberField(Id3v2Text::Track, fill.trackNote, trackOf);
    const bool hasTrack = !fill.track.empty() && parseTrack(fill.track) != 0;
    const std::size_t commentWidth = hasTrack ? kCommentWidthWithTrack : kCommentWidth;
    for (const TagField field : kAllTagFields) {
        FillNote& note = fill.notes[static_cast<std::size_t>(field)];
        // The six fields come in the same order in both.
        const auto from = static_cast<Id3v2Text>(field);
        if (unreadable(from, note)) {
            fill.texts[field] = shown[field];
            // The ID3v1 tag holds 28 bytes of it beside the track.
            if (field == TagField::Comment && fill.texts[field].size() > commentWidth) {
                fill.texts[field].resize(commentWidth);
                note.cutTo = commentWidth;
            }
            continue;
        }
        switch (field) {
        case TagField::Year:
            fill.texts[field] = numberField(from, note, yearOf);
            break;
        case TagField::Genre:
            fill.texts[field] = numberField(from, note, genreNumberOf);
            break;
        default:
            if (const std::optional<Id3v2Frame>& frame = texts[from])
                fill.texts[field] = fittedText(sourceText(*frame, page, note),
                                               field == TagField::Comment ? commentWidth : kTextWidth, page, fit, note);
        }
    }
    return fill;
}

std::u16string id3v2FrameText(const Id3v2Frame& frame, const CodePage& page)
{
    FillNote unused;
    return sourceText(frame, page, unused);
}
