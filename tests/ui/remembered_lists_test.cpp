// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of artists, albums and comments through the real window, and
// their files.
#include "side_panel.h"
#include "list_folders.h"
#include "list_box.h"
#include "entry_list.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"
#include "window_design.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#ifndef _WIN32
#include "file_size_limit.h"
#include "unprivileged_child.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#endif

class RememberedListsTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    static QStringList shown(const EntryList& list)
    {
        QStringList texts;
        for (std::size_t row = 0; row < list.size(); ++row)
            texts << QString::fromLatin1(list[row].data(), static_cast<qsizetype>(list[row].size()));
        return texts;
    }

    static QStringList shown(const SortedComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

private slots:
    void cleanup() { w.close(); }

    void theListsLiveBesideTheProgramOnlyWhenTheyAlreadyDoAndMayBeWritten()
    {
        const QStringList names = design::rememberedListFileNames();
        QCOMPARE(names, (QStringList{"Artiste.txt", "Album.txt", "Commentaire.txt"}));
        const struct {
            const char* name;
            const char* programHolds;
            const char* userHolds;
            bool programWritable;
            bool portable;
        } cases[] = {
            {"no list files anywhere", nullptr, nullptr, true, false},
            {"beside a writable program", "Album.txt", nullptr, true, true},
            {"beside a program that may not be written", "Album.txt", nullptr, false, false},
            {"only in the user's folder", nullptr, "Artiste.txt", true, false},
        };
        for (const auto& c : cases) {
            QTemporaryDir root;
            QVERIFY(QDir(root.path()).mkpath("program") && QDir(root.path()).mkpath("user"));
            const QString program = root.filePath("program"), user = root.filePath("user");
            if (c.programHolds)
                writeBytes(QDir(program).filePath(c.programHolds), "x\r\n");
            if (c.userHolds)
                writeBytes(QDir(user).filePath(c.userHolds), "x\r\n");
            const ListFolders expected = c.portable ? ListFolders{program, {}} : ListFolders{user, program};
            const auto chosen = [&] {
                const ListFolders f = chooseListFolders(program, user, names);
                return f.folder == expected.folder && f.fallback == expected.fallback;
            };
            if (c.programWritable) {
                QVERIFY2(chosen(), c.name);
            } else {
#ifndef _WIN32
                // Readable by all, writable by root only; the choice is made by another user.
                for (const QString& folder : {root.path(), program})
                    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
                QVERIFY2(asUnprivilegedUser(chosen), c.name);
#endif
            }
            QCOMPARE(QDir(program).entryList(QDir::Files), c.programHolds ? QStringList{c.programHolds} : QStringList());
        }
    }

    void theUsersFolderIsAlwaysTagueur_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << QByteArray("/srv/data") << "/srv/data/tagueur";
        QTest::newRow("relative, ignored") << QByteArray("data") << QDir::homePath() + "/.local/share/tagueur";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/tagueur";
    }
    void theUsersFolderIsAlwaysTagueur()
    {
#ifdef _WIN32
        QSKIP("XDG folders are for other systems");
#else
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        const QString savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Tagueur-1")); // a renamed copy
        xdgDataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdgDataHome);
        const QString chosen = userListFolder();
        qputenv("XDG_DATA_HOME", saved);
        QCoreApplication::setApplicationName(savedName);
        QCOMPARE(chosen, folder);
