// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window over 10,000 MP3 files made at run time, opened from the
// main window: every row read with its ID3v1 tag, through the event loop
// into the table shown, against a floor that lists the folder and per file
// opens it, fstats it, reads its first 10 and last 128 bytes and closes it
// (warm cache); the second pass over the files with an ID3v2 tag; the
// memory the rows take; and the longest a key waits in either window
// while the folder is read.
#include "application.h"
#include "folder_table_model.h"
#include "folder_window.h"
#include "id3v2_bytes.h"
#include "interleaved.h"
#include "main_window.h"
#include "numbered_songs.h"
#include "qt_text.h"
#include "scripted_interactions.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 10000;
// One file in ten has an ID3v2 tag; half of those differ from the ID3v1 tag.
constexpr int kId3v2Every = 10;
constexpr int kRounds = 15;
const CodePage kPage(1252);

void makeFolder(const std::string& folder)
{
    for (int number = 1; number <= kFiles; ++number) {
        std::ofstream file(folder + "/" + nameOf(number), std::ios::binary);
        if (number % kId3v2Every == 0) {
            const std::string title = number % (2 * kId3v2Every) == 0 ? "Autre " : "Titre ";
            file << id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text(title + std::to_string(number))) +
                                      id3v2Frame(3, "TPE1", latin1Text("Artiste " + std::to_string(number))) +
                                      std::string(256, '\0'));
        }
        file << std::string(4096, '\x55') << tagOf(number);
    }
}

// What any program must do to show the folder's tags, and nothing more.
std::size_t readFloor(const std::string& folder)
{
    std::size_t tags = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    char start[10];
    char end[128];
    while (const dirent* entry = ::readdir(dir)) {
        const std::string path = folder + "/" + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 128 &&
            ::pread(fd, start, sizeof start, 0) == sizeof start &&
            ::pread(fd, end, sizeof end, st.st_size - 128) == sizeof end && end[0] == 'T')
            ++tags;
        ::close(fd);
    }
    ::closedir(dir);
    return tags;
}

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Keys posted to both windows in turn while the folder is read; each
// timed from its post to its arrival at the widget, which the event loop
// reaches only between two of the window's own jobs.
class KeyWatch : public QObject {
public:
    KeyWatch(QWidget* first, QWidget* second) : targets_{first, second}
    {
        for (QWidget* target : targets_)
            target->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* target = targets_[next_++ % 2];
            posted_.restart();
            waiting_ = true;
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
        });
    }
    void start() { timer_.start(5); }
    void stop() { timer_.stop(); }
    double longestMs() const { return longest_; }
    int keys() const { return keys_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && waiting_) {
            waiting_ = false;
            ++keys_;
            longest_ = std::max(longest_, msSince(posted_));
        }
        return false;
    }

private:
    QWidget* targets_[2];
    QTimer timer_;
    QElapsedTimer posted_;
    bool waiting_ = false;
    std::size_t next_ = 0;
    double longest_ = 0;
    int keys_ = 0;
};

