// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_list.h"

#include "entry_order.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

EntryList::EntryList(CodePage page, std::initializer_list<std::string_view> entries) : page_(page)
{
    for (const std::string_view entry : entries)
        add(entry);
}

namespace {

// Where the line that starts at pos ends: at CR, LF or the end.
std::size_t lineEnd(std::string_view all, std::size_t pos)
{
    while (pos < all.size() && all[pos] != '\r' && all[pos] != '\n')
        ++pos;
    return pos;
}

// Where the entry that starts at pos ends: at a line end or a NUL.
std::size_t entryEnd(std::string_view all, std::size_t pos)
{
    while (pos < all.size() && all[pos] != '\r' && all[pos] != '\n' && all[pos] != '\0')
        ++pos;
    return pos;
}

// Past the line end at pos: CR LF, a lone CR or a lone LF.
std::size_t nextLine(std::string_view all, std::size_t pos)
{
    if (pos < all.size() && all[pos] == '\r')
        ++pos;
    if (pos < all.size() && all[pos] == '\n')
        ++pos;
    return pos;
}

} // namespace

// As a stable sort would, in place: a large list has no memory to spare for
// a sort's. Each entry's length makes room for the key of its next four
// letters, by which most entries are sorted without reading them again;
// those that share it go on with the next four, so that a beginning that
// many entries share is read once per entry rather than once per
// comparison. Equal entries keep their order in the file.
void EntryList::sortPlaces(std::vector<Place>::iterator first, std::vector<Place>::iterator last,
                           std::string_view all, const EntryOrder& order, std::size_t depth)
{
    const auto byText = [all, &order](Place a, Place b) {
        const int c = order.compare(all.substr(a.offset, a.length), all.substr(b.offset, b.length));
        return c != 0 ? c < 0 : a.offset < b.offset;
    };
    // Few entries, or texts alike far beyond what a key holds: compared whole.
    if (last - first <= 16 || depth >= 256) {
        std::sort(first, last, byText);
        return;
    }
    for (auto p = first; p != last; ++p)
        p->length = order.leadingKey(all.substr(p->offset, p->length), depth);
    std::sort(first, last,
              [](Place a, Place b) { return a.length != b.length ? a.length < b.length : a.offset < b.offset; });
    for (auto run = first; run != last;) {
        const std::uint32_t key = run->length;
        const auto end = std::find_if(run, last, [key](Place p) { return p.length != key; });
        for (auto p = run; p != end; ++p)
            p->length = static_cast<std::uint32_t>(entryEnd(all, p->offset) - p->offset);
        // Texts that ended within the key are equal but for their accents.
        if ((key & 0xFF) == 0)
            std::sort(run, end, byText);
        else if (end - run > 1)
            sortPlaces(run, end, all, order, depth + 4);
        run = end;
    }
}

EntryList EntryList::fromFile(std::string bytes, CodePage page)
{
    if (bytes.size() > kMaxBytes)
        throw std::length_error("list file too large");
    EntryList list(page);
    list.file_ = std::move(bytes);
    const std::string_view all = list.file_;
    // Counted first, so that the places of a large list are allocated once.
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < all.size(); pos = nextLine(all, lineEnd(all, pos)))
        ++lines;
    list.places_.reserve(lines);
    bool asWritten = true;
    for (std::size_t pos = 0; pos < all.size();) {
        const std::size_t stop = entryEnd(all, pos);
        const std::size_t end = lineEnd(all, stop);
        list.places_.push_back({static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(stop - pos)});
        const std::size_t next = nextLine(all, end);
        asWritten = asWritten && stop == end && next - end == 2;
        pos = next;
    }
    // The program writes its lists in order: most files need no sort.
    const auto less = [all, order = EntryOrder(page)](Place a, Place b) {
        return order(all.substr(a.offset, a.length), all.substr(b.offset, b.length));
    };
    if (!std::is_sorted(list.places_.begin(), list.places_.end(), less)) {
        asWritten = false;
        sortPlaces(list.places_.begin(), list.places_.end(), all, EntryOrder(page), 0);
    }
    list.readAsWritten_ = asWritten;
    return list;
}

std::string EntryList::toFile() const
{
    std::size_t size = 0;
    for (const Place p : places_)
        size += p.length + 2;
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t row = 0; row < places_.size(); ++row) {
        bytes += (*this)[row];
        bytes += "\r\n";
    }
    return bytes;
}

std::string_view EntryList::operator[](std::size_t row) const { return text(places_[row]); }

std::string_view EntryList::text(Place p) const
{
    if (p.offset < file_.size())
        return std::string_view(file_).substr(p.offset, p.length);
    return std::string_view(added_).substr(p.offset - file_.size(), p.length);
}

std::size_t EntryList::rowFor(std::string_view entry) const
{
    const auto found = std::ranges::upper_bound(places_, entry, EntryOrder(page_), [this](Place p) { return text(p); });
    return static_cast<std::size_t>(found - places_.begin());
}

std::size_t EntryList::add(std::string_view entry)
{
    if (file_.size() + added_.size() + entry.size() > kMaxBytes)
        throw std::length_error("list too large");
    const std::size_t row = rowFor(entry);
    const auto offset = static_cast<std::uint32_t>(file_.size() + added_.size());
    added_ += entry;
    places_.insert(places_.begin() + static_cast<std::ptrdiff_t>(row),
                   Place{offset, static_cast<std::uint32_t>(entry.size())});
    return row;
}

void EntryList::removeAt(std::size_t row) { places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(row)); }

std::optional<std::size_t> EntryList::find(std::string_view entry) const
{
    // Entries equal in order may differ in case or accents: the same bytes are
    // among the few from the first of them.
    const EntryOrder order(page_);
    auto place = std::ranges::lower_bound(places_, entry, order, [this](Place p) { return text(p); });
    for (; place != places_.end() && !order(entry, text(*place)); ++place)
        if (text(*place) == entry)
            return static_cast<std::size_t>(place - places_.begin());
    return std::nullopt;
}

bool EntryList::operator==(const EntryList& other) const
{
    if (page_ != other.page_ || size() != other.size())
        return false;
    for (std::size_t row = 0; row < size(); ++row)
        if ((*this)[row] != other[row])
            return false;
    return true;
}
