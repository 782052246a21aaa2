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

class Fields : public TagFields {
public:
    std::string texts[6] = {"Titre", "Artiste", "Album", "2024", "Commentaire", "13"};
    std::string fieldText(TagField f) const override { return texts[static_cast<int>(f)]; }
    void setFieldText(TagField f, const std::string& t) override { texts[static_cast<int>(f)] = t; }
    void setGenreLabel(const std::string&) override {}
};

const std::string& SampleFile()
{
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "tagueur-bench.mp3").string();
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << std::string(4 << 20, '\x55');
        Fields fields;
        out.close();
        EcritTag(p, fields);
        return p;
    }();
    return path;
}

void BM_LitTag(benchmark::State& state)
{
    Fields fields;
    for (auto _ : state)
        LitTag(SampleFile(), fields);
}
BENCHMARK(BM_LitTag);

// The least the system must do: open, size, read the last 128 bytes (and
// write them back), close.
void Floor(bool write)
{
    char block[128];
    const int fd = ::open(SampleFile().c_str(), O_RDWR);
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
        Floor(false);
}
BENCHMARK(BM_FloorRead);

void BM_EcritTag(benchmark::State& state)
{
    Fields fields;
    for (auto _ : state)
        EcritTag(SampleFile(), fields);
}
BENCHMARK(BM_EcritTag);

void BM_FloorWrite(benchmark::State& state)
{
    for (auto _ : state)
        Floor(true);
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
    if (t.count("BM_LitTag") && t.count("BM_FloorRead"))
        std::printf("read:  %.2f us, floor %.2f us, ratio %.2f (goal <= 1.30)\n", t.at("BM_LitTag") / 1000,
                    t.at("BM_FloorRead") / 1000, t.at("BM_LitTag") / t.at("BM_FloorRead"));
    if (t.count("BM_EcritTag") && t.count("BM_FloorWrite"))
        std::printf("write: %.2f us, floor %.2f us, ratio %.2f (goal <= 1.30)\n", t.at("BM_EcritTag") / 1000,
                    t.at("BM_FloorWrite") / 1000, t.at("BM_EcritTag") / t.at("BM_FloorWrite"));
    std::filesystem::remove(SampleFile());
    benchmark::Shutdown();
}
