// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its start to its first paint, and reads its peak
// memory, in runs that take turns with those of its floor, and prints the
// medians, their ratio and the goals. Each side may run with its own
// XDG_DATA_HOME, and so with its own remembered lists, and with a file to
// open ("-" for either leaves it out).
//
// usage: startup_bench [GOAL...] NAME PROGRAM DATA FILE FLOOR_NAME FLOOR DATA FILE RUNS
// GOAL: --ratio=R (time within R times the floor's), --within-ms=T,
//       --memory-ratio=R, --memory-extra-mb=M (at most M MB over the floor's)
#include "interleaved.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms;
    double peakMb;
};

long long NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Side {
    const char* name;
    const char* program;
    const char* data;
    const char* file;
};

bool given(const char* argument) { return std::strcmp(argument, "-") != 0; }

bool run(const Side& side, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(side.program)};
    if (given(side.file))
        argv.push_back(const_cast<char*>(side.file));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (std::string(*v).rfind("XDG_DATA_HOME=", 0) != 0 || !given(side.data))
            variables.emplace_back(*v);
    if (given(side.data))
        variables.push_back(std::string("XDG_DATA_HOME=") + side.data);
    std::vector<char*> env;
    for (std::string& v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    const long long start = NowNs();
    const int spawned = posix_spawn(&pid, side.program, &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    char line[128] = {};
    const ssize_t n = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paintNs = 0;
    long peakKb = 0;
    if (n <= 0 || std::sscanf(line, "paint %lld %ld", &paintNs, &peakKb) != 2)
        return false;
    sample.ms = static_cast<double>(paintNs - start) / 1e6;
    sample.peakMb = static_cast<double>(peakKb) / 1024.0;
    return true;
}

Sample sampleOf(const Side& side)
{
    Sample sample{};
    if (!run(side, sample)) {
        std::fprintf(stderr, "%s did not report its first paint\n", side.program);
        std::exit(1);
    }
    return sample;
}

struct Goals {
    std::optional<double> ratio, withinMs, memoryRatio, memoryExtraMb;
};

// Takes the goals off the front of the arguments.
bool readGoals(int& argc, char**& argv, Goals& goals)
{
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        const char* option = argv[1];
        const char* equals = std::strchr(option, '=');
        if (!equals)
            return false;
        const std::string name(option, equals);
        const double value = std::atof(equals + 1);
        if (name == "--ratio")
            goals.ratio = value;
        else if (name == "--within-ms")
            goals.withinMs = value;
        else if (name == "--memory-ratio")
            goals.memoryRatio = value;
        else if (name == "--memory-extra-mb")
            goals.memoryExtraMb = value;
        else
            return false;
        --argc;
        ++argv;
    }
    return true;
}

void printWithin(const char* what, double figure, const char* unit, double goal)
{
    std::printf("  %s: %.1f %s (goal <= %.1f %s)%s\n", what, figure, unit, goal, unit,
                figure <= goal ? "" : "  NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    Goals goals;
    if (!readGoals(argc, argv, goals) || argc != 10) {
        std::fprintf(stderr,
                     "usage: startup_bench [--ratio=R] [--within-ms=T] [--memory-ratio=R] [--memory-extra-mb=M] "
                     "NAME PROGRAM DATA FILE FLOOR_NAME FLOOR DATA FILE RUNS\n");
        return 2;
    }
    const Side figure{argv[1], argv[2], argv[3], argv[4]};
    const Side floor{argv[5], argv[6], argv[7], argv[8]};
    const int runs = std::atoi(argv[9]);
    // One round only warms the caches.
    sampleOf(figure);
    sampleOf(floor);
    std::vector<double> memory[2];
    const auto timeOf = [&memory](const Side& side, int which) {
        return [&memory, &side, which] {
            const Sample sample = sampleOf(side);
            memory[which].push_back(sample.peakMb);
            return sample.ms;
        };
    };
    const InterleavedResult time = runInterleavedSamples(timeOf(figure, 0), timeOf(floor, 1), runs);
    const InterleavedResult peak{medianOf(memory[0]), medianOf(memory[1])};
    std::printf("  %s against %s, medians of %d runs each in turns:\n", figure.name, floor.name, runs);
    if (goals.ratio)
        printInterleaved("  time", time, *goals.ratio, "ms");
    else
        std::printf("  time: %.1f ms, floor %.1f ms, ratio %.2f\n", time.figure, time.floor, time.ratio());
    if (goals.withinMs)
        printWithin("time", time.figure, "ms", *goals.withinMs);
    if (goals.memoryRatio)
        printInterleaved("  peak memory", peak, *goals.memoryRatio, "MB");
    else
        std::printf("  peak memory: %.1f MB, floor %.1f MB, ratio %.2f\n", peak.figure, peak.floor, peak.ratio());
    if (goals.memoryExtraMb)
        printWithin("peak memory over the floor's", peak.figure - peak.floor, "MB", *goals.memoryExtraMb);
}
