// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_reader.h"

#include "folder_order.h"
#include "io_error.h"
#include "list_thread.h"
#include "path_parts.h"

#include <algorithm>

namespace {

// Small enough that the window takes each batch in well under a frame, large
// enough that the crossings cost little beside the reads.
constexpr std::size_t kRowsInBatch = 200;
// An ID3v2 tag costs more than an ID3v1 tag: fewer at a time.
constexpr std::size_t kId3v2InBatch = 25;

} // namespace

// A missing path counts as well as a missing file, so a folder removed during the read drops its
// files instead of showing them as errors. A file that fails to read for another reason keeps its
// row, with the error in it.
bool vanished(const FolderRow& row)
{
    return row.error == io_code::FileNotFound || row.error == io_code::PathNotFound;
}

FolderReader::FolderReader(const QLocale& locale, CodePage page, TextFitter fit, Listener listener)
    : locale_(locale), page_(page), fit_(std::move(fit)), listener_(std::move(listener))
{
}

FolderReader::~FolderReader() = default;

// A read goes through three stages: the job here lists the folder, readBatches() reads the rows,
// and readId3v2() looks at the ID3v2 tags. The jobs work on values they captured and return a
// closure, which alone touches the members and the listener. A closure from an earlier read may
// still arrive, so each one compares its generation with the current one before it does anything.
void FolderReader::read(const std::string& folder, const std::vector<std::string>& only)
{
    folder_ = folder;
    // A new thread: the old one drops the jobs it has yet to run.
    thread_ = std::make_unique<ListThread>();
    reading_ = true;
    // Both start afresh, as the places given to id3v2Read count from this read's first row.
    withId3v2_.clear();
    rowsRead_ = 0;
    const std::uint64_t generation = ++generation_;
    std::vector<std::string> wanted = only;
    // Sorted for the binary search below; the names found still come out in the listing's order.
    std::sort(wanted.begin(), wanted.end());
    thread_->run([this, generation, folder, locale = locale_, wanted = std::move(wanted)]() -> ListThread::Done {
        std::vector<std::string> names;
        std::optional<int> failure;
        try {
            SortedMp3Listing listing = listMp3FilesSorted(folder, mp3NamesCollator(locale));
            names.reserve(wanted.empty() ? listing.entries.size() : wanted.size());
            for (SortedMp3Entry& entry : listing.entries)
                if (wanted.empty() || std::binary_search(wanted.begin(), wanted.end(), entry.name))
                    names.push_back(std::move(entry.name));
        } catch (const IoError& e) {
            // The failure crosses to the closure as a code: an exception thrown in the job could
            // not reach the caller of read(), which has already returned.
            failure = e.code();
        }
        return [this, generation, failure, names = std::move(names)]() mutable {
            if (generation != generation_)
                return;
            if (failure) {
                // Cleared before the call, so that the listener finds isReading() false when it
                // hears of the failure.
                reading_ = false;
                listener_.listingFailed(*failure);
                return;
            }
            listener_.listed(names.size());
            readBatches(std::move(names));
        };
    });
}

void FolderReader::readBatches(std::vector<std::string> names)
{
    // Rounded up: 450 names give (450 + 199) / 200 = 3 batches, of 200, 200 and 50. The count must
    // stand before the closures run, as they count it down to know when to start the second pass.
    batchesLeft_ = (names.size() + kRowsInBatch - 1) / kRowsInBatch;
    // With no batch, no closure would start the second pass, so it starts here and, having no
    // files either, finishes at once.
    if (batchesLeft_ == 0) {
        readId3v2();
        return;
    }
    const std::uint64_t generation = generation_;
    for (std::size_t first = 0; first < names.size(); first += kRowsInBatch) {
        const std::size_t end = std::min(names.size(), first + kRowsInBatch);
        std::vector<std::string> batch(std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(first)),
                                       std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(end)));
        thread_->run([this, generation, folder = folder_, batch = std::move(batch)]() mutable -> ListThread::Done {
            std::vector<FolderRow> rows;
            rows.reserve(batch.size());
            std::size_t gone = 0;
            for (const std::string& name : batch) {
                FolderRow row = readFolderRow(pathInFolder(folder, name));
                if (vanished(row))
                    ++gone;
                else
                    rows.push_back(std::move(row));
            }
            return [this, generation, gone, rows = std::move(rows)]() mutable {
                if (generation != generation_)
                    return;
                // Places are given across batches and skip the vanished files: a batch of 200 with
                // 2 gone moves rowsRead_ on by 198. The loop must come before the listener's call,
                // which takes the rows away.
                for (const FolderRow& row : rows) {
                    if (row.startsWithId3v2)
                        withId3v2_.push_back({rowsRead_, row.path});
                    ++rowsRead_;
                }
                listener_.read(std::move(rows), gone);
                if (--batchesLeft_ == 0)
                    readId3v2();
            };
        });
    }
}

void FolderReader::readId3v2()
{
    // Moving leaves the vector in an unspecified state, hence the clear that follows.
    std::vector<WithId3v2> files = std::move(withId3v2_);
    withId3v2_.clear();
    listener_.id3v2Started(files.size());
    // Rounded up as for the rows: 60 files give (60 + 24) / 25 = 3 batches.
    id3v2BatchesLeft_ = (files.size() + kId3v2InBatch - 1) / kId3v2InBatch;
    if (id3v2BatchesLeft_ == 0) {
        reading_ = false;
        listener_.finished();
        return;
    }
    const std::uint64_t generation = generation_;
    for (std::size_t first = 0; first < files.size(); first += kId3v2InBatch) {
        const std::size_t end = std::min(files.size(), first + kId3v2InBatch);
        std::vector<WithId3v2> batch(std::make_move_iterator(files.begin() + static_cast<std::ptrdiff_t>(first)),
                                     std::make_move_iterator(files.begin() + static_cast<std::ptrdiff_t>(end)));
        thread_->run([this, generation, page = page_, fit = fit_, batch = std::move(batch)]() -> ListThread::Done {
            std::vector<std::pair<std::size_t, Id3v2Look>> looks;
            looks.reserve(batch.size());
            for (const WithId3v2& file : batch)
                looks.emplace_back(file.row, lookAtId3v2Tag(file.path, page, fit));
            return [this, generation, looks = std::move(looks)]() mutable {
                if (generation != generation_)
                    return;
                listener_.id3v2Read(std::move(looks));
                if (--id3v2BatchesLeft_ == 0) {
                    // As after a failed listing, the flag falls before the listener is told.
                    reading_ = false;
                    listener_.finished();
                }
            };
        });
    }
}
