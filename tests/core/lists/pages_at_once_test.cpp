// SPDX-License-Identifier: GPL-3.0-or-later
// Code pages used by several threads of one process at once, from the very
// first page the process makes: each thread gets what its page gives alone.
// A program of its own, so that no page is made before the threads start.
#include "code_page.h"
#include "entry_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a page makes of the same bytes and texts: every byte read, a text in
// several alphabets and forms written, and a list sorted and added to.
struct Work {
    std::u16string read;
    std::string written;
    std::string sorted;
    bool operator==(const Work&) const = default;
};

Work workIn(const CodePage& page)
{
    std::string bytes;
    for (int b = 0; b < 0x100; ++b)
        bytes += static_cast<char>(b);
    std::string file;
    for (int b = 0xFF; b >= 0x20; --b)
        file += std::string{static_cast<char>(b), 'a'} + "\r\n";
    Work work;
    work.read = page.toUtf16(bytes);
    work.written = page.fromUtf16(u"\u0141o\u0301dz\u0301 \u041A\u0438\u043D\u043E \u0389\u03BB\u03B9\u03BF\u03C2 \u221E" +
                                  work.read);
    EntryList list = EntryList::fromFile(file, page);
    list.add(bytes.substr(0xC0, 0x40));
    work.sorted = list.toFile();
    return work;
}

TEST(PagesAtOnce, EachThreadGetsWhatItsPageGivesAlone)
{
    constexpr int kRounds = 40;
    constexpr int kThreadsForEachPage = 2; // some share a page, others use other pages
    constexpr std::size_t kThreads = kSupportedCodePages.size() * kThreadsForEachPage;
    std::array<std::vector<Work>, kThreads> done;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&done, t] {
            const CodePage page(kSupportedCodePages[t % kSupportedCodePages.size()]);
            for (int round = 0; round < kRounds; ++round)
                done[t].push_back(workIn(page));
        });
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t t = 0; t < kThreads; ++t) {
        const int number = kSupportedCodePages[t % kSupportedCodePages.size()];
        const Work alone = workIn(CodePage(number));
        ASSERT_EQ(done[t].size(), static_cast<std::size_t>(kRounds));
        for (const Work& work : done[t])
            EXPECT_TRUE(work == alone) << number;
    }
    // Else a page ignored would pass too.
    for (std::size_t i = 1; i < kSupportedCodePages.size(); ++i) {
        const Work one = workIn(CodePage(kSupportedCodePages[i - 1]));
        const Work other = workIn(CodePage(kSupportedCodePages[i]));
        EXPECT_NE(one.read, other.read);
        EXPECT_NE(one.written, other.written);
        EXPECT_NE(one.sorted, other.sorted);
    }
}

} // namespace