#endif
    }

    void listsShippedBesideTheProgramAreReadThenSavedForTheUser()
    {
        QTemporaryDir program, user;
        writeBytes(program.filePath("Artiste.txt"), "Brel\r\n");
        w.open(ListFolders{user.filePath("tagueur"), program.path()});
        QCOMPARE(shown(w.view().artistList()), QStringList{"Brel"});
        w.view().artistEdit()->setTextFromProgram(QStringLiteral("Barbara"));
        w.view().addArtistButton()->click();
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(user.filePath("tagueur/Artiste.txt")), QByteArray("Barbara\r\nBrel\r\n"));
        QCOMPARE(readBytes(user.filePath("tagueur/Album.txt")), QByteArray());
        QCOMPARE(readBytes(program.filePath("Artiste.txt")), QByteArray("Brel\r\n"));
        QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList{"Artiste.txt"});
    }

    void twoWindowsKeepEachOthersChanges()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Artiste.txt"), "a\r\nb\r\nc\r\n");
        WindowFixture other;
        other.open(dir.path());
        w.open(dir.path());

        other.view().artistEdit()->setTextFromProgram(QStringLiteral("x"));
        other.view().addArtistButton()->click();
        QVERIFY(other.window->close());

        const WindowView f = w.view();
        f.artistEdit()->setTextFromProgram(QStringLiteral("y"));
        f.addArtistButton()->click();
        f.artistList()->setCurrentIndex(1); // "b", which the other window left alone
        emit f.artistList()->activated(1);
        f.removeArtistButton()->click();
        QVERIFY(f.window.close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("a\r\nc\r\nx\r\ny\r\n"));
        other.close();
    }

    void aSecondCloseAfterAFailureAddsNothingTwice()
    {
#ifdef _WIN32
        QSKIP("needs a file-size limit");
#else
        QTemporaryDir dir;
        writeBytes(dir.filePath("Artiste.txt"), "a\r\n");
        w.open(dir.path());
        const WindowView f = w.view();
        f.artistEdit()->setTextFromProgram(QStringLiteral("x"));
        f.addArtistButton()->click();
        for (int i = 0; i < 200; ++i) {
            f.albumEdit()->setTextFromProgram(QStringLiteral("album numéro %1").arg(i));
            f.addAlbumButton()->click();
        }
        writeBytes(dir.filePath("Artiste.txt"), "a\r\nz\r\n"); // another window saved meanwhile

        // Room for the artists, not for the albums: the first close fails after the artists are saved.
        {
            const FileSizeLimit limit(1000);
            QVERIFY(!f.window.close());
        }
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("a\r\nx\r\nz\r\n"));

        QVERIFY(f.window.close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("a\r\nx\r\nz\r\n"));
        QCOMPARE(EntryList::fromFile(readBytes(dir.filePath("Album.txt")).toStdString()).size(), 200u);
