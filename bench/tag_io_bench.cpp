// SPDX-License-Identifier: GPL-3.0-or-later
// A file opened as the window opens it, and opened, edited and written as
// the window writes it, through the editing session, each beside the floor
// of the system calls that it cannot do without, on a file in the page
// cache. Google Benchmark gives each one's own time; the goals hold for the
// ratios of the two timed in turns in one process.
#include "editing_session.h"
#include "interleaved.h"
#include "tag_io.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kRounds = 20000;
constexpr std::size_t kTagSize = 128;
constexpr std::size_t kId3v2HeaderSize = 10;

std::string makeSampleFile()
{
    const std::string path = (std::filesystem::temp_directory_path() / "tagueur-tag-io-bench.mp3").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << std::string(4 << 20, '\x55');
    out.close();
    writeTag(path, TagTexts{{"Titre", "Artiste", "Album", "2024", "Commentaire", "13"}});
    return path;
}

// The least the system must do: open, size, read the tag at the end (and
// write it back), close. An open also reads the first bytes, where an ID3v2
// tag would stand.
void systemFloor(const std::string& path, int access)
{
    char block[kTagSize];
    const int fd = ::open(path.c_str(), access | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    const off_t at = st.st_size - static_cast<off_t>(kTagSize);
    bool done = ::pread(fd, block, sizeof block, at) == static_cast<ssize_t>(sizeof block);
    if (access == O_RDONLY)
        done = done && ::pread(fd, block, kId3v2HeaderSize, 0) == static_cast<ssize_t>(kId3v2HeaderSize);
    else
        done = done && ::pwrite(fd, block, sizeof block, at) == static_cast<ssize_t>(sizeof block);
    if (::close(fd) != 0 || !done)
        std::abort();
}

const std::string& sampleFile()
{
    static const std::string path = makeSampleFile();
    return path;
}

// Each write changes the title, as a user's edit does.
void openEditAndWrite(EditingSession& session, int round)
{
    session.openFile(sampleFile());
    session.edit(TagField::Title, round % 2 ? "Un" : "Deux");
    session.write();
}

void BM_OpenStep(benchmark::State& state)
{
    EditingSession session{CodePage(1252)};
    for (auto _ : state)
        session.openFile(sampleFile());
}
BENCHMARK(BM_OpenStep);

void BM_OpenStepFloor(benchmark::State& state)
{
    for (auto _ : state)
        systemFloor(sampleFile(), O_RDONLY);
}
BENCHMARK(BM_OpenStepFloor);

void BM_OpenEditAndWrite(benchmark::State& state)
{
    EditingSession session{CodePage(1252)};
    int round = 0;
    for (auto _ : state)
        openEditAndWrite(session, ++round);
}
BENCHMARK(BM_OpenEditAndWrite);

void BM_WriteFloor(benchmark::State& state)
{
    for (auto _ : state)
        systemFloor(sampleFile(), O_RDWR);
}
BENCHMARK(BM_WriteFloor);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::string& path = sampleFile();
    EditingSession session{CodePage(1252)};

    const InterleavedResult open =
        runInterleaved([&] { session.openFile(path); }, [&] { systemFloor(path, O_RDONLY); }, kRounds);
    printInterleaved("open step through the session (floor: open, fstat, pread of the end and of the start, close)",
                     open, 1.3);

    int round = 0;
    const InterleavedResult write =
        runInterleaved([&] { openEditAndWrite(session, ++round); }, [&] { systemFloor(path, O_RDWR); }, kRounds);
    printInterleaved("open, edit and write through the session (floor: open, fstat, pread, pwrite, close)", write,
                     2.0);

    std::filesystem::remove(path);
}
