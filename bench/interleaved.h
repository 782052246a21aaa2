// SPDX-License-Identifier: GPL-3.0-or-later
// A figure beside its floor, measured in turns in one process so that the
// machine's noise falls on both alike; the ratio is that of their medians.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

struct InterleavedResult {
    double figure = 0; // median, in microseconds unless told otherwise
    double floor = 0;
    double ratio() const { return floor > 0 ? figure / floor : 0; }
};

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each round takes one sample of figure and one of floor, in turns that
// swap which goes first; each returns its own sample (a time it measured
// itself, for one).
inline InterleavedResult runInterleavedSamples(const std::function<double()>& figure,
                                               const std::function<double()>& floor, int rounds)
{
    std::vector<double> figures, floors;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            floors.push_back(floor());
            figures.push_back(figure());
        } else {
            figures.push_back(figure());
            floors.push_back(floor());
        }
    }
    return {medianOf(figures), medianOf(floors)};
}

// Each round times one run of figure and one of floor, in turns that swap
// which goes first.
inline InterleavedResult runInterleaved(const std::function<void()>& figure, const std::function<void()>& floor,
                                        int rounds)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const std::function<void()>& run) {
        return [run = &run] {
            const auto start = Clock::now();
            (*run)();
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
    };
    return runInterleavedSamples(timed(figure), timed(floor), rounds);
}

// One line: the figure, its floor, the ratio and the goal, and whether the
// goal is met; unit names what the figures count.
inline void printInterleaved(const char* name, const InterleavedResult& result, double goal, const char* unit = "us")
{
    std::printf("%s: %.1f %s, floor %.1f %s, ratio %.2f (goal <= %.2f)%s\n", name, result.figure, unit, result.floor,
                unit, result.ratio(), goal, result.ratio() <= goal ? "" : "  NOT MET");
}
