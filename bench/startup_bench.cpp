// SPDX-License-Identifier: GPL-3.0-or-later
// Times two programs from their start to their first paint and reads their
// peak memory, alternating runs, and prints the medians and their ratio.
//
// usage: startup_bench PROGRAM REFERENCE [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms;
    long peakKb;
};

long long NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool run(const char* program, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long start = NowNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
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
    if (n <= 0 || std::sscanf(line, "paint %lld %ld", &paintNs, &sample.peakKb) != 2)
        return false;
    sample.ms = static_cast<double>(paintNs - start) / 1e6;
    return true;
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM REFERENCE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    std::vector<double> ms[2];
    std::vector<long> kb[2];
    for (int r = 0; r < runs + 1; ++r)
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!run(argv[1 + p], s)) {
                std::fprintf(stderr, "%s did not report its first paint\n", argv[1 + p]);
                return 1;
            }
            if (r > 0) { // the first round only warms the caches
                ms[p].push_back(s.ms);
                kb[p].push_back(s.peakKb);
            }
        }
    const double t0 = median(ms[0]), t1 = median(ms[1]);
    const double m0 = median(kb[0]) / 1024.0, m1 = median(kb[1]) / 1024.0;
    std::printf("start to first paint: tagueur %.1f ms, minimal window %.1f ms, ratio %.2f (goal <= 1.25)\n", t0, t1,
                t0 / t1);
    std::printf("peak memory:          tagueur %.1f MB, minimal window %.1f MB, ratio %.2f (goal <= 1.30)\n", m0, m1,
                m0 / m1);
    std::printf("(medians of %d runs each)\n", runs);
}
