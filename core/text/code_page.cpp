// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page.h"

#include "locale_code_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::string inCase(std::string_view text, int (*change)(int))
{
    std::string changed(text);
    for (char& c : changed)
        c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return changed;
}

bool isCombiningMark(char16_t c) { return c >= 0x0300 && c < 0x0370; }

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

void appendCodePoint(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

// The code point of the sequence at pos and its length; 0 for a length when
// the bytes there are no valid sequence.
std::pair<char32_t, std::size_t> decodeUtf8At(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length;
    char32_t cp;
    char32_t least;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead < 0xE0)
        length = 2, cp = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3, cp = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4, cp = lead & 0x07, least = 0x10000;
    else
        return {0, 0};
    if (pos + length > s.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
        return {0, 0};
    return {cp, length};
}

} // namespace

bool isSupportedCodePage(int page)
{
    return std::find(kSupportedCodePages.begin(), kSupportedCodePages.end(), page) != kSupportedCodePages.end();
}

int codePageForLocale(std::string_view locale)
{
    // language[_TERRITORY][.codeset][@modifier], looked up from the most
    // particular form to the language alone.
    const std::size_t modifierAt = std::min(locale.find('@'), locale.size());
    const std::string_view name = locale.substr(0, std::min(locale.find('.'), modifierAt));
    const std::size_t territoryAt = std::min(name.find('_'), name.size());
    const std::string language = inCase(name.substr(0, territoryAt), ::tolower);
    const std::string territory = inCase(name.substr(territoryAt), ::toupper);
    const std::string modifier = inCase(locale.substr(modifierAt), ::tolower);
    for (const std::string& key : {language + territory + modifier, language + modifier, language + territory, language})
        for (const LocaleCodePage& entry : localeCodePages())
            if (entry.locale == key)
                return entry.page;
    return 1252;
}

int systemCodePage()
{
#ifdef _WIN32
    const int page = static_cast<int>(::GetACP());
    return isSupportedCodePage(page) ? page : 1252;
#else
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return codePageForLocale(value);
    return 1252;
#endif
}

// The byte of each character the page holds, in each of its Unicode forms,
// and of each character Windows writes as one of them.
struct CodePage::Encoder {
    explicit Encoder(const CodePageTable& table);
    std::unordered_map<char16_t, unsigned char> single;
    std::vector<Composition> sequences; // longest first
};

CodePage::Encoder::Encoder(const CodePageTable& table)
{
    for (unsigned value = 0x80; value < 0x100; ++value)
        single.emplace(table.upper[value - 0x80], static_cast<unsigned char>(value));
    for (const Composition& c : table.compositions) {
        if (c.text[1] == 0)
            single.emplace(c.text[0], c.byte);
        else
            sequences.push_back(c);
    }
    // After the page's own forms, which win over a look-alike.
    for (const BestFit& fit : codePageBestFits(table.number))
        single.emplace(fit.character, fit.byte);
    std::stable_sort(sequences.begin(), sequences.end(),
                     [](const Composition& a, const Composition& b) { return a.text[2] != 0 && b.text[2] == 0; });
}

// Each page's, in the order of the tables, built the first time text is
// written in that page and never changed after: threads only ever read
// them. A program that only reads tags builds none.
const CodePage::Encoder& CodePage::encoderAt(std::size_t index)
{
    static const std::span<const CodePageTable> tables = codePageTables();
    static std::vector<std::once_flag> built(tables.size());
    static std::vector<std::optional<Encoder>> encoders(tables.size());
    std::call_once(built[index], [index] { encoders[index].emplace(tables[index]); });
    return *encoders[index];
}

CodePage::CodePage(int number)
{
    const std::span<const CodePageTable> tables = codePageTables();
    const auto found = std::ranges::find(tables, number, &CodePageTable::number);
    if (found == tables.end())
        throw std::invalid_argument("unsupported code page");
    table_ = &*found;
}

int CodePage::number() const { return table_->number; }

const std::array<SortWeight, 256>& CodePage::sortWeights() const { return table_->weights; }

std::u16string CodePage::toUtf16(std::string_view bytes) const
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto value = static_cast<unsigned char>(bytes[i]);
        text[i] = value < 0x80 ? value : table_->upper[value - 0x80];
    }
    return text;
}

std::string CodePage::toUtf8(std::string_view bytes) const
{
    if (isAscii(bytes))
        return std::string(bytes);
    return utf16ToUtf8(toUtf16(bytes));
}

std::string CodePage::fromUtf16(std::u16string_view text) const
{
    const Encoder& encoder = encoderAt(static_cast<std::size_t>(table_ - codePageTables().data()));
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (i + 1 < text.size() && isCombiningMark(text[i + 1])) {
            const auto composed = std::find_if(encoder.sequences.begin(), encoder.sequences.end(), [&](const Composition& s) {
                const std::size_t length = s.text[2] != 0 ? 3 : 2;
                return text.substr(i, length) == std::u16string_view(s.text, length);
            });
            if (composed != encoder.sequences.end()) {
                bytes += static_cast<char>(composed->byte);
                i += composed->text[2] != 0 ? 2 : 1;
                continue;
            }
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i; // one character, one "?"
        const auto found = encoder.single.find(c);
        bytes += found != encoder.single.end() ? static_cast<char>(found->second) : '?';
    }
    return bytes;
}

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = decodeUtf8At(bytes, pos).second;
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::u16string utf8ToUtf16(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto [cp, length] = decodeUtf8At(bytes, pos);
        if (length == 0) {
            text += kReplacement;
            ++pos;
        } else {
            appendCodePoint(text, cp);
            pos += length;
        }
    }
    return text;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        char32_t cp = text[pos];
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        if (high && pos + 1 < text.size() && text[pos + 1] >= 0xDC00 && text[pos + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++pos] - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        if (cp < 0x80) {
            bytes += static_cast<char>(cp);
        } else if (cp < 0x800) {
            bytes += static_cast<char>(0xC0 | (cp >> 6));
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            bytes += static_cast<char>(0xE0 | (cp >> 12));
            bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (cp >> 18));
            bytes += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return bytes;
}

bool isAscii(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
