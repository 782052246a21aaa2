// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a tag on a file in the page cache, beside the floor of
// the same system calls done bare.
#include "tag_io.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

const TagTexts kTexts{{"Titre", "Artiste", "Album", "2024", "Commentaire", "13"}};

const std::string& sampleFile()
{
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "tagueur-bench.mp3").string();
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << std::string(4 << 20, '\x55');
        out.close();
        writeTag(p, kTexts);
        return p;
    }();
    return path;
}

void BM_ReadTag(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readTag(sampleFile()));
}
BENCHMARK(BM_ReadTag);

// The least the system must do: open, size, read the last 128 bytes (and
// write them back), close.
void floor(bool write)
{
    char block[128];
    const int fd = ::open(sampleFile().c_str(), O_RDWR);
    struct stat st {};
    ::fstat(fd, &st);
    benchmark::DoNotOptimize(::pread(fd, block, sizeof block, st.st_size - 128));
    if (write)
        benchmark::DoNotOptimize(::pwrite(fd, block, sizeof block, st.st_size - 128));
    ::close(fd);
}

void BM_FloorRead(benchmark::State& state)
{
    for (auto _ : state)
        floor(false);
}
BENCHMARK(BM_FloorRead);

void BM_WriteTag(benchmark::State& state)
{
    for (auto _ : state)
        writeTag(sampleFile(), kTexts);
}
BENCHMARK(BM_WriteTag);

void BM_FloorWrite(benchmark::State& state)
{
    for (auto _ : state)
        floor(true);
}
BENCHMARK(BM_FloorWrite);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerRun;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            nsPerRun[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.nsPerRun;
    if (t.count("BM_ReadTag") && t.count("BM_FloorRead"))
        std::printf("read:  %.2f us, floor %.2f us, ratio %.2f (goal <= 1.30)\n", t.at("BM_ReadTag") / 1000,
                    t.at("BM_FloorRead") / 1000, t.at("BM_ReadTag") / t.at("BM_FloorRead"));
    if (t.count("BM_WriteTag") && t.count("BM_FloorWrite"))
        std::printf("write: %.2f us, floor %.2f us, ratio %.2f (goal <= 1.30)\n", t.at("BM_WriteTag") / 1000,
                    t.at("BM_FloorWrite") / 1000, t.at("BM_WriteTag") / t.at("BM_FloorWrite"));
    std::filesystem::remove(sampleFile());
    benchmark::Shutdown();
}
