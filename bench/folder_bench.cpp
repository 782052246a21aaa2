// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of 10,000 MP3 files made at run time: the first listing (read and
// sorted in the user's order) and a move to the next file once listed, apart
// from the tag's read, then the whole move through the real window
// (offscreen), the tag read and shown.
#include "application.h"
#include "folder_neighbours.h"
#include "main_window.h"
#include "qt_text.h"
#include "scripted_interactions.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 10000;
const CodePage kPage(1252);

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// The value that this fraction of the runs stays under.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double median(const std::vector<double>& values) { return percentile(values, 0.5); }

// Numbered names with words and accents, made in no order.
std::vector<std::string> makeFolder(const std::string& folder)
{
    const std::string tag = "TAG" + std::string(125, '\0');
    const std::string bytes = std::string(1000, '\x55') + tag;
    const char* words[] = {"Été", "étoile", "Zèbre", "chanson", "Ouverture", "élan", "Final", "çà"};
    std::vector<std::string> names;
    for (int i = 1; i <= kFiles; ++i)
        names.push_back(std::to_string(i) + " - " + words[i % 8] + ".mp3");
    std::shuffle(names.begin(), names.end(), std::mt19937(1));
    for (const std::string& name : names)
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv, kPage);
    // Figures with a point, as the other benchmarks print them, in French too.
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir dir;
    const std::string folder = toNativePath(dir.path());
    const std::vector<std::string> names = makeFolder(folder);
    const std::string first = folder + "/1 - " + "étoile.mp3";
    std::printf("A folder of %d MP3 files, sorted for %s\n", kFiles, qPrintable(QLocale::system().name()));

    std::vector<double> listings;
    for (int run = 0; run < 9; ++run) {
        FolderNeighbours neighbours(FolderNeighbours::systemCollator());
        QElapsedTimer timer;
        timer.start();
        neighbours.follow(first);
        listings.push_back(msSince(timer));
    }

    // The move as the window makes it: the neighbour found, then followed.
    FolderNeighbours neighbours(FolderNeighbours::systemCollator());
    neighbours.follow(first);
    std::vector<double> moves;
    std::size_t visited = 1;
    for (; neighbours.has(FolderNeighbours::Direction::Next); ++visited) {
        QElapsedTimer timer;
        timer.start();
        const FolderNeighbours::Neighbour next = neighbours.find(FolderNeighbours::Direction::Next);
        neighbours.follow(*next.path);
        moves.push_back(msSince(timer));
    }
    std::printf("  first listing (listed and sorted) %.1f ms (median of 9; goal < 50 ms)\n", median(listings));
    std::printf("  next file once listed, without the tag: %.3f ms median, %.3f ms for 99%%, %.3f ms at most over %zu "
                "moves (goal < 5 ms)%s\n",
                median(moves), percentile(moves, 0.99), *std::max_element(moves.begin(), moves.end()), moves.size(),
                visited == static_cast<std::size_t>(kFiles) ? "" : " (FAILED: not every file visited)");

    // Through the window: the tag read and every control shown again.
    ScriptedInteractions desktop;
    MainWindow window(desktop, ListFolders{toNativePath(dir.path() + QStringLiteral("/lists")), {}}, kPage);
    window.show();
    QCoreApplication::processEvents();
    window.openFile(first);
    auto* next = window.findChild<QPushButton*>(QStringLiteral("nextFileButton"));
    std::vector<double> windowMoves;
    for (int i = 0; i < 1000 && next->isEnabled(); ++i) {
        QElapsedTimer timer;
        timer.start();
        next->click();
        windowMoves.push_back(msSince(timer));
    }
    std::printf("  next file through the window, its tag read and shown: %.3f ms median, %.3f ms for 99%%, %.3f ms at "
                "most over %zu moves%s\n",
                median(windowMoves), percentile(windowMoves, 0.99),
                *std::max_element(windowMoves.begin(), windowMoves.end()), windowMoves.size(),
                desktop.errors.isEmpty() ? "" : " (FAILED)");
    return 0;
}
