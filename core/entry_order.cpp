// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_order.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct Weight {
    std::uint16_t primary[2]; // the second one for "æ", "œ", "ß" and the like
    std::uint8_t secondary;   // the accent
};

using Table = std::array<Weight, 256>;

// Letters with the base letter they sort with, and their accent's rank.
struct Variant {
    unsigned char byte;
    char base;
    std::uint8_t accent;
};
enum : std::uint8_t { Acute = 1, Grave, Circumflex, Diaeresis, Tilde, Ring, Cedilla, Caron, Stroke, Hook };
constexpr Variant kVariants[] = {
    {0xE1, 'a', Acute},      {0xC1, 'a', Acute},      {0xE0, 'a', Grave},     {0xC0, 'a', Grave},
    {0xE2, 'a', Circumflex}, {0xC2, 'a', Circumflex}, {0xE4, 'a', Diaeresis}, {0xC4, 'a', Diaeresis},
    {0xE3, 'a', Tilde},      {0xC3, 'a', Tilde},      {0xE5, 'a', Ring},      {0xC5, 'a', Ring},
    {0xE7, 'c', Cedilla},    {0xC7, 'c', Cedilla},    {0xF0, 'd', Stroke},    {0xD0, 'd', Stroke},
    {0xE9, 'e', Acute},      {0xC9, 'e', Acute},      {0xE8, 'e', Grave},     {0xC8, 'e', Grave},
    {0xEA, 'e', Circumflex}, {0xCA, 'e', Circumflex}, {0xEB, 'e', Diaeresis}, {0xCB, 'e', Diaeresis},
    {0x83, 'f', Hook},       {0xED, 'i', Acute},      {0xCD, 'i', Acute},     {0xEC, 'i', Grave},
    {0xCC, 'i', Grave},      {0xEE, 'i', Circumflex}, {0xCE, 'i', Circumflex}, {0xEF, 'i', Diaeresis},
    {0xCF, 'i', Diaeresis},  {0xF1, 'n', Tilde},      {0xD1, 'n', Tilde},     {0xF3, 'o', Acute},
    {0xD3, 'o', Acute},      {0xF2, 'o', Grave},      {0xD2, 'o', Grave},     {0xF4, 'o', Circumflex},
    {0xD4, 'o', Circumflex}, {0xF6, 'o', Diaeresis},  {0xD6, 'o', Diaeresis}, {0xF5, 'o', Tilde},
    {0xD5, 'o', Tilde},      {0xF8, 'o', Stroke},     {0xD8, 'o', Stroke},    {0x9A, 's', Caron},
    {0x8A, 's', Caron},      {0xFA, 'u', Acute},      {0xDA, 'u', Acute},     {0xF9, 'u', Grave},
    {0xD9, 'u', Grave},      {0xFB, 'u', Circumflex}, {0xDB, 'u', Circumflex}, {0xFC, 'u', Diaeresis},
    {0xDC, 'u', Diaeresis},  {0xFD, 'y', Acute},      {0xDD, 'y', Acute},     {0xFF, 'y', Diaeresis},
    {0x9F, 'y', Diaeresis},  {0x9E, 'z', Caron},      {0x8E, 'z', Caron},
};

struct Expansion {
    unsigned char byte;
    char first, second;
};
constexpr Expansion kExpansions[] = {
    {0xE6, 'a', 'e'}, {0xC6, 'a', 'e'}, {0x9C, 'o', 'e'}, {0x8C, 'o', 'e'}, {0xDF, 's', 's'},
};

// Everything that is neither letter nor digit, in the order of the usual
// collation tables: blanks, punctuation, symbols, currency.
constexpr std::string_view kBlanks = " \xA0\t";
constexpr std::string_view kPunctuationAndSymbols =
    "_-\x96\x97,;:!\xA1?\xBF.\x85'\x91\x92\x82\"\x93\x94\x84\xAB\xBB\x8B\x9B()[]{}\xA7\xB6@*/\\&#%\x89\x86\x87"
    "\x95`\xB4^\xAF\xA8\xB8\x88\x98\xB0\xA9\xAE+\xB1\xF7\xD7<=>\xAC|\xA6~\xA4\xA2$\xA3\xA5\x80\xB5\xB7\x99"
    "\xAA\xBA\xAD";
