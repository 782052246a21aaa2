// The lists of artists, albums and comments through the real window, and
// their files.
#include "dock_panel.h"
#include "list_box.h"
#include "list_file_format.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

class RememberedListsTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    static QStringList Shown(const SortedComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

private slots:
    void cleanup() { w.close(); }

    void firstCloseCreatesThreeEmptyFiles()
    {
        w.open();
        QVERIFY(w.form->close());
        for (const char* name : {"Artiste.txt", "Album.txt", "Commentaire.txt"}) {
            QVERIFY(QFile::exists(w.path(name)));
            QCOMPARE(ReadBytes(w.path(name)), QByteArray());
        }
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void filesLoadSortedAndComeBackWithCrLf()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Artiste.txt"), "b\nA\r\nc");
        WriteBytes(dir.filePath("Album.txt"), "\xE9t\xE9\rEte\r\n\r\nzz\0ignored\r\n");
        w.open(dir.path());
        QCOMPARE(Shown(w.form->cbArtiste), (QStringList{"A", "b", "c"}));
        QCOMPARE(Shown(w.form->cbAlbum), (QStringList{"", "Ete", "été", "zz"}));
        QCOMPARE(w.form->cbArtiste->currentIndex(), -1);
        QVERIFY(!w.modified());
        QVERIFY(w.form->close());
        QCOMPARE(ReadBytes(dir.filePath("Artiste.txt")), QByteArray("A\r\nb\r\nc\r\n"));
        QCOMPARE(ReadBytes(dir.filePath("Album.txt")), QByteArray("\r\nEte\r\n\xE9t\xE9\r\nzz\r\n"));
        QCOMPARE(ReadBytes(dir.filePath("Commentaire.txt")), QByteArray());
    }

    void addTwiceKeepsBothAndBlanksCount()
    {
        w.open();
        TForm1& f = *w.form;
        f.edArtiste->setTextFromProgram(QStringLiteral("Zazie"));
        f.btnAjouteArtiste->click();
        f.btnAjouteArtiste->click();
        f.edArtiste->setTextFromProgram(QStringLiteral("  "));
        f.btnAjouteArtiste->click();
        f.edArtiste->setTextFromProgram({});
        f.btnAjouteArtiste->click();
        QCOMPARE(Shown(f.cbArtiste), (QStringList{"  ", "Zazie", "Zazie"}));
        QCOMPARE(f.cbArtiste->currentIndex(), -1);
        QVERIFY(!f.Panel3->isShown()); // add works on a hidden panel
        QVERIFY(f.close());
        QCOMPARE(ReadBytes(w.path("Artiste.txt")), QByteArray("  \r\nZazie\r\nZazie\r\n"));
    }

    void aNewEntryGoesAfterItsEquals()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Commentaire.txt"), "abc\r\nb\r\n");
        w.open(dir.path());
        w.form->cbCommentaire->setCurrentIndex(1);
        w.form->edCommentaire->setTextFromProgram(QStringLiteral("ABC"));
        w.form->btnAjouteCommentaire->click();
        QCOMPARE(Shown(w.form->cbCommentaire), (QStringList{"abc", "ABC", "b"}));
        QCOMPARE(w.form->cbCommentaire->currentIndex(), 2); // still on "b"
    }

    void pickAndRemove()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Album.txt"), "Un\r\nDeux\r\nTrois\r\n");
        w.open(dir.path());
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.btnAlbum->click();
        QVERIFY(f.Panel4->isShown());
        f.cbAlbum->setFocus();
        QTest::keyClick(f.cbAlbum, Qt::Key_Down);        // "Deux"
        QCOMPARE(f.edAlbum->text(), QStringLiteral("Deux"));
        QVERIFY(w.modified());

        QTest::keyClick(f.cbAlbum, Qt::Key_Down);        // "Trois"
        QTest::keyClick(f.cbAlbum, Qt::Key_Up);          // "Deux" again
        QSignalSpy changes(f.edAlbum, &TagEdit::changed);
        emit f.cbAlbum->activated(f.cbAlbum->currentIndex()); // the entry the field holds
        QCOMPARE(changes.count(), 0);

        f.btnSupprimeAlbum->click();
        QCOMPARE(Shown(f.cbAlbum), (QStringList{"Trois", "Un"}));
        QCOMPARE(f.cbAlbum->currentIndex(), -1);
        QVERIFY(f.edAlbum->text().isEmpty());

        f.edAlbum->setTextFromProgram(QStringLiteral("gardé"));
        f.btnSupprimeAlbum->click();                     // nothing selected
        QCOMPARE(Shown(f.cbAlbum), (QStringList{"Trois", "Un"}));
        QVERIFY(f.edAlbum->text().isEmpty());
        QVERIFY(f.close());
        QCOMPARE(ReadBytes(dir.filePath("Album.txt")), QByteArray("Trois\r\nUn\r\n"));
    }

    void pickingAnEmptyEntryEmptiesTheField()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath("Artiste.txt"), "\r\nx\r\n");
        w.open(dir.path());
        w.form->edArtiste->setTextFromProgram(QStringLiteral("avant"));
        w.form->cbArtiste->setCurrentIndex(0);
        emit w.form->cbArtiste->activated(0);
        QVERIFY(w.form->edArtiste->text().isEmpty());
    }

    void anEntryLongerThanTheFieldIsKeptWhole()
    {
        QTemporaryDir dir;
        const QByteArray longEntry(5000, 'L');
        WriteBytes(dir.filePath("Commentaire.txt"), longEntry + "\r\n");
        w.open(dir.path());
        w.form->cbCommentaire->setCurrentIndex(0);
        emit w.form->cbCommentaire->activated(0);
        QCOMPARE(w.form->edCommentaire->text().size(), 5000);
        QVERIFY(w.form->close());
        QCOMPARE(ReadBytes(dir.filePath("Commentaire.txt")), longEntry + "\r\n");
    }

    void anUnreadableFileStopsTheLoadingAndIsNeverReplaced()
    {
        QTemporaryDir dir;
        // A folder named like the file is no file: it is skipped silently.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Album.txt")));
        // A file that opens but whose reading the kernel refuses, whoever asks.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), dir.filePath("Artiste.txt")));
        WriteBytes(dir.filePath("Commentaire.txt"), "c\r\n");
        w.open(dir.path());
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Impossible d'ouvrir le fichier Artiste.txt.")});
        QCOMPARE(w.form->LbAnnee->count(), 101);         // the window still opens with what was done
        QCOMPARE(w.form->cbCommentaire->count(), 0);     // the lists after it are not loaded
        w.form->edCommentaire->setTextFromProgram(QStringLiteral("nouveau"));
        w.form->btnAjouteCommentaire->click();
        QVERIFY(w.form->close());
        QCOMPARE(QFileInfo(dir.filePath("Artiste.txt")).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        QCOMPARE(ReadBytes(dir.filePath("Commentaire.txt")), QByteArray("c\r\n"));
        QVERIFY(QFileInfo(dir.filePath("Album.txt")).isDir());
    }

    void aDiskThatFillsLeavesTheOldFileWhole()
    {
        w.open();
        TForm1& f = *w.form;
        const QByteArray old = "ancien\r\n";
        WriteBytes(w.path("Artiste.txt"), old);
        for (int i = 0; i < 200; ++i) {
            f.edArtiste->setTextFromProgram(QStringLiteral("artiste numéro %1").arg(i));
            f.btnAjouteArtiste->click();
        }
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1000;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool closed = f.close();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!closed);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Erreur d'écriture dans le flux.")});
        QCOMPARE(ReadBytes(w.path("Artiste.txt")), old);
        QCOMPARE(QDir(w.dir->path()).entryList(QDir::Files), QStringList{"Artiste.txt"}); // no leftovers
        QVERIFY(f.close());
        QCOMPARE(ParseListFile(ReadBytes(w.path("Artiste.txt")).toStdString()).size(), 200u);
    }
};

QTEST_MAIN(RememberedListsTest)
#include "remembered_lists_test.moc"
