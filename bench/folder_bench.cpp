// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of 100,000 MP3 files made at run time: its listing (read and
// sorted in the user's order, on the window's thread for it), a walk through
// every file once listed, apart from the tag's read, and the move as the user
// feels it: Ctrl+Page Down or Up through the event loop until the window has
// painted the next file's tag, at the start and at the end of the folder,
// beside a plain Qt window that reads one tag and sets six fields.
#include "application.h"
#include "folder_neighbours.h"
#include "interleaved.h"
#include "main_window.h"
#include "numbered_songs.h"
#include "qt_text.h"
#include "scripted_interactions.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFiles = 100000;
// The files at each end that the moves open; they hold tags that differ.
constexpr int kTaggedAtEachEnd = 4;
constexpr int kRounds = 301;
const CodePage kPage(1252);

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// The value that this fraction of the runs stays under.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Numbered names with words and accents, made in no order. Only the files
// that the moves open hold audio and a tag, each its own: the others are
// empty, which the listing and the steps do not look at.
void makeFolder(const std::string& folder)
{
    std::vector<int> numbers(kFiles);
    for (int i = 0; i < kFiles; ++i)
        numbers[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(1));
    for (const int number : numbers) {
        std::ofstream file(folder + "/" + nameOf(number), std::ios::binary);
        if (number <= kTaggedAtEachEnd || number > kFiles - kTaggedAtEachEnd)
            file << std::string(1000, '\x55') << tagOf(number);
    }
}

// Until the window has painted once more, through the event loop.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted_ = true;
        return false;
    }
    // The key is posted, and goes through the event loop and the shortcuts
    // as a typed one would; the time ends with the paint that follows it.
    bool pressAndWait(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window_ = focus->window();
        painted_ = false;
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, key, modifiers));
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
        QElapsedTimer timer;
        timer.start();
        do
            QCoreApplication::processEvents();
        while (!painted_ && timer.elapsed() < 2000);
        return painted_;
    }

private:
    const QWidget* window_ = nullptr;
    bool painted_ = false;
};

// The floor: a plain Qt window of six fields that, at a key, reads one
// file's tag (open, fstat, one pread, close) and sets the six fields.
class TagFloorWindow : public QWidget {
public:
    explicit TagFloorWindow(std::array<std::string, 2> files) : files_(std::move(files))
    {
        resize(640, 480);
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i] = new QLineEdit(this);
            fields_[i]->setGeometry(70, 60 + static_cast<int>(i) * 50, 300, 20);
        }
        fields_[0]->setFocus();
    }
    QWidget* focus() const { return fields_[0]; }

protected:
    // The fields leave Page Up and Down to their window.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_PageDown && event->key() != Qt::Key_PageUp)
            return QWidget::keyPressEvent(event);
        at_ = 1 - at_;
        showTag(files_[at_]);
    }

private:
    void showTag(const std::string& path)
    {
        char tag[128] = {};
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, tag, sizeof tag, st.st_size - 128) != 128)
            std::printf("FAILED: the floor could not read %s\n", path.c_str());
        if (fd >= 0)
            ::close(fd);
        const auto text = [&](int at, int size) {
            return QString::fromLatin1(tag + at, static_cast<qsizetype>(strnlen(tag + at, size)));
        };
        fields_[0]->setText(text(3, 30));
        fields_[1]->setText(text(33, 30));
        fields_[2]->setText(text(63, 30));
        fields_[3]->setText(text(93, 4));
        fields_[4]->setText(text(97, 30));
        fields_[5]->setText(QString::number(static_cast<unsigned char>(tag[127])));
    }

    std::array<std::string, 2> files_;
    std::size_t at_ = 0;
    std::array<QLineEdit*, 6> fields_{};
};

