// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window, opened by "Dossier…" or Ctrl+D: its model under Qt's
// tester while the rows come in, what a folder's files show (files that
// are not MP3s, short, read-only, with names outside UTF-8, gone before
// their read), sorting, the ID3v2 marks, the window's size and columns kept,
// and the keyboard.
#include "folder_order.h"
#include "folder_reader.h"
#include "folder_table_model.h"
#include "folder_window_test_case.h"
#include "id3v2_bytes.h"
#include "path_parts.h"
#include "window_design.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QHeaderView>
#include <QProgressBar>
#include <QSettings>
#include <QTableView>

#include <fstream>

namespace {

using Column = FolderTableModel::Column;

// A file of audio and a tag of these texts; genre and track as bytes.
QByteArray mp3(const QByteArray& title, const QByteArray& artist = "Artiste", char genre = 17,
                unsigned char track = 0)
{
    // The ID3v1 tag is the last 128 bytes of a file, so these bytes go after the audio. The cases
    // below expect the year 1999 from such a tag, though no caller passes one.
    std::string bytes = tagBytes(title.toStdString(), genre, artist.toStdString());
    // Track 0 stands for no track: the tag is left as tagBytes() made it, and the table's track
    // cell is then expected empty.
    if (track != 0)
        bytes = withTrack(bytes, track);
    return kMp3Audio + QByteArray::fromStdString(bytes);
}

// An ID3v2.3 tag whose title is this, before the audio.
QByteArray withId3v2Title(const QByteArray& title, const QByteArray& file)
{
    // The 64 zero bytes are padding inside the ID3v2 tag, after its one frame. The tag goes before
    // the file's own bytes, so an ID3v1 tag at their end stays the last 128 bytes and both can be
    // read.
    return QByteArray::fromStdString(
               id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text(title.toStdString())) + std::string(64, '\0'))) +
           file;
}

} // namespace

