// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 tag costs the open nothing, however large: the open step on a
// file whose tag holds a 5 MB picture against the same file without it; and
// "Reprendre l'ID3v2" on that file, TagLib and the window's fitting included.
#include "editing_session.h"
#include "insertion_validator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string synchsafe(std::size_t n)
{
    return {static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F), static_cast<char>((n >> 7) & 0x7F),
            static_cast<char>(n & 0x7F)};
}

std::string frame(const std::string& id, const std::string& body) { return id + synchsafe(body.size()) + std::string(2, '\0') + body; }

// Version 2.4 texts in UTF-8, with or without a 5 MB picture among them,
// then audio and an ID3v1 tag.
std::string mp3(bool withPicture)
{
    std::string frames = frame("TIT2", std::string("\x03") + "Un titre assez long pour être coupé au trentième octet");
    if (withPicture) {
        std::string picture(5 * 1024 * 1024, '\0');
        std::mt19937 random(5);
        std::generate(picture.begin(), picture.end(), [&] { return static_cast<char>(random()); });
        frames += frame("APIC", std::string("\x00image/jpeg\x00\x03\x00", 14) + picture);
    }
    frames += frame("TPE1", "\x03Łódź ∞") + frame("TCON", "\x03(17)") + frame("TRCK", "\x03" "3/12");
    std::string tag = "TAG" + std::string(125, ' ');
    return "ID3" + std::string("\x04\x00\x00", 3) + synchsafe(frames.size()) + frames + std::string(100000, '\x55') + tag;
}

// The median of runs of the step, in microseconds.
template <class Step>
double medianMicroseconds(int runs, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tagueur-id3v2-bench";
    std::filesystem::create_directories(folder);
    const std::string withPicture = (folder / "picture.mp3").string();
    const std::string without = (folder / "no-picture.mp3").string();
    std::ofstream(withPicture, std::ios::binary) << mp3(true);
    std::ofstream(without, std::ios::binary) << mp3(false);

    const CodePage page(1252);
    EditingSession session(page);
    const auto open = [&](const std::string& path) { return [&session, path] { session.openFile(path); }; };
    // In turns, so that the machine's changes of pace fall on both alike.
    double picture = 0;
    double plain = 0;
    for (int round = 0; round < 5; ++round) {
        picture += medianMicroseconds(201, open(withPicture));
        plain += medianMicroseconds(201, open(without));
    }
    std::printf("Open step, with a 5 MB picture in the ID3v2 tag: %.1f us; without it: %.1f us; ratio %.3f (goal: <= 1.05)\n",
                picture / 5, plain / 5, picture / plain);

    const TextFitter fit = InsertionValidator::pasteFitter(page);
    // Each time the tag is read from the file and parsed again.
    session.openFile(withPicture);
    const double fill = medianMicroseconds(51, [&] { session.fillFromId3v2(fit); });
    std::printf("\"Reprendre l'ID3v2\" on that file: %.1f ms (goal: < 50 ms)\n", fill / 1000);
    std::filesystem::remove_all(folder);
    return 0;
}
