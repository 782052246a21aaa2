// SPDX-License-Identifier: GPL-3.0-or-later
// The three remembered lists at 10,000 to 1,000,000 entries each, through
// the real window (offscreen): their load after the first paint, the memory
// they take beside their files' size, a pick, an addition and a removal, the
// drop-down's opening, and the close that writes all three; then the opening
// of a drop-down holding one entry of 20 MB. Each size runs in a process of
// its own so that memory figures do not mix.
#include "application.h"
#include "entry_list.h"
#include "entry_order.h"
#include "main_window.h"
#include "qt_text.h"
#include "scripted_interactions.h"
#include "side_panel.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <thread>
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

// The most the process has held at once.
double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void waitForLists(MainWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::rememberedListsLoaded, &loop, &QEventLoop::quit);
    if (window.rememberedListsLoading())
        loop.exec();
}

// Keys typed into a field from another thread every few milliseconds, as a
// user's would come: the longest that one waited before the window took it.
class KeyLatency : public QObject {
public:
    explicit KeyLatency(QWidget* field) : field_(field)
    {
        field_->installEventFilter(this);
        // The keyboard device that key events name is made on first use,
        // which must be on the window's thread.
        QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        typist_ = std::thread([this] {
            while (!stop_) {
                auto* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                key->setTimestamp(static_cast<ulong>(nowUs()));
                QCoreApplication::postEvent(field_, key);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~KeyLatency() override { stopTyping(); }
    void stopTyping()
    {
        stop_ = true;
        if (typist_.joinable())
            typist_.join();
    }
    double worstMs() const { return static_cast<double>(worstUs_) / 1000.0; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            worstUs_ = std::max(worstUs_, nowUs() - static_cast<long long>(static_cast<QKeyEvent*>(event)->timestamp()));
            return true; // typed nowhere: the field stays as it was
        }
        return false;
    }

private:
    static long long nowUs()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    QWidget* field_;
    std::thread typist_;
    std::atomic<bool> stop_{false};
    long long worstUs_ = 0;
};

// 3 x count entries of one kind: until the lists are ready, the longest a
// key waited meanwhile, the memory at the peak beside the files, and the
// close with no change, then with one changed list.
void measureLoad(int argc, char** argv, const char* kind, bool inOrder, const QString& folder, std::size_t filesBytes)
{
    Application app(argc, argv, kPage);
    ScriptedInteractions desktop;
    const double filesMb = static_cast<double>(filesBytes) / (1024.0 * 1024.0);
    const ListFolders folders{toNativePath(folder), {}};
    auto window = std::make_unique<MainWindow>(desktop, folders, kPage);
    window->show();
    QCoreApplication::processEvents();
    const double before = residentMb();

    QElapsedTimer timer;
    KeyLatency keys(window->findChild<QWidget*>(QStringLiteral("titleEdit")));
    timer.start();
    window->loadRememberedLists();
    waitForLists(*window);
    const double readyMs = msSince(timer);
    keys.stopTyping();
    QCoreApplication::processEvents();
    const double peakMb = peakResidentMb() - before;

    timer.restart();
    const bool closedUnchanged = window->close();
    const double unchangedCloseMs = msSince(timer);

    window = std::make_unique<MainWindow>(desktop, folders, kPage);
    window->show();
    window->loadRememberedLists();
    waitForLists(*window);
    window->findChild<TagEdit*>(QStringLiteral("artistEdit"))->insert(QStringLiteral("Nouveau"));
    window->findChild<QPushButton*>(QStringLiteral("addArtistButton"))->click();
    timer.restart();
    const bool closedChanged = window->close();
    const double changedCloseMs = msSince(timer);

    std::printf("  %-34s ready in %6.1f ms, a key waited at most %5.1f ms; peak %6.1f MB for %5.1f MB of files "
                "(x%.2f); close %6.1f ms unchanged%s, %6.1f ms with one changed list%s\n",
                kind, readyMs, keys.worstMs(), peakMb, filesMb, peakMb / filesMb, unchangedCloseMs,
                inOrder ? "" : " (written in order)", changedCloseMs,
                closedUnchanged && closedChanged && desktop.errors.isEmpty() ? "" : " (FAILED)");
}

// Entries of about 20 characters, some accented; in the program's order, as
// it writes its files, unless told otherwise.
std::string listFile(int count, bool inOrder, unsigned seed, const std::string& prefix = {})
{
    std::mt19937 random(seed);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz \xE9\xE8";
    std::vector<std::string> entries(static_cast<std::size_t>(count), prefix);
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
    waitForLists(*window);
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

// Artiste.txt holding one entry of 20 MB beside a few short ones: the
// drop-down's opening and the pick of that entry.
void measureLongEntry(int argc, char** argv, const QString& folder)
{
    Application app(argc, argv, kPage);
    ScriptedInteractions desktop;
    MainWindow window(desktop, ListFolders{toNativePath(folder), {}}, kPage);
    window.show();
    window.loadRememberedLists();
    waitForLists(window);
    window.findChild<SidePanel*>(QStringLiteral("artistPanel"))->setShown(true);
    QCoreApplication::processEvents();
    auto* artists = window.findChild<SortedComboBox*>(QStringLiteral("artistList"));

    QElapsedTimer timer;
    timer.start();
    artists->showPopup();
    QCoreApplication::processEvents();
    const double popupMs = msSince(timer);
    artists->hidePopup();
    timer.restart();
    artists->setCurrentIndex(1);
    emit artists->activated(1);
    QCoreApplication::processEvents();
    const double pickMs = msSince(timer);
    std::printf("One entry of 20 MB among 3: the drop-down opens in %.1f ms, the entry is picked in %.1f ms%s\n",
                popupMs, pickMs, desktop.errors.isEmpty() ? "" : " (FAILED)");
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
    std::printf("3 lists of 1,000,000 entries (goals: ready within 400 ms in order and 1500 ms out of order; a key "
                "waits at most 50 ms; peak at most 1.5 times the files; close within 50 ms unchanged and 500 ms "
                "with one changed list)\n");
    std::fflush(stdout);
    const struct {
        const char* name;
        bool inOrder;
        const char* prefix;
    } kinds[] = {
        {"in order", true, ""},
        {"out of order", false, ""},
        {"sharing 22 characters, in order", true, "Enregistrement numero "},
        {"sharing 22 characters, out of order", false, "Enregistrement numero "},
    };
    for (const auto& kind : kinds) {
        QTemporaryDir folder;
        const QStringList names = {"Artiste.txt", "Album.txt", "Commentaire.txt"};
        inChild([&] {
            unsigned seed = 1;
            for (const QString& name : names)
                writeFile(folder.filePath(name), listFile(1000000, kind.inOrder, seed++, kind.prefix));
        });
        std::size_t filesBytes = 0;
        for (const QString& name : names)
            filesBytes += static_cast<std::size_t>(QFileInfo(folder.filePath(name)).size());
        inChild([&] { measureLoad(argc, argv, kind.name, kind.inOrder, folder.path(), filesBytes); });
    }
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
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Artiste.txt")),
                  "Abba\r\n" + std::string(20 * 1024 * 1024, 'B') + "\r\nZazie\r\n");
        inChild([&] { measureLongEntry(argc, argv, folder.path()); });
    }
}
