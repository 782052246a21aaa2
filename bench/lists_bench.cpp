// SPDX-License-Identifier: GPL-3.0-or-later
// The three remembered lists at 10,000 to 1,000,000 entries each, through
// the real window (offscreen): their load after the first paint, the memory
// they take beside their files' size, a pick, an addition and a removal, the
// drop-down's opening, and the close that writes all three. Each size runs in
// a process of its own so that memory figures do not mix.
#include "application.h"
#include "entry_list.h"
#include "entry_order.h"
#include "main_window.h"
#include "qt_text.h"
#include "scripted_interactions.h"
#include "side_panel.h"
#include "sorted_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The page of the lists' texts.
const CodePage kPage(1252);

double residentMb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Entries of about 20 characters, some accented; in the program's order, as
// it writes its files, unless told otherwise.
std::string listFile(int count, bool inOrder, unsigned seed)
{
    std::mt19937 random(seed);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz \xE9\xE8";
    std::vector<std::string> entries(static_cast<std::size_t>(count));
    for (std::string& entry : entries)
        for (int c = 0; c < 20; ++c)
            entry += letters[random() % letters.size()];
    if (inOrder)
        std::stable_sort(entries.begin(), entries.end(), EntryOrder(kPage));
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry + "\r\n";
    return bytes;
}

void writeFile(const QString& path, const std::string& bytes) { std::ofstream(path.toStdString(), std::ios::binary) << bytes; }

template <class Step>
double averageMs(int times, Step step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        step(i);
    return msSince(timer) / times;
}

// The files are written by the parent, so that the measuring process's
// memory holds nothing but the window and its lists.
void measure(int argc, char** argv, int count, const QString& folder, std::size_t filesBytes)
{
    Application app(argc, argv, kPage);
    ScriptedInteractions desktop;
    const double filesMb = static_cast<double>(filesBytes) / (1024.0 * 1024.0);
    QElapsedTimer timer;

    auto window = std::make_unique<MainWindow>(desktop, ListFolders{toNativePath(folder), {}}, kPage);
    window->show();
    QCoreApplication::processEvents();
    const double before = residentMb();
    timer.restart();
    window->loadRememberedLists();
    const double loadMs = msSince(timer);
    const double memoryMb = residentMb() - before;

    auto* artists = window->findChild<SortedComboBox*>(QStringLiteral("artistList"));
    auto* add = window->findChild<QPushButton*>(QStringLiteral("addArtistButton"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("removeArtistButton"));
    window->findChild<SidePanel*>(QStringLiteral("artistPanel"))->setShown(true);
    QCoreApplication::processEvents();
    constexpr int times = 200;
    const double pickMs = averageMs(times, [&](int i) {
        const int row = static_cast<int>((static_cast<long long>(i) * 7919) % count);
        artists->setCurrentIndex(row);
        emit artists->activated(row);
    });
    const double addMs = averageMs(times, [&](int) { add->click(); }); // the picked entry again
    const double removeMs = averageMs(times, [&](int i) {
        artists->setCurrentIndex(static_cast<int>((static_cast<long long>(i) * 104729) % artists->count()));
        remove->click();
    });

    timer.restart();
    artists->showPopup();
    QCoreApplication::processEvents();
    const double popupMs = msSince(timer);
    timer.restart();
    for (int step = 0; step < 20; ++step) { // page after page down the list
        artists->view()->scrollTo(artists->model()->index(count / 20 * step, 0));
        QCoreApplication::processEvents();
    }
    const double scrollMs = msSince(timer) / 20;
    artists->hidePopup();

    timer.restart();
    const bool closed = window->close();
    const double closeMs = msSince(timer);

    // A file out of order takes the sort; one in order does not.
    const std::string unsorted = listFile(count, false, 99);
    timer.restart();
    const EntryList sortedOnLoad = EntryList::fromFile(unsorted, kPage);
    const double unsortedMs = msSince(timer);

    std::printf("%9d entries: load of 3 lists %7.1f ms, one list out of order %7.1f ms to sort; memory %6.1f MB for "
                "%6.1f MB of files (x%.2f)\n",
                count, loadMs, unsortedMs, memoryMb, filesMb, memoryMb / filesMb);
    std::printf("%9s  pick %.3f ms, add %.3f ms, remove %.3f ms (goal < 1 ms each); drop-down opens in %.1f ms, "
                "scrolls in %.1f ms a page; close writing 3 lists %.1f ms (goal < 1000 ms)%s\n",
                "", pickMs, addMs, removeMs, popupMs, scrollMs, closeMs,
                closed && desktop.errors.isEmpty() && sortedOnLoad.size() == static_cast<std::size_t>(count) ? ""
                                                                                                           : " (FAILED)");
}

} // namespace

int main(int argc, char** argv)
{
    // The start-up benchmark's lists: FOLDER/tagueur/ holds the three files.
    if (argc == 4 && std::string(argv[1]) == "--write") {
        const QString folder = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/tagueur");
        QDir().mkpath(folder);
        unsigned seed = 1;
        for (const char* name : {"Artiste.txt", "Album.txt", "Commentaire.txt"})
            writeFile(QDir(folder).filePath(QString::fromLatin1(name)), listFile(std::atoi(argv[3]), true, seed++));
        return 0;
    }
    std::printf("Remembered lists through the window, three lists of N entries of about 20 characters\n");
    std::fflush(stdout);
    const auto inChild = [](auto work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    };
    for (const int count : {10000, 100000, 1000000}) {
        QTemporaryDir folder;
        const QStringList names = {"Artiste.txt", "Album.txt", "Commentaire.txt"};
        inChild([&] {
            unsigned seed = 1;
            for (const QString& name : names)
                writeFile(folder.filePath(name), listFile(count, true, seed++));
        });
        std::size_t filesBytes = 0;
        for (const QString& name : names)
            filesBytes += static_cast<std::size_t>(QFileInfo(folder.filePath(name)).size());
        inChild([&] { measure(argc, argv, count, folder.path(), filesBytes); });
    }
}
