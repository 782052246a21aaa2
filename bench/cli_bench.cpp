// SPDX-License-Identifier: GPL-3.0-or-later
// tagueur-cli over 10,000 small tagged files, each run a process of its own
// taken in turns with the process of its floor (tag_syscalls_floor) over the
// same files: `set --album` against opening, fstat, reading and writing 128
// bytes per file; `show --format=tsv` against opening, fstat, reading the
// first 10 and last 128 bytes. id3v2 and mid3v2 set the same album on copies
// of the files, for their times beside it. Then the peak memory of `set` and
// `show` as the number of files grows. The files are in the page cache.
//
// usage: cli_bench TAGUEUR_CLI FLOOR FOLDER
#include "interleaved.h"
#include "tag_io.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTimedFiles = 10000;
constexpr int kRounds = 21;
constexpr int kPeerRounds = 3;
constexpr int kMemoryRuns = 3;
constexpr int kMemoryCounts[] = {1000, 10000, 40000};
constexpr double kGoal = 1.3;

// Half a second of MPEG-1 layer III frames, so that the other taggers take
// the files for MP3.
std::string audio()
{
    std::string frame("\xff\xfb\x90\x64", 4);
    frame.append(413, '\0');
    std::string frames;
    for (int i = 0; i < 10; ++i)
        frames += frame;
    return frames;
}

// Names relative to the folder, which the runs take as their working folder,
// so that 40,000 of them fit on one command line.
std::vector<std::string> makeSongs(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    const std::string frames = audio();
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%05d.mp3", i);
        names.emplace_back(name);
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << frames;
        writeTag(path, TagTexts{{"Titre", "Artiste", "Album", "2001", "Commentaire", "17"}});
    }
    return names;
}

struct Run {
    double micros = 0;
    long peakKb = 0;
    int status = -1; // the exit status; -1 when the program did not run or end
};

// Runs the program from the folder with its output (and, when quiet, its
// errors) thrown away, and waits for it.
Run run(const std::vector<std::string>& command, const std::filesystem::path& folder, bool quiet = false)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const std::string where = folder.string();
    Run result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null < 0 || chdir(where.c_str()) != 0 || dup2(null, STDOUT_FILENO) < 0 ||
            (quiet && dup2(null, STDERR_FILENO) < 0))
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    result.peakKb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> commandOf(std::vector<std::string> words, const std::vector<std::string>& names, int count)
{
    words.insert(words.end(), names.begin(), names.begin() + count);
    return words;
}

// A run whose program failed gives no figure worth printing.
Run mustRun(const std::vector<std::string>& command, const std::filesystem::path& folder)
{
    const Run result = run(command, folder);
    if (result.status != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", command.front().c_str(), result.status);
        std::exit(1);
    }
    return result;
}

InterleavedResult inTurns(const std::function<std::vector<std::string>()>& figure,
                          const std::vector<std::string>& floor, const std::filesystem::path& folder)
{
    // One round of each only warms the caches.
    mustRun(figure(), folder);
    mustRun(floor, folder);
    const InterleavedResult micros =
        runInterleavedSamples([&] { return mustRun(figure(), folder).micros; },
                              [&] { return mustRun(floor, folder).micros; }, kRounds);
    return {micros.figure / 1000, micros.floor / 1000};
}

// The median of a peer's calls after a first one, which gives each file the
// ID3v2 tag that it then edits in place; nothing when it is not installed.
void timePeer(const char* name, std::vector<std::string> command, const std::filesystem::path& folder)
{
    if (run({name, "--version"}, folder, true).status != 0) {
        std::printf("  %s: not installed\n", name);
        return;
    }
    std::vector<double> millis;
    int failed = 0;
    for (int round = 0; round <= kPeerRounds; ++round) {
        command[2] = "Album " + std::to_string(round);
        const Run result = run(command, folder, true);
        failed += result.status != 0;
        if (round > 0)
            millis.push_back(result.micros / 1000);
    }
    std::printf("  %s: %.1f ms (median of %d calls)%s\n", name, medianOf(millis), kPeerRounds,
                failed ? "  (some calls failed)" : "");
}

