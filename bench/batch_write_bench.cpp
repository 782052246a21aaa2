// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's 1,000 changed files written through the batch, beside the
// floor of the system calls that a tag write cannot do without per file:
// open, fstat, read the last 128 bytes, write 128 bytes, close. The files
// are in the page cache; the rows are read and edited outside the timing.
#include "batch_write.h"
#include "folder_edits.h"
#include "interleaved.h"
#include "tag_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 1000;
constexpr int kRounds = 31;
constexpr std::size_t kTagSize = 128;

std::vector<std::string> makeFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) {
        paths.push_back((folder / ("track " + std::to_string(i) + ".mp3")).string());
        std::ofstream out(paths.back(), std::ios::binary | std::ios::trunc);
        out << std::string(64 << 10, '\x55');
        out.close();
        writeTag(paths.back(), TagTexts{{"Titre", "Artiste", "Album", "2024", "Commentaire", "13"}});
    }
    return paths;
}

void writeFloor(const std::vector<std::string>& paths)
{
    char block[kTagSize];
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        const off_t at = st.st_size - static_cast<off_t>(kTagSize);
        const bool done = ::pread(fd, block, sizeof block, at) == static_cast<ssize_t>(sizeof block) &&
                          ::pwrite(fd, block, sizeof block, at) == static_cast<ssize_t>(sizeof block);
        if (::close(fd) != 0 || !done)
            std::abort();
    }
}

double timed(void (*run)(const std::vector<std::string>&), const std::vector<std::string>& paths)
{
    const auto start = std::chrono::steady_clock::now();
    run(paths);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Each round gives every file a new album, as "Appliquer à la sélection" does.
double batchWrite(FolderEdits& edits, int round)
{
    std::vector<std::size_t> rows(edits.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    edits.apply(rows, CellField::Album, "Album " + std::to_string(round));
    BatchQuestions unasked;
    BatchWrite batch(edits, unasked, {});
    const auto start = std::chrono::steady_clock::now();
    const BatchOutcome outcome = batch.run();
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    for (const BatchFileResult& file : outcome.files)
        if (file.outcome != FileOutcome::Done)
            std::abort();
    return micros;
}

} // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tagueur-batch-write-bench";
    // The floor's writes change its files' dates: the table's files are others.
    const std::vector<std::string> paths = makeFolder(folder / "floor");
    FolderEdits edits{CodePage(1252)};
    for (const std::string& path : makeFolder(folder / "table"))
        edits.addRow(readFolderRow(path));
    int round = 0;
    const InterleavedResult result = runInterleavedSamples([&] { return batchWrite(edits, ++round); },
                                                           [&] { return timed(writeFloor, paths); }, kRounds);
    printInterleaved("1,000 changed files written in one batch (floor: open, fstat, read and write 128 bytes, close)",
                     result, 1.5);
    std::filesystem::remove_all(folder);
    return 0;
}
