// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_order.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Weight = SortWeight;
using Table = std::array<SortWeight, 256>;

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

int EntryOrder::compare(std::string_view a, std::string_view b) const
{
    // The letters decide first; the accents only between texts of the same
    // letters, step by step as the letters are, so that the order is a true
    // one for sorting and searching.
    const Table& table = *weights_;
    // Equal bytes weigh the same in both passes: a shared beginning, however
    // long, is passed over at the speed of a byte comparison.
    const std::size_t shared = static_cast<std::size_t>(
        std::ranges::mismatch(a, b).in1 - a.begin());
    a.remove_prefix(shared);
    b.remove_prefix(shared);
    const int primary = compareSteps(a, b, table, [](WeightStream::Step s) { return s.primary; });
    if (primary != 0)
        return primary;
    return compareSteps(a, b, table, [](WeightStream::Step s) { return s.secondary; });
}

std::uint32_t EntryOrder::leadingKey(std::string_view text, std::size_t skipped) const
{
    // A letter's weight plus one in each byte, 0 once the text has ended,
    // which sorts first as a text that ends first does. Every page's weights
    // are below 255.
    WeightStream steps(text, *weights_);
    for (std::size_t i = 0; i < skipped && !steps.atEnd(); ++i)
        steps.next();
    std::uint32_t key = 0;
    for (int i = 0; i < 4; ++i)
        key = key << 8 | (steps.atEnd() ? 0u : static_cast<std::uint32_t>(steps.next().primary + 1));
    return key;
}