constexpr std::string_view kDigits = "0123456789";

Table buildTable()
{
    Table table{};
    std::uint16_t next = 1; // 0: control bytes, before everything
    for (const char c : kBlanks)
        table[static_cast<unsigned char>(c)] = {{next++, 0}, 0};
    for (const char c : kPunctuationAndSymbols)
        table[static_cast<unsigned char>(c)] = {{next++, 0}, 0};
    for (const char c : kDigits)
        table[static_cast<unsigned char>(c)] = {{next++, 0}, 0};
    table[0xB9] = table[static_cast<unsigned char>('1')]; // superscripts as their digits
    table[0xB2] = table[static_cast<unsigned char>('2')];
    table[0xB3] = table[static_cast<unsigned char>('3')];
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Weight w{{next++, 0}, 0};
        table[static_cast<unsigned char>(letter)] = w;
        table[static_cast<unsigned char>(letter - 'a' + 'A')] = w;
    }
    table[0xFE] = table[0xDE] = {{next++, 0}, 0}; // thorn, after z
    for (const Variant& v : kVariants)
        table[v.byte] = {{table[static_cast<unsigned char>(v.base)].primary[0], 0}, v.accent};
    for (const Expansion& e : kExpansions)
        table[e.byte] = {{table[static_cast<unsigned char>(e.first)].primary[0],
                          table[static_cast<unsigned char>(e.second)].primary[0]},
                         Stroke};
    // The fractions sort after the digits they start with.
    table[0xBC] = table[0xBD] = table[0xBE] = {{next++, 0}, 0};
    return table;
}

const Table& weights()
{
    static const Table table = buildTable();
    return table;
}

// Walks a text's weights, one step for each letter it sorts as: an expanded
// "æ" gives two steps, each with its own primary weight and the accent.
class WeightStream {
public:
    WeightStream(std::string_view text, const Table& table) : text_(text), table_(table) {}
    bool atEnd() const { return pos_ == text_.size(); }
    struct Step {
        std::uint16_t primary;
        std::uint8_t secondary;
    };
    Step next()
    {
        const Weight& w = table_[static_cast<unsigned char>(text_[pos_])];
        if (half_ == 0 && w.primary[1] != 0) {
            half_ = 1;
            return {w.primary[0], w.secondary};
        }
        const Step step{w.primary[half_], w.secondary};
        half_ = 0;
        ++pos_;
        return step;
    }

private:
    std::string_view text_;
    const Table& table_;
    std::size_t pos_ = 0;
    int half_ = 0;
};

// Compares one weight of the two texts' steps in turn; a text that ends
// first sorts first.
template <class WeightOf>
int compareSteps(std::string_view a, std::string_view b, const Table& table, WeightOf weightOf)
{
    WeightStream sa(a, table), sb(b, table);
    while (!sa.atEnd() && !sb.atEnd()) {
        const auto wa = weightOf(sa.next()), wb = weightOf(sb.next());
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return sa.atEnd() ? (sb.atEnd() ? 0 : -1) : 1;
}

} // namespace

bool entryLess(std::string_view a, std::string_view b)
{
    // The letters decide first; the accents only between texts of the same
    // letters, step by step as the letters are, so that the order is a true
    // one for sorting and searching.
    const Table& table = weights();
    const int primary = compareSteps(a, b, table, [](WeightStream::Step s) { return s.primary; });
    if (primary != 0)
        return primary < 0;
    return compareSteps(a, b, table, [](WeightStream::Step s) { return s.secondary; }) < 0;
}