void listingAndWalk(const std::string& folder)
{
    // Listed as the window lists it: on the thread, taken in by the event loop.
    bool listed = false;
    const auto listFrom = [&](FolderNeighbours& neighbours, const std::string& file) {
        listed = false;
        neighbours.follow(file);
        neighbours.startListing();
        while (!listed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    std::vector<double> listings;
    for (int run = 0; run < 5; ++run) {
        FolderNeighbours neighbours(QLocale::system(), [&] { listed = true; });
        QElapsedTimer timer;
        timer.start();
        listFrom(neighbours, folder + "/" + nameOf(run % 2 ? 1 : kFiles));
        listings.push_back(msSince(timer));
    }
    std::printf("  first listing (listed and sorted on its thread, after the first paint; the buttons wait for it): "
                "%.1f ms (median of 5)\n",
                percentile(listings, 0.5));

    // Each step as the window makes it: the neighbour found, then followed.
    FolderNeighbours neighbours(QLocale::system(), [&] { listed = true; });
    listFrom(neighbours, folder + "/" + nameOf(1));
    std::vector<double> moves;
    std::size_t visited = 1;
    for (; neighbours.has(FolderNeighbours::Direction::Next); ++visited) {
        QElapsedTimer timer;
        timer.start();
        const FolderNeighbours::Neighbour next = neighbours.find(FolderNeighbours::Direction::Next);
        neighbours.follow(*next.path);
        moves.push_back(msSince(timer));
    }
    std::printf("  every step once listed, without the tag: %.4f ms median, %.4f ms for 99%%, %.3f ms at most over %zu "
                "steps (goal < 5 ms)%s\n",
                percentile(moves, 0.5), percentile(moves, 0.99), *std::max_element(moves.begin(), moves.end()),
                moves.size(), visited == static_cast<std::size_t>(kFiles) ? "" : " (FAILED: not every file visited)");
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv, kPage);
    // Figures with a point, as the other benchmarks print them, in French too.
    std::setlocale(LC_NUMERIC, "C");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    const std::string folder = toNativePath(dir.path()) + "/musique";
    ::mkdir(folder.c_str(), 0700);
    makeFolder(folder);
    std::printf("A folder of %d MP3 files, sorted for %s\n", kFiles, qPrintable(QLocale::system().name()));
    listingAndWalk(folder);

    PaintWatch watch;
    app.installEventFilter(&watch);
    const auto path = [&](int number) { return folder + "/" + nameOf(number); };
    ScriptedInteractions desktop;
    MainWindow window(desktop, ListFolders{toNativePath(dir.path() + QStringLiteral("/lists")), {}}, kPage);
    bool failed = false;
    for (const bool atTheEnd : {false, true}) {
        // Between two neighbours, one way then the other, each showing a tag
        // of its own.
        const int first = atTheEnd ? kFiles - 1 : 1;
        TagFloorWindow floor({path(first + 1), path(first)});
        floor.show();
        window.show();
        window.activateWindow();
        window.openFile(path(first));
        while (window.neighboursListing() || !window.isActiveWindow())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QWidget* focus = QApplication::focusWidget();
        bool forward = true;
        const InterleavedResult result = runInterleaved(
            [&] {
                failed |= !watch.pressAndWait(focus, forward ? Qt::Key_PageDown : Qt::Key_PageUp,
                                              Qt::ControlModifier);
                forward = !forward;
            },
            // Without Ctrl: the active window's shortcuts would take it.
            [&] { failed |= !watch.pressAndWait(floor.focus(), Qt::Key_PageDown, Qt::NoModifier); }, kRounds);
        failed |= window.session().filePath() != path(forward ? first : first + 1) || !desktop.errors.isEmpty();
        printInterleaved(atTheEnd ? "  next or previous file at the end, key to repaint, against a Qt window that "
                                    "reads one tag and sets six fields"
                                  : "  next or previous file at the start, key to repaint, against a Qt window that "
                                    "reads one tag and sets six fields",
                         result, 1.2);
    }
    if (failed)
        std::printf("  FAILED: a move did not paint, or did not go where it should\n");
    return failed ? 1 : 0;
}
