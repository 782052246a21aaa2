// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window's write of every changed row and its undo, each one step:
// one summary with the files that failed and why, "Arrêter" between two
// files, the files changed behind the window asked about once, the undo that
// refuses a file changed since, the main window's own file asked about and
// read again, and the keyboard alone.
#include "folder_row.h"
#include "folder_table_model.h"
#include "folder_window.h"
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "folder_window_test_case.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

QByteArray mp3(const QByteArray& title) { return kMp3Audio + tag(title); }

QString albumIn(const QString& path)
{
    return QString::fromLatin1(readFolderRow(toNativePath(path)).content.texts[TagField::Album]);
}

} // namespace

class FolderWriteTest : public FolderWindowTestCase {
    Q_OBJECT
    QStringList names;

    FolderEdits& edits() const { return shown()->model().edits(); }
    template <class Widget> Widget* part(const char* name) const
    {
        return shown()->findChild<Widget*>(QString::fromLatin1(name));
    }
    QPushButton* writeButton() const { return part<QPushButton>("folderWriteButton"); }
    QPushButton* stopButton() const { return part<QPushButton>("folderStopButton"); }
    QPushButton* undoButton() const { return part<QPushButton>("folderUndoButton"); }

    // These files, each titled by its name, shown in the folder window from
    // the first of them, with the album "Disque" set on every row.
    void openChanged(int count)
    {
        names.clear();
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("%1.mp3").arg(QChar(u'a' + i));
            writeBytes(file(names.back()), mp3(names.back().toLatin1()));
        }
        w.window->openFile(toNativePath(file(names.front())));
        w.view().folderButton()->click();
        waitForFolder();
        QCOMPARE(edits().size(), std::size_t(count));
        std::vector<std::size_t> all(edits().size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        QVERIFY(!writeButton()->isEnabled());
        QVERIFY(shown()->model().apply(all, CellField::Album, QStringLiteral("Disque"), false).empty());
    }
    QStringList albums() const
    {
        QStringList shownAlbums;
        for (const QString& name : names)
            shownAlbums << albumIn(file(name));
        return shownAlbums;
    }
    QStringList tableAlbums() const
    {
        QStringList texts;
        const QAbstractItemModel& model = shown()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, FolderTableModel::AlbumColumn).data().toString();
        return texts;
    }

private slots:
    // With the main window's "Écrire aussi dans l'ID3v2" checked, a cell typed
    // in the table reaches the file's ID3v2 tag as typed, in Unicode; a file
    // whose ID3v2 tag cannot be written is said in the summary, its ID3v1
    // tag written all the same.
    void aTypedCellReachesTheId3v2TagToo()
    {
        const std::string writable = id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text("Ancien")) + std::string(100, '\0'));
        const std::string refused = id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("Ancien")));
        names = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")};
        writeBytes(file(names[0]), QByteArray::fromStdString(writable) + mp3("Ancien"));
        writeBytes(file(names[1]), QByteArray::fromStdString(refused) + mp3("Ancien"));
        w.window->openFile(toNativePath(file(names[0])));
        w.waitForId3v2();
        QVERIFY(w.view().id3v2WriteBox()->isEnabled());
        w.view().id3v2WriteBox()->click();
        w.view().folderButton()->click();
        waitForFolder();
        FolderTableModel& model = shown()->model();
        for (int row = 0; row < 2; ++row)
            QVERIFY(model.setData(model.index(row, FolderTableModel::TitleColumn), QStringLiteral("Łódź")));
        writeButton()->click();
        const auto titleFrame = [&](const QString& name) {
            const std::optional<Id3v2Frame> frame = readId3v2Texts(toNativePath(file(name)))[Id3v2Text::Title];
            return frame ? QString::fromStdString(frame->utf8) : QString();
        };
        QCOMPARE(titleFrame(names[0]), QStringLiteral("Łódź"));
        QCOMPARE(readBytes(file(names[1])).left(static_cast<int>(refused.size())), QByteArray::fromStdString(refused));
        for (const QString& name : names)
            QCOMPARE(readBytes(file(name)).right(128).mid(3, 4), QByteArray("L\xF3" "dz"));
        QCOMPARE(w.desktop->summaries.size(), 1);
        QVERIFY2(w.desktop->summaries.front().contains(names[1]), qPrintable(w.desktop->summaries.front()));
        QVERIFY2(w.desktop->summaries.front().contains(QStringLiteral("version 2.2")),
                 qPrintable(w.desktop->summaries.front()));
    }

    // The other files go on; the one that failed keeps its change and its bytes.
    void oneSummaryNamesTheFileThatFailed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << "read-only" << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("a folder in its place") << "folder" << QString();
        QTest::newRow("gone") << "gone" << QString();
    }
    void oneSummaryNamesTheFileThatFailed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
#ifndef _WIN32
        if (kind == QLatin1String("read-only") && ::geteuid() == 0)
            QSKIP("root writes a read-only file");
