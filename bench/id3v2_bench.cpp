// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 tag costs the open nothing, however large: the open step on a
// file whose tag holds a 5 MB picture against the same file without it. And
// "Reprendre l'ID3v2", TagLib and the window's fitting included, as a user
// meets it: the first call in a fresh process, on a tag holding a 50 MB
// picture against the same tag without it, in time and in peak memory; the
// same for the rare tag that has to be read through. Then the window's open
// until the marks of what players show are in, with a 5 MB picture in the
// tag, and the longest a key waits meanwhile.
#include "application.h"
#include "editing_session.h"
#include "id3v2_bytes.h"
#include "interleaved.h"
#include "main_window.h"
#include "scripted_interactions.h"
#include "whole_character_fit.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Texts in UTF-8, with or without a picture of that many bytes among them,
// then audio and an ID3v1 tag. Version 2.4, or 2.3 unsynchronised as a
// whole, the one tag that is read through.
std::string mp3(std::size_t pictureBytes, bool unsynchronisedVersion23 = false)
{
    const int v = unsynchronisedVersion23 ? 3 : 4;
    std::string frames = id3v2Frame(v, "TIT2", std::string("\x03") + "Un titre assez long pour être coupé au trentième octet");
    if (pictureBytes > 0) {
        std::string picture(pictureBytes, '\0');
        std::mt19937 random(5);
        std::generate(picture.begin(), picture.end(), [&] { return static_cast<char>(random()); });
        frames += id3v2Frame(v, "APIC", std::string("\x00image/jpeg\x00\x03\x00", 14) + picture);
    }
    frames += id3v2Frame(v, "TPE1", "\x03Łódź ∞") + id3v2Frame(v, "TCON", "\x03(17)") + id3v2Frame(v, "TRCK", "\x03" "3/12");
    if (unsynchronisedVersion23)
        frames = unsynchronised(frames);
    const std::string tag = "TAG" + std::string(125, ' ');
    return id3v2TagOf(v, frames, unsynchronisedVersion23 ? 0x80 : 0) + std::string(100000, '\x55') + tag;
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

// The most this process has held at once, in kB.
long peakKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The child's side: the file opened as the window opens it, then the fill
// once, timed, and the peak memory before and after it.
int fillOnce(const std::string& path)
{
    const CodePage page(1252);
    EditingSession session(page);
    session.openFile(path);
    const TextFitter fit = pasteFitter(page);
    const long before = peakKb();
    const auto start = Clock::now();
    session.fillFromId3v2(fit);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    std::printf("fill %.1f %ld %ld\n", us, before, peakKb());
    return 0;
}

struct FillSample {
    double us = 0;
    long peakBeforeKb = 0;
    long peakKb = 0;
};

// This program run again on path, so that the fill is the first of its process.
FillSample fillInFreshProcess(const std::string& self, const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string flag = "--fill-once";
    std::string file = path;
    std::string program = self;
    char* argv[] = {program.data(), flag.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("posix_spawn");
    }
    char line[128] = {};
    const ssize_t n = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    FillSample sample;
    if (n <= 0 || std::sscanf(line, "fill %lf %ld %ld", &sample.us, &sample.peakBeforeKb, &sample.peakKb) != 3)
        throw std::runtime_error("the child gave no figure");
    return sample;
}

// The fill of each file in turns, each the first of its process.
void compareFirstFills(const std::filesystem::path& folder, const char* name, bool unsynchronisedVersion23, int rounds,
                       bool goals)
{
    const std::string withPicture = (folder / "picture-50mb.mp3").string();
    const std::string without = (folder / "no-picture-50mb.mp3").string();
    std::ofstream(withPicture, std::ios::binary) << mp3(50 * 1024 * 1024, unsynchronisedVersion23);
    std::ofstream(without, std::ios::binary) << mp3(0, unsynchronisedVersion23);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<FillSample> picture, plain;
    // runInterleaved's turns drive the spawns; each child's own figures are
    // kept, not the time of its whole process.
    runInterleaved([&] { picture.push_back(fillInFreshProcess(self, withPicture)); },
                   [&] { plain.push_back(fillInFreshProcess(self, without)); }, rounds);
    const auto median = [](const std::vector<FillSample>& samples, auto member) {
        std::vector<double> values;
        for (const FillSample& s : samples)
            values.push_back(static_cast<double>(s.*member));
        return medianOf(values);
    };
    const double pictureMs = median(picture, &FillSample::us) / 1000;
    const double plainMs = median(plain, &FillSample::us) / 1000;
    const double pictureMb = median(picture, &FillSample::peakKb) / 1024;
    const double plainMb = median(plain, &FillSample::peakKb) / 1024;
    const double grownMb = (median(picture, &FillSample::peakKb) - median(picture, &FillSample::peakBeforeKb)) / 1024;
    const bool met = pictureMs < 10 && pictureMb - plainMb <= 1;
    std::printf("\"Reprendre l'ID3v2\", first call in a fresh process, %s, a 50 MB picture in the tag: %.2f ms; "
                "without it: %.2f ms%s\n",
                name, pictureMs, plainMs, goals ? " (goal: < 10 ms)" : "");
    std::printf("  its process's peak memory with the picture: %.2f MB (%.2f MB more during the fill); without it: "
                "%.2f MB; difference %.2f MB%s%s\n",
                pictureMb, grownMb, plainMb, pictureMb - plainMb, goals ? " (goal: <= 1 MB)" : "",
                goals && !met ? "  NOT MET" : "");
}

// Keys posted to a field one after another, each as soon as the last has
// been taken, and the longest that one waited in the event loop.
class KeyWaits : public QObject {
public:
    explicit KeyWaits(QWidget* field) : field_(field) { field->installEventFilter(this); }

    // A cursor key: the field's text, and what the window asks at the next
    // open, stay.
    void postIfTaken()
    {
        if (pending_)
            return;
        pending_ = true;
        posted_.start();
        QCoreApplication::postEvent(field_, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
    }
    void reset()
    {
        pending_ = false;
        longestMs_ = 0;
    }
    double longestMs() const { return longestMs_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && pending_) {
            pending_ = false;
            longestMs_ = std::max(longestMs_, static_cast<double>(posted_.nsecsElapsed()) / 1e6);
        }
        return false;
    }

private:
    QWidget* field_;
    bool pending_ = false;
    QElapsedTimer posted_;
    double longestMs_ = 0;
};

// Two copies of a file whose tag holds a 5 MB picture, opened in turns in
// the window, each time from a warm cache: the time from the open until the
// marks show the tag's texts, and the keys that wait meanwhile.
int openToMarks(int argc, char** argv, const std::filesystem::path& folder)
{
    Application app(argc, argv, CodePage(1252));
    std::setlocale(LC_NUMERIC, "C");
    const std::string first = (folder / "marks-a.mp3").string();
    const std::string second = (folder / "marks-b.mp3").string();
    const std::string bytes = mp3(5 * 1024 * 1024);
    std::ofstream(first, std::ios::binary) << bytes;
    std::ofstream(second, std::ios::binary) << bytes;
    ScriptedInteractions desktop;
    MainWindow window(desktop, ListFolders{(folder / "lists").string(), {}}, CodePage(1252));
    window.show();
    QWidget* field = window.findChild<QLineEdit*>(QStringLiteral("titleEdit"));
    KeyWaits keys(field);
    std::vector<double> times;
    double longestKeyMs = 0;
    bool failed = false;
    constexpr int kWarmUp = 5;
    for (int round = 0; round < 101 + kWarmUp; ++round) {
        QCoreApplication::processEvents();
        keys.reset();
        QElapsedTimer timer;
        timer.start();
        window.openFile(round % 2 ? second : first);
        while (window.id3v2Reading() && timer.elapsed() < 5000) {
            keys.postIfTaken();
            QCoreApplication::processEvents();
        }
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        failed |= window.id3v2Reading() || !window.findChild<QLabel*>(QStringLiteral("artistPlayersMark"))->isVisible();
        if (round >= kWarmUp) {
            times.push_back(ms);
            longestKeyMs = std::max(longestKeyMs, keys.longestMs());
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("Open to the marks of what players show, a 5 MB picture in the ID3v2 tag, warm cache: median %.2f ms, "
                "worst %.2f ms over %zu opens (goal: <= 50 ms)%s\n",
                medianOf(times), times.back(), times.size(), times.back() <= 50 ? "" : "  NOT MET");
    std::printf("  the longest a key waited meanwhile: %.2f ms (goal: <= 16 ms, a frame at 60 Hz)%s\n", longestKeyMs,
                longestKeyMs <= 16 ? "" : "  NOT MET");
    if (failed)
        std::printf("  FAILED: the marks did not come\n");
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--fill-once")
        return fillOnce(argv[2]);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tagueur-id3v2-bench";
    std::filesystem::create_directories(folder);
    const std::string withPicture = (folder / "picture.mp3").string();
    const std::string without = (folder / "no-picture.mp3").string();
    std::ofstream(withPicture, std::ios::binary) << mp3(5 * 1024 * 1024);
    std::ofstream(without, std::ios::binary) << mp3(0);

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

    compareFirstFills(folder, "version 2.4", false, 21, true);
    compareFirstFills(folder, "version 2.3 unsynchronised as a whole, read through once (no goal)", true, 11, false);
    const int result = openToMarks(argc, argv, folder);
    std::filesystem::remove_all(folder);
    return result;
}