// Peak memory, the median of a few runs, over more and more files; set
// gives another album each run so that every file is written.
void printMemory(const char* name, const std::function<std::vector<std::string>(int, int)>& command,
                 const std::filesystem::path& folder)
{
    std::vector<double> peaks;
    std::printf("  %s:", name);
    for (const int count : kMemoryCounts) {
        std::vector<double> runs;
        for (int i = 0; i < kMemoryRuns; ++i)
            runs.push_back(static_cast<double>(mustRun(command(count, i), folder).peakKb));
        peaks.push_back(medianOf(runs));
        std::printf(" %d files %.1f MB;", count, peaks.back() / 1024);
    }
    std::printf("\n    growth per file:");
    for (std::size_t i = 1; i < peaks.size(); ++i)
        std::printf(" %.0f bytes from %d to %d files;", (peaks[i] - peaks[0]) * 1024 / (kMemoryCounts[i] - kMemoryCounts[0]),
                    kMemoryCounts[0], kMemoryCounts[i]);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: cli_bench TAGUEUR_CLI FLOOR FOLDER\n", stderr);
        return 2;
    }
    const std::string cli = std::filesystem::absolute(argv[1]).string();
    const std::string floor = std::filesystem::absolute(argv[2]).string();
    const std::filesystem::path folder = std::filesystem::absolute(argv[3]);
    const std::filesystem::path songs = folder / "songs";
    const std::vector<std::string> names = makeSongs(songs, kMemoryCounts[std::size(kMemoryCounts) - 1]);

    int round = 0;
    const auto setAlbum = [&](int count, int each) {
        return commandOf({cli, "set", "--album=Album " + std::to_string(each)}, names, count);
    };
    const auto showTsv = [&](int count, int) { return commandOf({cli, "show", "--format=tsv"}, names, count); };

    std::printf("tagueur-cli over 10,000 files of 4 KB, medians of %d runs each in turns with its floor:\n", kRounds);
    printInterleaved("  set --album (floor: open, fstat, read and write the last 128 bytes, close)",
                     inTurns([&] { return setAlbum(kTimedFiles, ++round); },
                             commandOf({floor, "write"}, names, kTimedFiles), songs),
                     kGoal, "ms");
    printInterleaved("  show --format=tsv (floor: open, fstat, read the first 10 and last 128 bytes, close)",
                     inTurns([&] { return showTsv(kTimedFiles, 0); }, commandOf({floor, "read"}, names, kTimedFiles),
                             songs),
                     kGoal, "ms");

    std::printf("The same album set on copies of the 10,000 files by other taggers, in one call each:\n");
    std::vector<double> ours;
    for (int i = 0; i < kPeerRounds; ++i)
        ours.push_back(mustRun(setAlbum(kTimedFiles, ++round), songs).micros / 1000);
    std::printf("  tagueur-cli set --album: %.1f ms (median of %d calls)\n", medianOf(ours), kPeerRounds);
    const std::filesystem::path id3v2Songs = folder / "id3v2";
    makeSongs(id3v2Songs, kTimedFiles);
    timePeer("id3v2", commandOf({"id3v2", "-A", ""}, names, kTimedFiles), id3v2Songs);
    const std::filesystem::path mid3v2Songs = folder / "mid3v2";
    makeSongs(mid3v2Songs, kTimedFiles);
    timePeer("mid3v2", commandOf({"mid3v2", "-A", ""}, names, kTimedFiles), mid3v2Songs);

    std::printf("Peak memory (medians of %d runs), files named on the command line:\n", kMemoryRuns);
    printMemory("set --album", setAlbum, songs);
    printMemory("show --format=tsv", showTsv, songs);
    return 0;
}
