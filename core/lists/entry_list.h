// SPDX-License-Identifier: GPL-3.0-or-later
// A remembered list in its order, and its file: text in the list's code
// page, one entry a line, no header. The entries stay in the bytes of the
// file they were read from, with their places beside them, so that a list of
// a million entries costs little more than its file.
#pragma once

#include "code_page.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EntryOrder;

class EntryList {
public:
    // The largest file a list is read from.
    static constexpr std::size_t kMaxBytes = UINT32_MAX;

    // Empty, in the order of the page's texts.
    explicit EntryList(CodePage page) : page_(page) {}
    // Entries given one by one, sorted.
    EntryList(CodePage page, std::initializer_list<std::string_view> entries);

    // A list file's bytes, at most kMaxBytes. CR LF, a lone CR and a lone LF
    // each end a line; a last line without an end is still an entry; a NUL
    // ends its entry and the rest of its line is dropped. Entries are kept
    // byte for byte, whatever their length. Sorted only when the file is not
    // in order already.
    static EntryList fromFile(std::string bytes, CodePage page);
    // Every entry followed by CR LF; no entries give no bytes.
    std::string toFile() const;
    // Read from a file that held exactly what toFile() gives for its
    // entries: in order, every line ended by CR LF, no NUL.
    bool readAsWritten() const { return readAsWritten_; }

    // The page of the entries, by which they are sorted.
    const CodePage& codePage() const { return page_; }
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    std::string_view operator[](std::size_t row) const;

    // Where add puts an entry: after the entries equal to it.
    std::size_t rowFor(std::string_view entry) const;
    // Puts an entry at rowFor(entry), which it returns.
    std::size_t add(std::string_view entry);
    void removeAt(std::size_t row);
    // The row of an entry with the same bytes; nullopt when there is none.
    std::optional<std::size_t> find(std::string_view entry) const;

    // The same entries, byte for byte, in the same page.
    bool operator==(const EntryList& other) const;

private:
    struct Place {
        std::uint32_t offset; // in the file's bytes, then in the added ones
        std::uint32_t length;
    };
    std::string_view text(Place p) const;
    static void sortPlaces(std::vector<Place>::iterator first, std::vector<Place>::iterator last, std::string_view all,
                           const EntryOrder& order, std::size_t depth);

    CodePage page_;
    std::string file_;
    std::string added_;
    std::vector<Place> places_;
    bool readAsWritten_ = false;
};
