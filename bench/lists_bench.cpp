// SPDX-License-Identifier: GPL-3.0-or-later
// Loads, shows, drops down and saves a remembered list of 1,000 to 100,000
// entries through the real window (offscreen), and prints times and memory.
// Each size runs in a process of its own so that memory figures do not mix.
#include "application.h"
#include "main_window.h"
#include "scripted_interactions.h"
#include "side_panel.h"
#include "sorted_combo_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double residentMb()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Entries of about 20 characters, in no order, some accented.
void writeList(const QString& path, int count)
{
    std::mt19937 random(42);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz \xE9\xE8";
    std::ofstream out(path.toStdString(), std::ios::binary);
    for (int i = 0; i < count; ++i) {
        std::string entry;
        for (int c = 0; c < 20; ++c)
            entry += letters[random() % letters.size()];
        out << entry << "\r\n";
    }
}

double showWindow(const QString& folder, std::unique_ptr<MainWindow>& window, ScriptedInteractions& desktop)
{
    QElapsedTimer timer;
    timer.start();
    window = std::make_unique<MainWindow>(desktop, ListFolders{folder, {}});
    window->findChild<SidePanel*>(QStringLiteral("artistPanel"))->setShown(true);
    window->show();
    QCoreApplication::processEvents();
    window->grab();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void measure(int argc, char** argv, int count)
{
    Application app(argc, argv);
    ScriptedInteractions desktop;
    QTemporaryDir empty, full;
    writeList(full.filePath(QStringLiteral("Artiste.txt")), count);

    // The window alone, best of three, once fonts and styles are warm.
    std::unique_ptr<MainWindow> window;
    double baseMs = 1e9;
    for (int i = 0; i < 4; ++i) {
        baseMs = std::min(baseMs, showWindow(empty.path(), window, desktop));
        window.reset();
    }

    const double before = residentMb();
    const double loadMs = showWindow(full.path(), window, desktop) - baseMs;
    const double memoryMb = residentMb() - before;

    QElapsedTimer timer;
    timer.start();
    auto* artists = window->findChild<SortedComboBox*>(QStringLiteral("artistList"));
    artists->showPopup();
    QCoreApplication::processEvents();
    const double popupMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    artists->hidePopup();

    timer.restart();
    const bool closed = window->close();
    const double saveMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf("%7d entries: read, sorted and shown %7.1f ms; drop-down %6.1f ms; saved %6.1f ms; memory %5.1f MB%s\n",
                count, loadMs, popupMs, saveMs, memoryMb, closed && artists->count() == count ? "" : " (FAILED)");
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("Remembered list through the window (goals at 100,000: < 100 ms, < 150 ms, < 50 ms, < 12 MB)\n");
    std::fflush(stdout);
    for (const int count : {1000, 10000, 100000}) {
        const pid_t child = fork();
        if (child == 0) {
            measure(argc, argv, count);
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
}