#endif
        openChanged(3);
        const QString failing = file(names[1]);
        const QByteArray before = readBytes(failing);
        if (kind == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(failing, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else {
            QVERIFY(QFile::remove(failing));
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(failing));
        }
        writeButton()->click();
        QCOMPARE(w.desktop->summaries.size(), 1);
        QCOMPARE(w.desktop->summaryWarnings, QList<bool>{true});
        const QString& summary = w.desktop->summaries.front();
        QVERIFY2(summary.startsWith(QStringLiteral("2 fichiers ont été écrits.")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("– b.mp3 : ") + reason), qPrintable(summary));
        QVERIFY(!summary.contains(QStringLiteral("a.mp3")) && !summary.contains(QStringLiteral("c.mp3")));
        QCOMPARE(albumIn(file(names[0])), QStringLiteral("Disque"));
        QCOMPARE(albumIn(file(names[2])), QStringLiteral("Disque"));
        if (kind == QLatin1String("read-only"))
            QCOMPARE(readBytes(failing), before);
        QCOMPARE(edits().changedRows(), std::vector<std::size_t>{1});
        // Its change still shows, to be written again.
        QCOMPARE(tableAlbums(), (QStringList{"Disque", "Disque", "Disque"}));
        QVERIFY(undoButton()->isEnabled());
    }

    // "Arrêter" pressed as a file is done: the next are not written, and keep
    // their changes for a later write.
    void stopWaitsForTheFileInHand_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::newRow("after the first") << 1;
        QTest::newRow("before the last") << 3;
    }
    void stopWaitsForTheFileInHand()
    {
        QFETCH(int, stopAfter);
        openChanged(4);
        auto* progress = part<QProgressBar>("folderWriteProgress");
        bool stopWasOn = false;
        connect(progress, &QProgressBar::valueChanged, this, [&](int value) {
            if (value != stopAfter)
                return;
            stopWasOn = stopButton()->isEnabled() && !writeButton()->isEnabled();
            stopButton()->click();
        });
        writeButton()->click();
        QVERIFY(stopWasOn);
        QStringList expected;
        for (int i = 0; i < 4; ++i)
            expected << (i < stopAfter ? QStringLiteral("Disque") : QStringLiteral("Album"));
        QCOMPARE(albums(), expected);
        QCOMPARE(edits().changedRows().size(), std::size_t(4 - stopAfter));
        QCOMPARE(w.desktop->summaries.size(), 1);
        QVERIFY2(w.desktop->summaries.front().contains(QStringLiteral("Arrêté avant %1 fichier(s)").arg(4 - stopAfter)),
                 qPrintable(w.desktop->summaries.front()));
        QVERIFY(!stopButton()->isEnabled());
        QVERIFY(writeButton()->isEnabled());
    }

    // Two files changed behind the window: one question names both.
    void filesChangedBehindAreAskedAboutOnce_data()
    {
        QTest::addColumn<BatchQuestions::ChangedFilesAnswer>("answer");
        QTest::addColumn<QStringList>("albums");
        QTest::addColumn<int>("summaries");
        using enum BatchQuestions::ChangedFilesAnswer;
        QTest::newRow("write anyway") << WriteAnyway << QStringList{"Disque", "Disque", "Disque"} << 1;
        QTest::newRow("leave them out") << LeaveOut << QStringList{"Disque", "Autre", "Autre"} << 1;
        QTest::newRow("cancel") << Cancel << QStringList{"Album", "Autre", "Autre"} << 0;
    }
    void filesChangedBehindAreAskedAboutOnce()
    {
        QFETCH(BatchQuestions::ChangedFilesAnswer, answer);
        QFETCH(QStringList, albums);
        QFETCH(int, summaries);
        openChanged(3);
        for (const int i : {1, 2})
            writeBytes(file(names[i]), kMp3Audio + tag("x").replace(63, 5, "Autre"));
        w.desktop->changedFilesAnswers = {answer};
        writeButton()->click();
        QCOMPARE(w.desktop->changedFilesQuestions.size(), std::size_t(1));
        QStringList asked;
        for (const std::string& path : w.desktop->changedFilesQuestions.front())
            asked << QFileInfo(fromNativePath(path)).fileName();
        QCOMPARE(asked, names.mid(1));
        QCOMPARE(this->albums(), albums);
        QCOMPARE(w.desktop->summaries.size(), summaries);
    }

    // Each file goes back byte for byte, but the one changed since the write,
    // named in the one summary; the rows show the files as they now are.
    void undoRefusesTheFileChangedSince()
    {
        openChanged(3);
        QList<QByteArray> before;
        for (const QString& name : names)
            before << readBytes(file(name));
        writeButton()->click();
        QCOMPARE(albums(), (QStringList{"Disque", "Disque", "Disque"}));
        const QByteArray behind = kMp3Audio + tag("x").replace(63, 5, "Autre");
        writeBytes(file(names[1]), behind);
        undoButton()->click();
        QCOMPARE(readBytes(file(names[0])), before[0]);
        QCOMPARE(readBytes(file(names[1])), behind);
        QCOMPARE(readBytes(file(names[2])), before[2]);
        QCOMPARE(w.desktop->summaries.size(), 2);
        const QString& summary = w.desktop->summaries.back();
        QVERIFY2(summary.startsWith(QStringLiteral("2 fichiers ont été remis comme avant.")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("– b.mp3 : il a changé depuis l'écriture")), qPrintable(summary));
        QCOMPARE(tableAlbums(), (QStringList{"Album", "Autre", "Album"}));
        QVERIFY(edits().changedRows().empty());
    }

    // The main window's unsaved changes to a file of the batch are asked
    // about first; after the write, and after the undo, it shows the file
    // as it is.
    void theMainWindowsFileIsAskedAboutThenReadAgain_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("with changes typed") << true;
        QTest::newRow("as read") << false;
    }
    void theMainWindowsFileIsAskedAboutThenReadAgain()
    {
        QFETCH(bool, typed);
        openChanged(2);
        if (typed)
            userTypes(w.view().titleEdit(), QStringLiteral("Tapé"));
        w.desktop->saveAnswers = {false};
        writeButton()->click();
        QCOMPARE(w.desktop->saveQuestions, typed ? 1 : 0);
        if (!typed)
            w.desktop->saveAnswers.clear();
        QCOMPARE(w.window->session().text(TagField::Album), std::string("Disque"));
        QCOMPARE(w.window->session().text(TagField::Title), std::string("a.mp3"));
        QVERIFY(!w.window->session().isModified());
        undoButton()->click();
        QCOMPARE(w.window->session().text(TagField::Album), std::string("Album"));
        QCOMPARE(w.desktop->summaries.size(), 2);
    }

    // "Écrire" is on while some row has a change not yet written, by whatever
    // way it came, and off once nothing is left to write.
    void writeIsOnWhileSomethingIsLeftToWrite_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("writable");
        QTest::newRow("a cell typed") << "cell" << true;
        QTest::newRow("the read value typed again") << "same" << false;
        QTest::newRow("numbered") << "number" << true;
        QTest::newRow("applied then taken back") << "revert" << false;
        QTest::newRow("written") << "write" << false;
        QTest::newRow("one file failed") << "fail" << true;
        QTest::newRow("written then undone") << "undo" << false;
    }
    void writeIsOnWhileSomethingIsLeftToWrite()
    {
        QFETCH(QString, way);
        QFETCH(bool, writable);
        openChanged(2);
        FolderTableModel& model = shown()->model();
        if (way == QLatin1String("cell") || way == QLatin1String("same") || way == QLatin1String("number")) {
            model.revert({0, 1});
            QVERIFY(!writeButton()->isEnabled());
        }
        if (way == QLatin1String("cell"))
            QVERIFY(model.setData(model.index(1, FolderTableModel::TitleColumn), QStringLiteral("Autre")));
        else if (way == QLatin1String("same"))
            QVERIFY(model.setData(model.index(1, FolderTableModel::AlbumColumn), QStringLiteral("Album")));
        else if (way == QLatin1String("number"))
            QVERIFY(model.number({1, 0}).empty());
        else if (way == QLatin1String("revert"))
            model.revert({0, 1});
        else if (way == QLatin1String("fail"))
            QVERIFY(QFile::remove(file(names[1])));
        if (way == QLatin1String("write") || way == QLatin1String("fail") || way == QLatin1String("undo"))
            writeButton()->click();
        if (way == QLatin1String("undo")) {
            QVERIFY(undoButton()->isEnabled());
            undoButton()->click();
        }
        QCOMPARE(writeButton()->isEnabled(), writable);
        QCOMPARE(!edits().changedRows().empty(), writable);
        if (writable)
            return;
        // Ctrl+S with nothing to write neither beeps nor writes.
        const int beeps = w.desktop->beeps;
        const qsizetype summaries = w.desktop->summaries.size();
        QTest::keyClick(part<QTableView>("folderTable"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.desktop->beeps, beeps);
        QCOMPARE(w.desktop->summaries.size(), summaries);
    }

    // Ctrl+S writes from the table; Tab reaches the buttons, and the space
    // bar takes the write back.
    void theKeyboardAlone()
    {
        openChanged(2);
        QVERIFY(QTest::qWaitForWindowActive(shown()));
        QWidget* table = part<QTableView>("folderTable");
        table->setFocus();
        QVERIFY(!undoButton()->isEnabled());
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(albums(), (QStringList{"Disque", "Disque"}));
        QVERIFY(undoButton()->isEnabled());
        table->setFocus();
        // Nothing is left to write: Tab goes past "Écrire" to "Annuler".
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), undoButton());
        QTest::keyClick(undoButton(), Qt::Key_Space);
        QCOMPARE(albums(), (QStringList{"Album", "Album"}));
        QCOMPARE(w.desktop->summaries.size(), 2);
    }
};

QTEST_MAIN(FolderWriteTest)
#include "folder_write_test.moc"
