// SPDX-License-Identifier: GPL-3.0-or-later
// Times two programs from their start to their first paint and reads their
// peak memory, alternating runs, and prints the medians and their ratio.
// Each side may run with its own XDG_DATA_HOME ("-" leaves it as it is), and
// so with its own remembered lists.
//
// usage: startup_bench NAME PROGRAM DATA REFERENCE_NAME REFERENCE DATA RUNS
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

struct Side {
    const char* name;
    const char* program;
    const char* data;
};

bool run(const Side& side, Sample& sample)
{
    const char* program = side.program;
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
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (std::string(*v).rfind("XDG_DATA_HOME=", 0) != 0 || std::string(side.data) == "-")
            variables.emplace_back(*v);
    if (std::string(side.data) != "-")
        variables.push_back(std::string("XDG_DATA_HOME=") + side.data);
    std::vector<char*> env;
    for (std::string& v : variables)
        env.push_back(v.data());
    env.push_back(nullptr);
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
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
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s NAME PROGRAM DATA REFERENCE_NAME REFERENCE DATA RUNS\n", argv[0]);
        return 2;
    }
    const Side sides[2] = {{argv[1], argv[2], argv[3]}, {argv[4], argv[5], argv[6]}};
    const int runs = std::atoi(argv[7]);
    std::vector<double> ms[2];
    std::vector<long> kb[2];
    for (int r = 0; r < runs + 1; ++r)
        for (int p = 0; p < 2; ++p) {
            Sample s{};
            if (!run(sides[p], s)) {
                std::fprintf(stderr, "%s did not report its first paint\n", sides[p].program);
                return 1;
            }
            if (r > 0) { // the first round only warms the caches
                ms[p].push_back(s.ms);
                kb[p].push_back(s.peakKb);
            }
        }
    const double t0 = median(ms[0]), t1 = median(ms[1]);
    const double m0 = static_cast<double>(median(kb[0])) / 1024.0, m1 = static_cast<double>(median(kb[1])) / 1024.0;
    std::printf("  time:        %s %.1f ms, %s %.1f ms, ratio %.2f\n", sides[0].name, t0, sides[1].name, t1, t0 / t1);
    std::printf("  peak memory: %s %.1f MB, %s %.1f MB, difference %.1f MB, ratio %.2f\n", sides[0].name, m0,
                sides[1].name, m1, m0 - m1, m0 / m1);
    std::printf("  (medians of %d interleaved runs each)\n", runs);
}