std::size_t heapInUse() { return mallinfo2().uordblks; }

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv, kPage);
    std::setlocale(LC_NUMERIC, "C");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    const std::string folder = toNativePath(dir.path()) + "/musique";
    ::mkdir(folder.c_str(), 0700);
    makeFolder(folder);
    std::printf("The folder window over %d MP3 files, one in %d with an ID3v2 tag, sorted for %s\n", kFiles,
                kId3v2Every, qPrintable(QLocale::system().name()));

    ScriptedInteractions desktop;
    MainWindow window(desktop, ListFolders{toNativePath(dir.path() + QStringLiteral("/lists")), {}}, kPage);
    window.show();
    window.openFile(folder + "/" + nameOf(1));
    window.findChild<QPushButton*>(QStringLiteral("folderButton"))->click();
    FolderWindow* shown = window.folderWindow();
    bool tagsIn = false, marksIn = false;
    QObject::connect(shown, &FolderWindow::tagsRead, [&] { tagsIn = true; });
    QObject::connect(shown, &FolderWindow::folderRead, [&] { marksIn = true; });
    const auto waitFor = [](const bool& done) {
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    waitFor(marksIn);
    bool failed = shown->model().size() != static_cast<std::size_t>(kFiles) || readFloor(folder) != kFiles;

    std::vector<double> secondPass;
    using Clock = std::chrono::steady_clock;
    const InterleavedResult firstPass = runInterleavedSamples(
        [&] {
            tagsIn = marksIn = false;
            QElapsedTimer timer;
            timer.start();
            shown->showFolder(folder);
            waitFor(tagsIn);
            const double us = static_cast<double>(timer.nsecsElapsed()) / 1e3;
            // Timed apart, outside the figure: the marks' pass.
            timer.restart();
            waitFor(marksIn);
            secondPass.push_back(msSince(timer));
            return us;
        },
        [&] {
            const auto start = Clock::now();
            failed |= readFloor(folder) != kFiles;
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        },
        kRounds);
    printInterleaved("  10,000 files listed with their ID3v1 tags into the table shown, against listing and reading "
                     "them (warm cache)",
                     firstPass, 1.5);
    std::size_t marked = 0;
    for (std::size_t row = 0; row < shown->model().size(); ++row)
        marked += shown->model().differsFromId3v2(row) ? 1 : 0;
    std::printf("  the ID3v2 marks' second pass over %d files: %.1f ms (median of %d), %zu rows marked\n",
                kFiles / kId3v2Every, medianOf(secondPass), kRounds, marked);
    failed |= marked != static_cast<std::size_t>(kFiles / kId3v2Every / 2);

    // The rows alone, in a window made anew.
    window.folderWindow()->close();
    QCoreApplication::processEvents();
    const std::size_t before = heapInUse();
    {
        UserSettings settings(ListFolders{toNativePath(dir.path() + QStringLiteral("/lists")), {}});
        FolderWindow fresh(settings, kPage, desktop, {});
        bool done = false;
        QObject::connect(&fresh, &FolderWindow::folderRead, [&] { done = true; });
        fresh.showFolder(folder);
        waitFor(done);
        const double mb = static_cast<double>(heapInUse() - before) / (1024.0 * 1024.0);
        std::printf("  memory of the window with its %d rows, model, sorting and view: %.1f MB (goal < 20 MB)%s\n",
                    kFiles, mb, mb < 20 ? "" : "  NOT MET");
    }

    // Keys in both windows while the folder is read, both passes, five times,
    // with accessibility on: the table tells a screen reader of every row.
    QAccessible::setActive(true);
    shown->show();
    KeyWatch keys(window.findChild<QWidget*>(QStringLiteral("titleEdit")),
                  shown->findChild<QTableView*>(QStringLiteral("folderTable")));
    keys.start();
    for (int run = 0; run < 5; ++run) {
        tagsIn = marksIn = false;
        shown->showFolder(folder);
        waitFor(marksIn);
    }
    keys.stop();
    std::printf("  the longest a key waited in either window while the folder was read, accessibility on: %.1f ms over %d keys "
                "(goal <= 50 ms)%s\n",
                keys.longestMs(), keys.keys(), keys.longestMs() <= 50 ? "" : "  NOT MET");

    // Keys in both windows while "Écrire" writes 1,000 changed rows, and
    // while "Annuler" takes them back, ten times.
    const auto runStep = [&](const char* button) {
        shown->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        while (shown->isWriting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    KeyWatch writeKeys(window.findChild<QWidget*>(QStringLiteral("titleEdit")),
                       shown->findChild<QTableView*>(QStringLiteral("folderTable")));
    writeKeys.start();
    std::vector<double> writes, undos;
    for (int round = 0; round < 10; ++round) {
        std::vector<std::size_t> changed;
        for (std::size_t row = 0; row < 1000; ++row) {
            failed |= shown->model().edits().set(row, Id3v2Text::Album, "Autre album").has_value();
            changed.push_back(row);
        }
        shown->model().refreshRows(changed);
        QElapsedTimer step;
        step.start();
        runStep("folderWriteButton");
        writes.push_back(msSince(step));
        failed |= !shown->model().edits().changedRows().empty();
        step.restart();
        runStep("folderUndoButton");
        undos.push_back(msSince(step));
    }
    writeKeys.stop();
    const double writeMs = medianOf(writes);
    const double undoMs = medianOf(undos);
    std::printf("  1,000 changed files written from the window in %.1f ms and taken back in %.1f ms (medians of 10); the longest a key "
                "waited in either window meanwhile, accessibility on: %.1f ms over %d keys (goal <= 50 ms)%s\n",
                writeMs, undoMs, writeKeys.longestMs(), writeKeys.keys(),
                writeKeys.longestMs() <= 50 ? "" : "  NOT MET");
    if (failed)
        std::printf("  FAILED: the table or the floor did not read every file, or the marks are wrong\n");
    return failed ? 1 : 0;
}