#endif
    }

    void firstCloseCreatesThreeEmptyFiles()
    {
        w.open();
        QVERIFY(w.window->close());
        for (const char* name : {"Artiste.txt", "Album.txt", "Commentaire.txt"}) {
            QVERIFY(QFile::exists(w.path(name)));
            QCOMPARE(readBytes(w.path(name)), QByteArray());
        }
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void filesLoadSortedAndComeBackWithCrLf()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Artiste.txt"), "b\nA\r\nc");
        writeBytes(dir.filePath("Album.txt"), "\xE9t\xE9\rEte\r\n\r\nzz\0ignored\r\n");
        w.open(dir.path());
        QCOMPARE(shown(w.view().artistList()), (QStringList{"A", "b", "c"}));
        QCOMPARE(shown(w.view().albumList()), (QStringList{"", "Ete", "été", "zz"}));
        QCOMPARE(w.view().artistList()->currentIndex(), -1);
        QVERIFY(!w.modified());
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("A\r\nb\r\nc\r\n"));
        QCOMPARE(readBytes(dir.filePath("Album.txt")), QByteArray("\r\nEte\r\n\xE9t\xE9\r\nzz\r\n"));
        QCOMPARE(readBytes(dir.filePath("Commentaire.txt")), QByteArray());
    }

    void addTwiceKeepsBothAndBlanksCount()
    {
        w.open();
        const WindowView f = w.view();
        f.artistEdit()->setTextFromProgram(QStringLiteral("Zazie"));
        f.addArtistButton()->click();
        f.addArtistButton()->click();
        f.artistEdit()->setTextFromProgram(QStringLiteral("  "));
        f.addArtistButton()->click();
        f.artistEdit()->setTextFromProgram({});
        f.addArtistButton()->click();
        QCOMPARE(shown(f.artistList()), (QStringList{"  ", "Zazie", "Zazie"}));
        QCOMPARE(f.artistList()->currentIndex(), -1);
        QVERIFY(!f.artistPanel()->isShown()); // add works on a hidden panel
        QVERIFY(f.window.close());
        QCOMPARE(readBytes(w.path("Artiste.txt")), QByteArray("  \r\nZazie\r\nZazie\r\n"));
    }

    void aNewEntryGoesAfterItsEquals()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Commentaire.txt"), "abc\r\nb\r\n");
        w.open(dir.path());
        w.view().commentList()->setCurrentIndex(1);
        w.view().commentEdit()->setTextFromProgram(QStringLiteral("ABC"));
        w.view().addCommentButton()->click();
        QCOMPARE(shown(w.view().commentList()), (QStringList{"abc", "ABC", "b"}));
        QCOMPARE(w.view().commentList()->currentIndex(), 2); // still on "b"
    }

    void pickAndRemove()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Album.txt"), "Un\r\nDeux\r\nTrois\r\n");
        w.open(dir.path());
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.albumListButton()->click();
        QVERIFY(f.albumPanel()->isShown());
        f.albumList()->setFocus();
        QTest::keyClick(f.albumList(), Qt::Key_Down);        // "Deux"
        QCOMPARE(f.albumEdit()->text(), QStringLiteral("Deux"));
        QVERIFY(w.modified());

        QTest::keyClick(f.albumList(), Qt::Key_Down);        // "Trois"
        QTest::keyClick(f.albumList(), Qt::Key_Up);          // "Deux" again
        QSignalSpy changes(f.albumEdit(), &TagEdit::changed);
        emit f.albumList()->activated(f.albumList()->currentIndex()); // the entry the field holds
        QCOMPARE(changes.count(), 0);

        f.removeAlbumButton()->click();
        QCOMPARE(shown(f.albumList()), (QStringList{"Trois", "Un"}));
        QCOMPARE(f.albumList()->currentIndex(), -1);
        QVERIFY(f.albumEdit()->text().isEmpty());

        f.albumEdit()->setTextFromProgram(QStringLiteral("gardé"));
        f.removeAlbumButton()->click();                     // nothing selected
        QCOMPARE(shown(f.albumList()), (QStringList{"Trois", "Un"}));
        QVERIFY(f.albumEdit()->text().isEmpty());
        QVERIFY(f.window.close());
        QCOMPARE(readBytes(dir.filePath("Album.txt")), QByteArray("Trois\r\nUn\r\n"));
    }

    void pickingAnEmptyEntryEmptiesTheField()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Artiste.txt"), "\r\nx\r\n");
        w.open(dir.path());
        w.view().artistEdit()->setTextFromProgram(QStringLiteral("avant"));
        w.view().artistList()->setCurrentIndex(0);
        emit w.view().artistList()->activated(0);
        QVERIFY(w.view().artistEdit()->text().isEmpty());
    }

    void anEntryLongerThanTheFieldIsKeptWhole()
    {
        QTemporaryDir dir;
        const QByteArray longEntry(5000, 'L');
        writeBytes(dir.filePath("Commentaire.txt"), longEntry + "\r\n");
        w.open(dir.path());
        w.view().commentList()->setCurrentIndex(0);
        emit w.view().commentList()->activated(0);
        QCOMPARE(w.view().commentEdit()->text().size(), 5000);
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(dir.filePath("Commentaire.txt")), longEntry + "\r\n");
    }

    // Each list loads on its own, and each failure names its file with
    // its folder; a file that cannot be read is never replaced.
    void anUnreadableFileIsReportedAndTheOthersStillLoad()
    {
#ifdef _WIN32
        QSKIP("needs /proc");
#else
        QTemporaryDir dir;
        // A folder named like the file is no file: it is skipped silently.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Album.txt")));
        // A file that opens but whose reading the kernel refuses, whoever asks.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), dir.filePath("Artiste.txt")));
        writeBytes(dir.filePath("Commentaire.txt"), "c\r\n");
        w.open(dir.path());
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Impossible d'ouvrir le fichier %1.")
                                                    .arg(QDir::toNativeSeparators(dir.filePath("Artiste.txt")))});
        QCOMPARE(shown(w.view().commentList()), QStringList{"c"});
        w.view().commentEdit()->setTextFromProgram(QStringLiteral("nouveau"));
        w.view().addCommentButton()->click();
        QVERIFY(w.window->close()); // the two lists that failed hold nothing new
        QCOMPARE(QFileInfo(dir.filePath("Artiste.txt")).symLinkTarget(), QStringLiteral("/proc/self/mem"));
        QCOMPARE(readBytes(dir.filePath("Commentaire.txt")), QByteArray("c\r\nnouveau\r\n"));
        QVERIFY(QFileInfo(dir.filePath("Album.txt")).isDir());
