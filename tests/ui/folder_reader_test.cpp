// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's reading on its thread, without a window: the rows in the
// folder's order, the second pass over the ID3v2 tags, and a new folder
// asked for while the last one is read. Run under ThreadSanitizer, where a
// window's painting would bring Qt's own drawing threads, which it cannot see
// into.
#include "folder_order.h"
#include "folder_reader.h"
#include "id3v2_bytes.h"
#include "path_parts.h"
#include "tag_bytes.h"
#include "whole_character_fit.h"
#include "window_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

std::string songWithTitle(const std::string& title) { return kMp3Audio.toStdString() + tagBytes(title); }

void write(const QString& path, const std::string& bytes)
{
    writeBytes(path, QByteArray::fromStdString(bytes));
}

} // namespace

class FolderReaderTest : public QObject {
    Q_OBJECT

    struct Seen {
        std::vector<std::string> names;
        std::vector<TagContent> tags;
        std::size_t vanished = 0;
        std::size_t id3v2Looked = 0;
        // The rows looked at whose ID3v2 tag's title differs from the ID3v1 tag.
        std::vector<std::size_t> titlesDiffering;
        int finished = 0;
    };

    static FolderReader::Listener listenerFor(Seen& seen)
    {
        FolderReader::Listener listener;
        listener.listed = [](std::size_t) {};
        listener.listingFailed = [](int) {};
        listener.read = [&seen](std::vector<FolderRow> rows, std::size_t vanished) {
            for (const FolderRow& row : rows) {
                seen.names.push_back(fileNamePart(row.path));
                seen.tags.push_back(row.content);
            }
            seen.vanished += vanished;
        };
        listener.id3v2Started = [](std::size_t) {};
        listener.id3v2Read = [&seen](std::vector<std::pair<std::size_t, Id3v2Look>> looks) {
            seen.id3v2Looked += looks.size();
            for (const auto& [row, look] : looks)
                if (look.texts && look.seen && look.texts->differing(Id3v2Text::Title, seen.tags.at(row).texts, {}))
                    seen.titlesDiffering.push_back(row);
        };
        listener.finished = [&seen] { ++seen.finished; };
        return listener;
    }

private slots:
    void theRowsComeInTheFoldersOrderThenTheId3v2Marks()
    {
        QTemporaryDir dir;
        // More files than one batch holds, so that several cross the thread.
        for (int i = 1; i <= 450; ++i)
            write(dir.filePath(QStringLiteral("%1 - x.mp3").arg(i)), songWithTitle("T" + std::to_string(i)));
        write(dir.filePath(QStringLiteral("notes.txt")), "not a song");
        write(dir.filePath(QStringLiteral("7 - x.mp3")),
              id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text("Autre titre"))) + songWithTitle("T7"));
        const CodePage page(1252);
        Seen seen;
        FolderReader reader(QLocale(QLocale::French), page, pasteFitter(page), listenerFor(seen));
        reader.read(toNativePath(dir.path()));
        QVERIFY(reader.isReading());
        QTRY_COMPARE_WITH_TIMEOUT(seen.finished, 1, 30000);
        QVERIFY(!reader.isReading());
        // The listing's order, which is numeric but under Wine, whose
        // collator stops at two digits.
        std::vector<std::string> listed;
        for (const SortedMp3Entry& entry :
             listMp3FilesSorted(toNativePath(dir.path()), mp3NamesCollator(QLocale(QLocale::French))).entries)
            listed.push_back(entry.name);
        QCOMPARE(listed.size(), std::size_t(450));
        QCOMPARE(seen.names, listed);
        QCOMPARE(seen.id3v2Looked, std::size_t(1));
        const auto seventh = std::find(listed.begin(), listed.end(), "7 - x.mp3");
        QCOMPARE(seen.titlesDiffering, std::vector<std::size_t>{std::size_t(seventh - listed.begin())});
    }

    // What the first folder has yet to bring is dropped: only the second's
    // rows arrive, and one end.
    void aNewFolderDropsTheLastOnesRows()
    {
        QTemporaryDir first, second;
        for (int i = 1; i <= 300; ++i)
            write(first.filePath(QStringLiteral("%1 - a.mp3").arg(i)), songWithTitle("A"));
        for (int i = 1; i <= 3; ++i)
            write(second.filePath(QStringLiteral("%1 - b.mp3").arg(i)), songWithTitle("B"));
        const CodePage page(1252);
        Seen seen;
        FolderReader reader(QLocale(QLocale::French), page, pasteFitter(page), listenerFor(seen));
        reader.read(toNativePath(first.path()));
        reader.read(toNativePath(second.path()));
        QTRY_COMPARE_WITH_TIMEOUT(seen.finished, 1, 30000);
        QTest::qWait(50);
        QCOMPARE(seen.finished, 1);
        QCOMPARE(seen.names, (std::vector<std::string>{"1 - b.mp3", "2 - b.mp3", "3 - b.mp3"}));
    }
};

QTEST_MAIN(FolderReaderTest)
#include "folder_reader_test.moc"
