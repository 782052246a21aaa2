// SPDX-License-Identifier: GPL-3.0-or-later
// The previous and next MP3 of the folder through the window, under a French
// locale: the order of numbers, accents and case, the ends, the save
// question, a file that vanished and a folder that gained one, the buttons
// waiting for the listing, and when the folder is looked at again.
#include "file_times.h"
#include "test_files.h"
#include "window_test_case.h"

#include <QDir>
#include <QLocale>

namespace {

const QByteArray kTagged = kMp3Audio + tag("Titre");

} // namespace

class FolderNeighboursTest : public WindowTestCase {
    Q_OBJECT
    QString folder;

    QString file(const QString& name) const { return folder + u'/' + name; }
    void makeFiles(const QStringList& names)
    {
        for (const QString& name : names)
            writeBytes(file(name), kTagged);
    }
    // Once the folder is listed, as a user waits for the buttons.
    void openFile(const QString& name)
    {
        w.window->openFile(toNativePath(file(name)));
        waitForNeighbours(*w.window);
    }
    // A folder time long past, so that a file made now changes it, however
    // coarse the system's clock.
    void ageFolder() { setModificationTimeOf(toNativePath(folder), pastTime()); }
    QString shown() const { return w.view().fileNameLabel()->text(); }
    // Ctrl+Page Down or Up in the title field, as a user at the keyboard.
    void press(Qt::Key key) { QTest::keyClick(w.view().titleEdit(), key, Qt::ControlModifier); }

    void prepare() override
    {
        folder = w.path(QStringLiteral("musique"));
        QVERIFY(QDir().mkpath(folder));
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    }
    void verify() override { QVERIFY(w.desktop->errors.isEmpty()); }

private slots:
    // The user's own locale, not the program's French default: the test's
    // environment says French.
    void initTestCase() { QCOMPARE(QLocale::system().name(), QStringLiteral("fr_FR")); }

    void theFolderGoesInTheUsersOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("numbers") << QStringList{"10 - y.mp3", "2 - x.mp3", "1 - z.mp3"}
                                 << QStringList{"1 - z.mp3", "2 - x.mp3", "10 - y.mp3"};
        QTest::newRow("accents") << QStringList{"zèbre.mp3", "étoile.mp3", "élan.mp3", "ecole.mp3"}
                                 << QStringList{"ecole.mp3", "élan.mp3", "étoile.mp3", "zèbre.mp3"};
        QTest::newRow("case") << QStringList{"Gamma.mp3", "alpha.mp3", "Beta.mp3"}
                              << QStringList{"alpha.mp3", "Beta.mp3", "Gamma.mp3"};
        QTest::newRow("only MP3 files") << QStringList{"b.txt", "c.MP3", "a.mp3", "d.mp3.bak"}
                                        << QStringList{"a.mp3", "c.MP3"};
    }
    // From the first to the last with the button, back with the key; each
    // way ends disabled.
    void theFolderGoesInTheUsersOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, order);
        const WindowView f = w.view();
        makeFiles(files);
        openFile(order.first());
        QVERIFY(!f.previousFileButton()->isEnabled());
        QStringList seen{shown()};
        while (f.nextFileButton()->isEnabled() && seen.size() <= order.size())
            f.nextFileButton()->click(), seen << shown();
        QCOMPARE(seen, order);
        QStringList back{shown()};
        while (f.previousFileButton()->isEnabled() && back.size() <= order.size())
            press(Qt::Key_PageUp), back << shown();
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, order);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Titre")); // each file's tag read
    }

    void nothingToMoveToWithoutAFile()
    {
        const WindowView f = w.view();
        makeFiles({"a.mp3", "b.mp3"});
        QVERIFY(!f.previousFileButton()->isEnabled());
        QVERIFY(!f.nextFileButton()->isEnabled());
        press(Qt::Key_PageDown);
        QVERIFY(shown().isEmpty());
    }

    void theSaveQuestionComesFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Oui") << true;
        QTest::newRow("Non") << false;
    }
    void theSaveQuestionComesFirst()
    {
        QFETCH(bool, yes);
        makeFiles({"a.mp3", "b.mp3"});
        openFile(QStringLiteral("a.mp3"));
        userTypes(w.view().titleEdit(), QStringLiteral("Changé"));
        w.desktop->saveAnswers = {yes};
        press(Qt::Key_PageDown);
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(shown(), QStringLiteral("b.mp3"));
        QCOMPARE(readBytes(file("a.mp3")) == kTagged, !yes);
        QCOMPARE(w.view().titleEdit()->text(), QStringLiteral("Titre"));
        QVERIFY(!w.modified());
    }

    // Gone since the listing, the folder's time as it was: skipped with a
    // word, no error box.
    void aVanishedFileIsSkippedWithAWord()
    {
        makeFiles({"a.mp3", "b.mp3", "c.mp3"});
        openFile(QStringLiteral("a.mp3"));
        const FileTime listedAt = modificationTimeOf(toNativePath(folder));
        QVERIFY(QFile::remove(file("b.mp3")));
        setModificationTimeOf(toNativePath(folder), listedAt);
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("c.mp3"));
        QVERIFY(w.view().vanishedNotice()->text().contains(QStringLiteral("« b.mp3 »")));
        // The next move says nothing of it.
        press(Qt::Key_PageUp);
        QCOMPARE(shown(), QStringLiteral("a.mp3"));
        QVERIFY(w.view().vanishedNotice()->text().isEmpty());
    }

    // A file that came after the listing is among the neighbours, in the
    // middle as after the last.
    void aFolderThatGainedAFileIsListedAgain()
    {
        const WindowView f = w.view();
        makeFiles({"a.mp3", "c.mp3"});
        openFile(QStringLiteral("a.mp3"));
        makeFiles({"b.mp3"});
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("b.mp3"));
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("c.mp3"));
        QVERIFY(!f.nextFileButton()->isEnabled());
        makeFiles({"d.mp3"});
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("d.mp3"));
    }

    // Gone since the listing, the folder's time as it was, either way: the
    // move steps over them with a word, to the end when nothing is left that
    // way, and the listing forgets them.
    void vanishedFilesAreSkippedEitherWay_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("back"); // the move the other way, after
        const QString two = QStringLiteral("2 fichiers ne sont plus dans le dossier, dont « d.mp3 »");
        QTest::newRow("next") << "a.mp3" << true << QStringList{"b.mp3"} << "c.mp3" << "« b.mp3 »" << "a.mp3";
        QTest::newRow("previous") << "e.mp3" << false << QStringList{"c.mp3", "d.mp3"} << "b.mp3" << two << "e.mp3";
        QTest::newRow("next to the end") << "c.mp3" << true << QStringList{"d.mp3", "e.mp3"} << "c.mp3" << two
                                         << "b.mp3";
        QTest::newRow("previous to the start") << "b.mp3" << false << QStringList{"a.mp3"} << "b.mp3"
                                               << "« a.mp3 »" << "c.mp3";
    }
    void vanishedFilesAreSkippedEitherWay()
    {
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QStringList, removed);
        QFETCH(QString, landing);
        QFETCH(QString, notice);
        QFETCH(QString, back);
        const WindowView f = w.view();
        makeFiles({"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"});
        openFile(from);
        const FileTime listedAt = modificationTimeOf(toNativePath(folder));
        for (const QString& name : removed)
            QVERIFY(QFile::remove(file(name)));
        setModificationTimeOf(toNativePath(folder), listedAt);
        press(forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(shown(), landing);
        QVERIFY2(f.vanishedNotice()->text().contains(notice), qPrintable(f.vanishedNotice()->text()));
        QCOMPARE((forward ? f.nextFileButton() : f.previousFileButton())->isEnabled(), landing != from);
        press(forward ? Qt::Key_PageUp : Qt::Key_PageDown);
        QCOMPARE(shown(), back);
        QVERIFY(f.vanishedNotice()->text().isEmpty());
    }

    // A file that is no MP3, opened from the folder, is in no entry: its
    // neighbours are the MP3 files that sort on either side of its name.
    void aFileOfAnotherKindHasNeighboursByItsName_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("landing");
        QTest::newRow("next") << true << "c.mp3";
        QTest::newRow("previous") << false << "a.mp3";
    }
    void aFileOfAnotherKindHasNeighboursByItsName()
    {
        QFETCH(bool, forward);
        QFETCH(QString, landing);
        makeFiles({"a.mp3", "b.wav", "c.mp3"});
        openFile(QStringLiteral("b.wav"));
        QVERIFY(w.view().previousFileButton()->isEnabled());
        QVERIFY(w.view().nextFileButton()->isEnabled());
        press(forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(shown(), landing);
    }

    // Listed on a thread: until then both buttons are disabled and say why,
    // and their keys do nothing; then they are what the folder makes them.
    void theButtonsWaitForTheListing()
    {
        const WindowView f = w.view();
        const QList<QPushButton*> buttons{f.previousFileButton(), f.nextFileButton()};
        const QStringList hints{QStringLiteral("MP3 précédent du dossier (Ctrl+Page préc.)"),
                                QStringLiteral("MP3 suivant du dossier (Ctrl+Page suiv.)")};
        makeFiles({"a.mp3", "b.mp3", "c.mp3"});
        w.window->openFile(toNativePath(file(QStringLiteral("b.mp3"))));
        QVERIFY(w.window->neighboursListing());
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(!buttons[i]->isEnabled());
            QCOMPARE(buttons[i]->toolTip(), hints[i] + QStringLiteral(" : Lecture du dossier en cours…"));
            QCOMPARE(buttons[i]->accessibleDescription(), QStringLiteral("Lecture du dossier en cours…"));
        }
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("b.mp3"));
        waitForNeighbours(*w.window);
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(buttons[i]->isEnabled());
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            QVERIFY(buttons[i]->accessibleDescription().isEmpty());
        }
        press(Qt::Key_PageDown);
        QCOMPARE(shown(), QStringLiteral("c.mp3"));
    }

    // The folder of a file opened before the window first painted waits for
    // that paint: the window shows first.
    void theFolderIsListedAfterTheFirstPaint()
    {
        w.open();
        folder = w.path(QStringLiteral("musique"));
        QVERIFY(QDir().mkpath(folder));
        makeFiles({"a.mp3", "b.mp3"});
        w.window->openFile(toNativePath(file(QStringLiteral("a.mp3"))));
        QPushButton* next = w.view().nextFileButton();
        QVERIFY(!QTest::qWaitFor([&] { return next->isEnabled(); }, 100));
        QVERIFY(next->toolTip().endsWith(QStringLiteral("Lecture du dossier en cours…")));
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        waitForNeighbours(*w.window);
        QVERIFY(next->isEnabled());
    }

    // A file that came after the listing is not seen while the user types:
    // a keystroke looks at no disk. The folder is looked at again when the
    // window becomes active, before a move, and after a write.
    void aChangedFolderIsSeenWhenLookedAtAgain_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("activation") << "activation";
        QTest::newRow("move") << "move";
        QTest::newRow("write") << "write";
    }
    void aChangedFolderIsSeenWhenLookedAtAgain()
    {
        QFETCH(QString, look);
        const WindowView f = w.view();
        makeFiles({"a.mp3", "b.mp3"});
        ageFolder();
        openFile(QStringLiteral("b.mp3"));
        QVERIFY(!f.nextFileButton()->isEnabled());
        makeFiles({"c.mp3"});
        userTypes(f.titleEdit(), QStringLiteral("Changé"));
        QTest::keyClicks(f.artistEdit(), QStringLiteral("xy"));
        QVERIFY(!w.window->neighboursListing());
        QVERIFY(!f.nextFileButton()->isEnabled());
        if (look == QLatin1String("activation")) {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            w.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        } else if (look == QLatin1String("move")) {
            w.desktop->saveAnswers = {false};
            press(Qt::Key_PageDown);
            QCOMPARE(shown(), QStringLiteral("c.mp3"));
            return;
        } else {
            f.writeButton()->click();
            QVERIFY(!w.modified());
        }
        waitForNeighbours(*w.window);
        QVERIFY(f.nextFileButton()->isEnabled());
    }

#ifndef _WIN32
    // A name that is not UTF-8 shows with U+FFFD and opens by its own bytes.
    void aNameOutsideTheSystemsEncodingOpensByItsBytes()
    {
        makeFiles({"b.mp3"});
        const std::string odd = toNativePath(folder) + "/caf\xE9.mp3";
        writeFile(odd, kTagged.toStdString());
        openFile(QStringLiteral("b.mp3"));
        press(Qt::Key_PageDown);
        QCOMPARE(w.window->session().filePath(), odd);
        QCOMPARE(shown(), QStringLiteral("caf\uFFFD.mp3"));
        QCOMPARE(w.view().titleEdit()->text(), QStringLiteral("Titre"));
    }
#endif
};

QTEST_MAIN(FolderNeighboursTest)
#include "folder_neighbours_test.moc"