#endif
    }

    // A list with changes and a folder in its file's place is not dropped in
    // silence.
    void aFolderInTheFilesPlaceIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Artiste.txt")));
        w.open(dir.path());
        w.view().artistEdit()->setTextFromProgram(QStringLiteral("Brel"));
        w.view().addArtistButton()->click();
        QVERIFY(!w.window->close());
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Impossible de créer le fichier %1.")
                                                    .arg(QDir::toNativeSeparators(dir.filePath("Artiste.txt")))});
        QVERIFY(QFileInfo(dir.filePath("Artiste.txt")).isDir());
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("Artiste.txt"))); // the user mends it
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("Brel\r\n"));
    }

    // A NUL in a list file costs only the rest of its line.
    void aNulInAListFileLosesNothingAfterIt()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Artiste.txt"), QByteArray("Abba\r\nBeatles\0junk\r\nCure\r\nDepeche Mode\r\n", 40));
        w.open(dir.path());
        QCOMPARE(shown(w.view().artistList()), (QStringList{"Abba", "Beatles", "Cure", "Depeche Mode"}));
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("Abba\r\nBeatles\r\nCure\r\nDepeche Mode\r\n"));
    }

    // Two windows closing at the same moment: the second sees the first's
    // save and merges, round after round.
    void twoWindowsSavingAtOnceKeepBothAdditions()
    {
#ifdef _WIN32
        QSKIP("the test's second program is started from POSIX paths");
#endif
        QTemporaryDir dir;
        QStringList expected;
        for (int round = 0; round < 12; ++round) {
            const QString go = dir.filePath(QStringLiteral("go%1").arg(round));
            QProcess first, second;
            for (QProcess* child : {&first, &second}) {
                const QString entry = QStringLiteral("%1-%2").arg(child == &first ? u'a' : u'b').arg(round, 2, 10, QLatin1Char('0'));
                expected << entry;
                child->start(QStringLiteral(TAGUEUR_LIST_SAVING_CHILD), {dir.path(), entry, go});
            }
            for (QProcess* child : {&first, &second}) {
                QVERIFY(child->waitForReadyRead(20000));
                QCOMPARE(child->readLine().trimmed(), QByteArray("ready"));
            }
            writeBytes(go, "");
            for (QProcess* child : {&first, &second}) {
                QVERIFY(child->waitForFinished(20000));
                QCOMPARE(child->exitCode(), 0);
            }
            expected.sort();
            QCOMPARE(shown(EntryList::fromFile(readBytes(dir.filePath("Artiste.txt")).toStdString())), expected);
        }
    }

    void aDiskThatFillsLeavesTheOldFileWhole()
    {
#ifdef _WIN32
        QSKIP("needs a file-size limit");
#else
        w.open();
        const WindowView f = w.view();
        const QByteArray old = "ancien\r\n";
        writeBytes(w.path("Artiste.txt"), old);
        for (int i = 0; i < 200; ++i) {
            f.artistEdit()->setTextFromProgram(QStringLiteral("artiste numéro %1").arg(i));
            f.addArtistButton()->click();
        }
        {
            const FileSizeLimit limit(1000);
            QVERIFY(!f.window.close());
        }
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Erreur d'écriture dans le fichier %1.")
                                                     .arg(QDir::toNativeSeparators(w.path("Artiste.txt")))});
        QCOMPARE(readBytes(w.path("Artiste.txt")), old);
        // No leftovers: no temporary file, no lock.
        QCOMPARE(QDir(w.dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Album.txt", "Artiste.txt", "Commentaire.txt"}));
        QVERIFY(f.window.close());
        // The file appeared after the start: its entry is kept beside the 200 added.
        const EntryList entries = EntryList::fromFile(readBytes(w.path("Artiste.txt")).toStdString());
        QCOMPARE(entries.size(), 201u);
        QCOMPARE(entries[0], std::string_view("ancien"));
#endif
    }
};

QTEST_MAIN(RememberedListsTest)
#include "remembered_lists_test.moc"