// Checks the folder window from the outside, through its table's model, its widgets, the desktop's
// recorded questions and tagueur.ini. A case usually writes files into the base's folder, opens it
// by button or key, lets waitForFolder() run the event loop until the rows and marks are in, then
// compares the cells. With no file open in the main window the button asks for a folder, so the
// answer has to be in foldersToChoose before the click. With one open, its own folder is taken and
// nothing is asked.
class FolderWindowTest : public FolderWindowTestCase {
    Q_OBJECT
    // "Dossier…" with the first of these files open.
    void openFolderOf(const QString& name)
    {
        // The file has to be open before the click, or the button would ask for a folder and find
        // no answer queued.
        w.window->openFile(toNativePath(file(name)));
        w.view().folderButton()->click();
        waitForFolder();
    }

private slots:
    void aFolderShowsItsMp3FilesWithTheirTags_data()
    {
        // Qt Test hands these columns to the case by name and type: each QFETCH there has to
        // repeat both exactly.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("contents");
        // Each row shown: file, title, artist, year, track and genre.
        QTest::addColumn<QList<QStringList>>("rows");
        // Compared character by character, "10 - c.mp3" would come before "2 - b.mp3"; by value it
        // comes last. The capitals of "1 - a.MP3" do not keep it out.
        QTest::newRow("in the folder's order, numbers by value")
            << QStringList{"10 - c.mp3", "2 - b.mp3", "1 - a.MP3"}
            << QList<QByteArray>{mp3("C", "X", 17, 10), mp3("B", "X", 0, 2), mp3("A", "X", 80, 1)}
            << QList<QStringList>{{"1 - a.MP3", "A", "X", "1999", "1", "80 - Folk"},
                                  {"2 - b.mp3", "B", "X", "1999", "2", "0 - Blues"},
                                  {"10 - c.mp3", "C", "X", "1999", "10", "17 - Rock"}};
        // The name decides, not the bytes: "a.mp3.bak" and "mp3" hold the same kind of audio and
        // tag as "a.mp3" and are still left out.
        QTest::newRow("files that are not MP3s are left out")
            << QStringList{"cover.jpg", "notes.txt", "a.mp3.bak", "mp3", "a.mp3"}
            << QList<QByteArray>{"jpeg", "texte", mp3("Copie"), mp3("Non"), mp3("Oui")}
            << QList<QStringList>{{"a.mp3", "Oui", "Artiste", "1999", "", "17 - Rock"}};
        // An ID3v1 tag takes 128 bytes. The first three files have 0, 3 and 127, the third one
        // byte short, and the fourth is audio alone. Their genre cell is empty too, not "0 -
        // Blues".
        QTest::newRow("short files and files without a tag show no tag")
            << QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}
            << QList<QByteArray>{"", "TAG", QByteArray(127, 'T'), kMp3Audio}
            << QList<QStringList>{{"a.mp3", "", "", "", "", ""},
                                  {"b.mp3", "", "", "", "", ""},
                                  {"c.mp3", "", "", "", "", ""},
                                  {"d.mp3", "", "", "", "", ""}};
        // Where char is signed, char(200) is -56 and char(255) is -1, so the byte has to be taken
        // as unsigned to show 200 and 255.
        QTest::newRow("a genre past the table shows its number alone, as the main window")
            << QStringList{"a.mp3", "b.mp3"} << QList<QByteArray>{mp3("A", "X", char(200)), mp3("B", "X", char(255))}
            << QList<QStringList>{{"a.mp3", "A", "X", "1999", "", "200"}, {"b.mp3", "B", "X", "1999", "", "255"}};
        // In Windows-1252 the byte E9 is é and C9 is É. The title's bytes go on after a line
        // break, and "suite" must not reach the cell.
        QTest::newRow("texts in the code page, first lines only")
            << QStringList{"a.mp3"} << QList<QByteArray>{mp3("Caf\xe9\nsuite", "\xc9t\xe9")}
            << QList<QStringList>{{"a.mp3", "Café", "Été", "1999", "", "17 - Rock"}};
    }

    // The model checked by Qt's tester while the rows come in.
    void aFolderShowsItsMp3FilesWithTheirTags()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QList<QStringList>, rows);
        for (qsizetype i = 0; i < names.size(); ++i)
            writeBytes(file(names[i]), contents[i]);
        // No file is open here, so the click asks for a folder; this is the answer it gets.
        w.desktop->foldersToChoose.push_back(folder);
        w.view().folderButton()->click();
        QVERIFY(shown());
        // The tester goes on between the click and the wait. The rows arrive while the event loop
        // runs, so put after waitForFolder() it would see the finished table and none of the
        // insertions.
        QAbstractItemModelTester tester(table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForFolder();
        const QAbstractItemModel& model = *table()->model();
        // Checked before the cells, since the loop below goes through the expected rows only and
        // would not notice one too many.
        QCOMPARE(model.rowCount(), rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // data() without a role gives the display text, which is what the user reads in the
            // cell.
            const auto cell = [&](int column) { return model.index(static_cast<int>(row), column).data().toString(); };
            QCOMPARE((QStringList{cell(Column::FileColumn), cell(Column::TitleColumn), cell(Column::ArtistColumn),
                                  cell(Column::YearColumn), cell(Column::TrackColumn), cell(Column::GenreColumn)}),
                     rows[row]);
        }
        QCOMPARE(model.headerData(Column::GenreColumn, Qt::Horizontal).toString(), QStringLiteral("Genre"));
        QVERIFY(!shown()->findChild<QProgressBar*>()->isVisible());
    }

    // Files given together, as on the command line: the folder window shows
    // those of the first one's folder, in the folder's order, and nothing
    // else; the main window stays without a file.
    void severalFilesGivenShowOnlyThose_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("rows");
        // Given as c then a, shown as a then c: the order of the arguments does not count.
        QTest::newRow("two") << QStringList{"c.mp3", "a.mp3"} << QStringList{"a.mp3", "c.mp3"};
        QTest::newRow("three, in the folder's order")
            << QStringList{"10 - d.mp3", "2 - b.mp3", "1 - a.mp3"}
            << QStringList{"1 - a.mp3", "2 - b.mp3", "10 - d.mp3"};
        // Three paths name two files, and the repeated one gets a single row.
        QTest::newRow("one named twice") << QStringList{"c.mp3", "c.mp3", "b.mp3"}
                                         << QStringList{"b.mp3", "c.mp3"};
        // The first path decides the folder. "autre/a.mp3" has the same file name as the "a.mp3"
        // also given, so only its folder tells them apart.
        QTest::newRow("another folder's file is left out")
            << QStringList{"c.mp3", "autre/a.mp3", "a.mp3"} << QStringList{"a.mp3", "c.mp3"};
        // "parti.mp3" is not among the files the case writes, so its path leads to nothing.
        QTest::newRow("a file that is no MP3, and a file gone")
            << QStringList{"a.mp3", "notes.txt", "parti.mp3", "b.mp3"} << QStringList{"a.mp3", "b.mp3"};
    }
    void severalFilesGivenShowOnlyThose()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, rows);
        // The subfolder has to exist before "autre/a.mp3" can be written into it.
        QVERIFY(QDir().mkpath(file(QStringLiteral("autre"))));
        // Each file's title is the name it is written under. The title column must then equal the
        // file column, and a row read from "autre/a.mp3" would give itself away by its title.
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "1 - a.mp3", "2 - b.mp3", "10 - d.mp3", "e.mp3",
                                    "notes.txt", "autre/a.mp3"})
            writeBytes(file(QString::fromLatin1(name)), mp3(name));
        std::vector<std::string> paths;
        for (const QString& name : given)
            paths.push_back(toNativePath(QDir::toNativeSeparators(file(name))));
        // The paths go in with the platform's own separators, as a command line would give them.
        w.window->openInFolderWindow(paths);
        QAbstractItemModelTester tester(table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForFolder();
        QVERIFY(shown()->isVisible());
        QCOMPARE(columnShown(*table()->model(), Column::FileColumn), rows);
        QCOMPARE(columnShown(*table()->model(), Column::TitleColumn), rows);
        // With no file in the main window, the click below has no folder to start from and asks,
        // hence the answer queued first.
        QVERIFY(w.window->session().filePath().empty());
        // "Dossier…" then shows the whole folder.
        w.desktop->foldersToChoose.push_back(folder);
        w.view().folderButton()->click();
        waitForFolder();
        // Nine files were written; "notes.txt" is no MP3 and "autre/a.mp3" lies in the subfolder,
        // which leaves seven.
        QCOMPARE(table()->model()->rowCount(), 7);
    }

    // Read-only files are read as any other; a file that cannot be opened
    // shows its row with a warning, and one gone since the listing none.
    void rowsReadOneFileAtATime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("failed");
        // "kept" is whether the row stays in the table, "failed" whether its reading gave an
        // error. A file gone is an error as well, but one without a row.
        QTest::newRow("read-only") << "read-only" << true << "Titre" << false;
        QTest::newRow("gone since the listing") << "gone" << false << "" << true;
        QTest::newRow("a folder in place of the file") << "folder" << true << "" << true;
    }
    void rowsReadOneFileAtATime()
    {
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        QFETCH(QString, title);
        QFETCH(bool, failed);
        const QString name = QStringLiteral("a.mp3");
        // "gone" has no branch of its own: nothing is written, so the path names no file. The
        // read-only file is written first and loses its write permission after.
        if (kind == QLatin1String("read-only")) {
            writeBytes(file(name), mp3("Titre"));
            QVERIFY(QFile::setPermissions(file(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file(name)));
        }
        // The row is read directly, with no window or thread, so the file's state cannot change
        // between the listing and the read.
        const FolderRow row = readFolderRow(toNativePath(file(name)));
        QCOMPARE(!vanished(row), kept);
        // The row holds the title as the tag's bytes; they become text only through the code page.
        // A row that failed has an empty title.
        QCOMPARE(fromCodePage(row.content.texts[TagField::Title], CodePage(1252)), title);
        QCOMPARE(row.error.has_value(), failed);
        // Only the folder named "a.mp3" gets past here: "read-only" did not fail, and "gone" is
        // not kept.
        if (!failed || !kept)
            return;
        FolderTableModel model(CodePage(1252));
        std::vector<FolderRow> rows{row};
        model.append(std::move(rows));
        // The warning has two parts, an icon on the file cell and the reason in its tooltip.
        QVERIFY(!model.index(0, Column::FileColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(model.index(0, Column::FileColumn).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("ne peut pas être lu")));
    }

#ifndef _WIN32
    // A name outside UTF-8 is opened by its own bytes.
    void aNameOutsideUtf8IsReadByItsBytes()
    {
        // The byte E9 followed by a dot is not valid UTF-8, and a QString could not carry it
        // through unchanged. The path is therefore put together as a std::string.
        const std::string name = toNativePath(folder) + "/caf\xe9.mp3";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the folder is read.
        std::ofstream(name, std::ios::binary) << mp3("Latin-1").toStdString();
        w.desktop->foldersToChoose.push_back(folder);
        QTest::keyClick(w.window.get(), Qt::Key_D, Qt::ControlModifier);
        waitForFolder();
        QCOMPARE(shown()->model().size(), std::size_t{1});
        // The row must keep the very byte of the name, or the file could not be opened again from
        // it.
        QCOMPARE(fileNamePart(shown()->model().edits().row(0).path), std::string("caf\xe9.mp3"));
        QCOMPARE(columnShown(*table()->model(), Column::TitleColumn), QStringList{"Latin-1"});
        // The byte has no UTF-8 reading, so the case asks only that some name is shown, not which.
        QVERIFY(!columnShown(*table()->model(), Column::FileColumn).constFirst().isEmpty());
    }
#endif

    void aFolderThatCannotBeReadSaysSo()
    {
        // Nothing creates this path, so the listing itself fails.
        w.desktop->foldersToChoose.push_back(w.path(QStringLiteral("nulle part")));
        w.view().folderButton()->click();
        // A listing that fails still ends the reading; otherwise this wait would run out its time.
        waitForFolder();
        QCOMPARE(table()->model()->rowCount(), 0);
        // The failure is told in the window's status line. The base's verify() wants the desktop's
        // errors empty, so it must not come as an error message too.
        QVERIFY(shown()->findChild<QLabel*>(QStringLiteral("folderStatus"))->text().startsWith(
            QStringLiteral("Le dossier ne peut pas être lu")));
    }

    // Many files come in batches, with the progress bar, and both windows
    // answer meanwhile.
    void rowsComeInBatchesWithAProgressBar()
    {
        constexpr int kFiles = 700;
        for (int i = 1; i <= kFiles; ++i)
            writeBytes(file(QStringLiteral("%1.mp3").arg(i)), mp3(QByteArray::number(i)));
        w.window->openFile(toNativePath(file(QStringLiteral("1.mp3"))));
        w.view().folderButton()->click();
        auto* progress = shown()->findChild<QProgressBar*>(QStringLiteral("folderProgress"));
        // Checked right after the click, before the event loop has run again: the bar must already
        // be there while no row has come in.
        QVERIFY(progress->isVisible());
        // Holds the table's row count after each insertion. All 700 rows inserted at once would
        // leave a single value in it; two values or more prove several batches.
        QSet<int> counts;
        connect(table()->model(), &QAbstractItemModel::rowsInserted, this,
                [&] { counts.insert(table()->model()->rowCount()); });
        waitForFolder();
        QVERIFY2(counts.size() > 1, "the rows came at once");
        QCOMPARE(table()->model()->rowCount(), kFiles);
        // Batch after batch in the listing's order, each row with its own file's tag.
        QStringList listed;
        // The expected order is asked of the same listing function instead of written out, since
        // the collator decides how numbers sort.
        for (const SortedMp3Entry& entry :
             listMp3FilesSorted(toNativePath(folder), mp3NamesCollator(QLocale::system())).entries)
            listed << fromNativePath(entry.name);
        QCOMPARE(columnShown(*table()->model(), Column::FileColumn), listed);
        // "12.mp3" was written with the title "12", so the names without their ending are the
        // titles expected. A row given another file's tag would break the match.
        QStringList titles = listed;
        titles.replaceInStrings(QStringLiteral(".mp3"), QString());
        QCOMPARE(columnShown(*table()->model(), Column::TitleColumn), titles);
        QVERIFY(!progress->isVisible());
    }

    void columnsSortOnClick_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("files");
        // The titles are "beta", "Gamma" and "Alpha" for files 1, 2 and 3. Regardless of case the
        // order is Alpha, beta, Gamma; by character code, "Gamma" would come before "beta".
        QTest::newRow("title, rising") << int(Column::TitleColumn) << 1 << QStringList{"3.mp3", "1.mp3", "2.mp3"};
        QTest::newRow("title, falling") << int(Column::TitleColumn) << 2 << QStringList{"2.mp3", "1.mp3", "3.mp3"};
        // The tracks are 10, 2 and 9. By value that gives files 2, 3, 1; sorted as text, "10"
        // would come first.
        QTest::newRow("track, by value") << int(Column::TrackColumn) << 1 << QStringList{"2.mp3", "3.mp3", "1.mp3"};
        QTest::newRow("genre, by number") << int(Column::GenreColumn) << 1 << QStringList{"3.mp3", "2.mp3", "1.mp3"};
        // One click is enough to turn it round, since the table starts out sorted by file, rising.
        QTest::newRow("file, falling") << int(Column::FileColumn) << 1 << QStringList{"3.mp3", "2.mp3", "1.mp3"};
    }
    void columnsSortOnClick()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, files);
        writeBytes(file(QStringLiteral("1.mp3")), mp3("beta", "X", 80, 10));
        writeBytes(file(QStringLiteral("2.mp3")), mp3("Gamma", "X", 17, 2));
        writeBytes(file(QStringLiteral("3.mp3")), mp3("Alpha", "X", 0, 9));
        openFolderOf(QStringLiteral("1.mp3"));
        QCOMPARE(columnShown(*table()->model(), Column::FileColumn), (QStringList{"1.mp3", "2.mp3", "3.mp3"}));
        QHeaderView* header = table()->horizontalHeader();
        // A header's clicks go to its viewport. The point is five pixels inside the section and at
        // half its height, so that it falls in the column meant and not on its border.
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(columnShown(*table()->model(), Column::FileColumn), files);
    }

    // The rule of the main window's marks: a row whose ID3v2 tag differs.
    void aRowWhoseId3v2TagDiffersIsMarked()
    {
        // Three cases in one folder: an ID3v2 title that differs, one that is the same, and no
        // ID3v2 tag at all. Only the first may be marked.
        writeBytes(file(QStringLiteral("1.mp3")), withId3v2Title("Autre titre", mp3("Titre")));
        writeBytes(file(QStringLiteral("2.mp3")), withId3v2Title("Titre", mp3("Titre")));
        writeBytes(file(QStringLiteral("3.mp3")), mp3("Titre"));
        openFolderOf(QStringLiteral("1.mp3"));
        const QAbstractItemModel& model = *table()->model();
        QList<bool> marked;
        for (int row = 0; row < 3; ++row)
            marked << !model.index(row, Column::FileColumn).data(Qt::DecorationRole).value<QIcon>().isNull();
        QCOMPARE(marked, (QList<bool>{true, false, false}));
        // The same difference is told in words for screen readers, with the field and the text
        // players will show.
        const QString said = model.index(0, Column::FileColumn).data(Qt::AccessibleDescriptionRole).toString();
        QVERIFY2(said.contains(QStringLiteral("Titre : Les lecteurs afficheront « Autre titre »")), qPrintable(said));
        QVERIFY(model.index(0, Column::TitleColumn).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("Autre titre")));
        // The ID3v2 tag has no artist frame while the ID3v1 artist is "Artiste": a frame that is
        // absent does not count as a difference.
        QVERIFY(!model.index(0, Column::ArtistColumn).data(Qt::ToolTipRole).isValid());
        QVERIFY(!model.index(1, Column::FileColumn).data(Qt::ToolTipRole).isValid());
        // An icon says nothing to a screen reader, so the mark is added to the spoken name, and
        // only on the row that has it.
        QCOMPARE(model.index(0, Column::FileColumn).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1.mp3 (tag ID3v2 différent)"));
        QCOMPARE(model.index(1, Column::FileColumn).data(Qt::AccessibleTextRole).toString(), QStringLiteral("2.mp3"));
    }

    // "Dossier…" and Ctrl+D, with a file open or none; a folder shown
    // stays as it is when asked again.
    void theButtonAndItsKeyOpenTheFolder_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("mouse, a file open") << false << true << false;
        QTest::newRow("Ctrl+D, a file open") << true << true << false;
        QTest::newRow("mouse, no file: the folder asked") << false << false << false;
        QTest::newRow("Ctrl+D, no file: the folder asked") << true << false << false;
        QTest::newRow("no file, the question cancelled") << false << false << true;
    }
    void theButtonAndItsKeyOpenTheFolder()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, fileOpen);
        QFETCH(bool, cancelled);
        writeBytes(file(QStringLiteral("a.mp3")), mp3("A"));
        // With a file open no answer is queued, since none should be asked for. An empty optional
        // plays the user closing the question.
        if (fileOpen)
            w.window->openFile(toNativePath(file(QStringLiteral("a.mp3"))));
        else
            w.desktop->foldersToChoose.push_back(cancelled ? std::nullopt : std::optional<QString>(folder));
        // The key goes to the title's edit field, so the shortcut has to work while a text field
        // has the focus.
        if (byKey)
            QTest::keyClick(w.view().titleEdit(), Qt::Key_D, Qt::ControlModifier);
        else
            QTest::mouseClick(w.view().folderButton(), Qt::LeftButton);
        // The desktop notes a start path for each question, so the list's size is the number of
        // times a folder was asked for.
        QCOMPARE(w.desktop->folderDialogStartPaths.size(), fileOpen ? 0 : 1);
        // A cancelled question must not even create the folder window.
        if (cancelled) {
            QVERIFY(!shown());
            return;
        }
        waitForFolder();
        QVERIFY(shown()->isVisible());
        QCOMPARE(shown()->folder(), toNativePath(folder));
        QCOMPARE(columnShown(*table()->model(), Column::TitleColumn), QStringList{"A"});
        QVERIFY(shown()->windowTitle().endsWith(QDir::toNativeSeparators(folder)));
        // Asked again, the window shown comes forward as it is.
        if (!fileOpen)
            w.desktop->foldersToChoose.push_back(folder);
        w.view().folderButton()->click();
        // Checked with no wait after the click: a second reading of the same folder would already
        // show as under way.
        QVERIFY(!shown()->isReading());
    }

    // The window keeps its size and its columns' widths in tagueur.ini.
    void theSizeAndColumnsAreKept()
    {
        writeBytes(file(QStringLiteral("a.mp3")), mp3("A"));
        openFolderOf(QStringLiteral("a.mp3"));
        shown()->resize(700, 420);
        table()->horizontalHeader()->resizeSection(Column::TitleColumn, 233);
        // Closing the window is what brings its size and widths into the settings file, read just
        // below.
        shown()->close();
        const QSettings ini(w.path(QStringLiteral("tagueur.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("folderWindow/size")).toSize(), QSize(700, 420));
        // A new run: a new main window on the same settings.
        const ListFolders lists{toNativePath(w.dir->path()), {}};
        // The directory has to outlast the first window, since the second one finds its
        // tagueur.ini there.
        w.dir->setAutoRemove(false);
        const QString kept = w.dir->path();
        // The old window is dropped first. With the assignment alone, the new one would be built
        // while the old one still lived, both on the same settings.
        w.window.reset();
        w.window = std::make_unique<MainWindow>(*w.desktop, lists, CodePage(1252));
        // The new main window has no file open, so its button asks for the folder.
        w.desktop->foldersToChoose.push_back(folder);
        w.window->findChild<QPushButton*>(QStringLiteral("folderButton"))->click();
        waitForFolder();
        QCOMPARE(shown()->size(), QSize(700, 420));
        QCOMPARE(table()->horizontalHeader()->sectionSize(Column::TitleColumn), 233);
        w.dir->setAutoRemove(true);
        QCOMPARE(w.dir->path(), kept);
    }

    // The program ends with its main window, the folder window's look kept.
    void closingTheMainWindowClosesTheFolderWindow()
    {
        writeBytes(file(QStringLiteral("a.mp3")), mp3("A"));
        openFolderOf(QStringLiteral("a.mp3"));
        shown()->resize(640, 400);
        // Only the main window is closed here, so the folder window's size must reach the settings
        // without its own close() being called by the case.
        QVERIFY(w.window->close());
        // The folder window is hidden, not gone: shown() still gives it.
        QVERIFY(!shown()->isVisible());
        const QSettings ini(w.path(QStringLiteral("tagueur.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("folderWindow/size")).toSize(), QSize(640, 400));
    }

    // Sizes written by hand that no window could have are not taken.
    void sizesThatCannotBeAreLeft_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("widths");
        // "@Size(w h)" is how QSettings writes a QSize in an INI file. Here one width among usable
        // ones is negative, next to a negative window width.
        QTest::newRow("negative") << "@Size(-5 300)" << "10, -3, 4, 4, 4, 4, 4, 4";
        QTest::newRow("not numbers") << "grand" << "a, b";
        QTest::newRow("too few columns") << "@Size(0 0)" << "100, 100";
    }
    void sizesThatCannotBeAreLeft()
    {
        QFETCH(QString, size);
        QFETCH(QString, widths);
        // QSettings reads an unquoted value with commas as a list of strings, so the widths arrive
        // as texts still to be checked.
        writeBytes(w.path(QStringLiteral("tagueur.ini")),
                   QStringLiteral("[folderWindow]\nsize=%1\ncolumnWidths=%2\n").arg(size, widths).toUtf8());
        w.window.reset();
        // The window made for the case began before these lines were in the file; a new one has to
        // start with them there.
        w.window = std::make_unique<MainWindow>(*w.desktop, ListFolders{toNativePath(w.dir->path()), {}},
                                                CodePage(1252));
        writeBytes(file(QStringLiteral("a.mp3")), mp3("A"));
        w.window->openFile(toNativePath(file(QStringLiteral("a.mp3"))));
        w.window->findChild<QPushButton*>(QStringLiteral("folderButton"))->click();
        waitForFolder();
        // These are the sizes of a folder window with no usable ones kept: 1080 by 520, and 220
        // for the file column.
        QCOMPARE(shown()->size(), QSize(1080, 520));
        QCOMPARE(table()->horizontalHeader()->sectionSize(Column::FileColumn), 220);
    }

    // Ctrl+D, then the arrows and Ctrl+A in the table, with no mouse.
    void theKeyboardAlone()
    {
        for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
            writeBytes(file(QString::fromLatin1(name)), mp3(name));
        w.window->openFile(toNativePath(file(QStringLiteral("1.mp3"))));
        QTest::keyClick(w.view().titleEdit(), Qt::Key_D, Qt::ControlModifier);
        waitForFolder();
        // focusWidget() follows the active window, so the next check would be too early before the
        // folder window is active.
        QVERIFY(QTest::qWaitForWindowActive(shown()));
        QCOMPARE(QApplication::focusWidget(), table());
        // The first row is current at the start, so two presses lead to row 2, the third and last.
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Down);
        QCOMPARE(table()->currentIndex().row(), 2);
        QTest::keyClick(table(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(table()->selectionModel()->selectedRows().size(), 3);
        // Ctrl+A left the current row at 2. The arrow moves from there to row 1 and brings the
        // selection back to that single row.
        QTest::keyClick(table(), Qt::Key_Up);
        QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table()->currentIndex().row(), 1);
    }

    // "Dossier…" takes free room: it covers no control of the design.
    void theButtonCoversNoControl()
    {
        const QRect button = w.view().folderButton()->geometry();
        QWidget* canvas = w.view().folderButton()->parentWidget();
        // Geometries are relative to the parent, so only widgets with the same parent as the
        // button can be compared with it. Those without an object name are passed over.
        for (QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != w.view().folderButton() && !other->objectName().isEmpty())
                QVERIFY2(!other->geometry().intersects(button), qPrintable(other->objectName()));
    }
};

// Makes the main() that runs the cases with a QApplication. The class is declared in a .cpp file,
// so the code moc generates for its Q_OBJECT has to be included after it.
QTEST_MAIN(FolderWindowTest)
#include "folder_window_test.moc"
