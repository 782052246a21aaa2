// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists away from the window's thread: what the user does
// while they are read, the locks of other windows at close, and the files
// that a close leaves alone.
#include "window_test_case.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <memory>
#include <vector>

class ListThreadsTest : public WindowTestCase {
    Q_OBJECT

public:
    ListThreadsTest() : WindowTestCase(WindowAtStart::None) {}

private:

    static QDateTime modifiedTime(const QString& path) { return QFileInfo(path).lastModified().toUTC(); }

    static void setModifiedTime(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

private slots:
    // The user need not wait for the lists: what they type, add, pick,
    // remove and write before the files are read is all there after, and a
    // close that comes first waits for the lists.
    void whatTheUserDoesDuringTheLoadIsKept_data()
    {
        QTest::addColumn<bool>("closeAtOnce");
        QTest::newRow("the lists arrive, then the close") << false;
        QTest::newRow("a close before the lists arrive") << true;
    }
    void whatTheUserDoesDuringTheLoadIsKept()
    {
        QFETCH(bool, closeAtOnce);
        QTemporaryDir lists;
        writeBytes(lists.filePath("Artiste.txt"), "Brel\r\nAznavour\r\n");
        writeBytes(lists.filePath("Album.txt"), "Un\r\n");
        w.openWhileListsLoad(ListFolders{toNativePath(lists.path()), {}});
        const WindowView f = w.view();
        QVERIFY(w.window->rememberedListsLoading());
        QCOMPARE(f.artistList()->placeholderText(), QStringLiteral("Chargement…"));
        QCOMPARE(w.window->cursor().shape(), Qt::BusyCursor);

        w.openThroughTheDialog(w.path("a.mp3"), kMp3Audio);
        userTypes(f.titleEdit(), QStringLiteral("Pendant"));
        f.writeButton()->click();
        QCOMPARE(readBytes(w.path("a.mp3")).right(128).left(10), QByteArray("TAGPendant"));
        userTypes(f.artistEdit(), QStringLiteral("Zazie"));
        f.addArtistButton()->click();
        userTypes(f.artistEdit(), QStringLiteral("Yves"));
        f.addArtistButton()->click();
        QCOMPARE(entriesShown(f.artistList()), (QStringList{"Yves", "Zazie"}));
        f.artistList()->setCurrentIndex(0);
        f.removeArtistButton()->click(); // "Yves" again out
        emit f.artistList()->activated(0); // "Zazie" into the field
        userTypes(f.albumEdit(), QStringLiteral("Deux"));
        f.addAlbumButton()->click();
        QVERIFY(w.window->rememberedListsLoading()); // nothing above let the lists in

        if (!closeAtOnce) {
            waitForLists(*w.window);
            QCOMPARE(entriesShown(f.artistList()), (QStringList{"Aznavour", "Brel", "Zazie"}));
            QCOMPARE(entriesShown(f.albumList()), (QStringList{"Deux", "Un"}));
            QCOMPARE(f.artistEdit()->text(), QStringLiteral("Zazie"));
            QCOMPARE(f.artistList()->currentIndex(), -1);
            QVERIFY(f.artistList()->placeholderText().isEmpty());
            QCOMPARE(w.window->cursor().shape(), Qt::ArrowCursor);
        }
        w.desktop->saveAnswers = {false}; // the picked artist stays out of the tag
        QVERIFY(w.window->close());
        QVERIFY(w.desktop->unexpected.isEmpty());
        QCOMPARE(readBytes(lists.filePath("Artiste.txt")), QByteArray("Aznavour\r\nBrel\r\nZazie\r\n"));
        QCOMPARE(readBytes(lists.filePath("Album.txt")), QByteArray("Deux\r\nUn\r\n"));
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // A close writes only what needs it: a list as the program writes it,
    // which nothing changed, keeps its file and its date; another form is
    // written again in this one; a file that another program changed since
    // the window read it keeps that change.
    void aListIsWrittenAgainOnlyWhenItsFileNeedsIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("changedMeanwhile");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("in order, CR LF") << QByteArray("A\r\nb\r\n") << QByteArray() << false << QByteArray("A\r\nb\r\n");
        QTest::newRow("empty") << QByteArray("") << QByteArray() << false << QByteArray("");
        QTest::newRow("out of order") << QByteArray("b\r\nA\r\n") << QByteArray() << true << QByteArray("A\r\nb\r\n");
        QTest::newRow("LF") << QByteArray("A\nb\n") << QByteArray() << true << QByteArray("A\r\nb\r\n");
        QTest::newRow("a last line without its end") << QByteArray("A\r\nb") << QByteArray() << true
                                                      << QByteArray("A\r\nb\r\n");
        QTest::newRow("changed by another window") << QByteArray("A\r\nb\r\n") << QByteArray("A\r\nb\r\nc\r\n") << true
                                                   << QByteArray("A\r\nb\r\nc\r\n");
    }
    void aListIsWrittenAgainOnlyWhenItsFileNeedsIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, changedMeanwhile);
        QFETCH(bool, rewritten);
        QFETCH(QByteArray, expected);
        QTemporaryDir lists;
        const QString file = lists.filePath("Artiste.txt");
        writeBytes(file, bytes);
        const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        setModifiedTime(file, past);
        w.open(lists.path());
        if (!changedMeanwhile.isNull())
            writeBytes(file, changedMeanwhile);
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(file), expected);
        QCOMPARE(modifiedTime(file) != past, rewritten);
    }

    // A lock left as a folder is no other window's: the close says at once
    // what is in the way and where, and goes on once the user removed it.
    void aFolderInTheLocksPlaceIsNamed()
    {
        QTemporaryDir lists;
        QVERIFY(QDir(lists.path()).mkdir(QStringLiteral("Album.txt.lock")));
        w.open(lists.path());
        userTypes(w.view().albumEdit(), QStringLiteral("Deux"));
        w.view().addAlbumButton()->click();
        QVERIFY(!w.window->close());
        QCOMPARE(w.desktop->errors,
                 QStringList{QStringLiteral("La liste %1 ne peut pas être enregistrée : %2, qui doit être son fichier "
                                            "de verrou, est un dossier ou un fichier spécial. Supprimez-le, puis "
                                            "réessayez.")
                                 .arg(QDir::toNativeSeparators(lists.filePath("Album.txt")),
                                      QDir::toNativeSeparators(lists.filePath("Album.txt.lock")))});
        QVERIFY(QDir(lists.path()).rmdir(QStringLiteral("Album.txt.lock")));
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(lists.filePath("Album.txt")), QByteArray("Deux\r\n"));
    }

    // Three lists that other windows keep locked hold the close for one wait,
    // not three, under a busy cursor, while the window goes on answering;
    // each says which list and whose lock. Then the user may retry.
    void listsLockedElsewhereAreWaitedForTogether()
    {
#ifdef _WIN32
        QSKIP("the lock's holder is a POSIX process");
#else
        QTemporaryDir lists;
        const QStringList names = {"Artiste.txt", "Album.txt", "Commentaire.txt"};
        // Holders that stay alive and keep their locks fresh, as a window
        // saving on a very slow disk would.
        std::vector<std::unique_ptr<QProcess>> holders;
        for (const QString& name : names) {
            const QString lock = lists.filePath(name + ".lock");
            auto holder = std::make_unique<QProcess>();
            holder->start(QStringLiteral("python3"),
                          {QStringLiteral("-c"), QStringLiteral("import fcntl, os, sys, time\n"
                                                                "lock = open(sys.argv[1], 'w')\n"
                                                                "fcntl.flock(lock, fcntl.LOCK_EX)\n"
                                                                "print('held', flush=True)\n"
                                                                "while True:\n"
                                                                "    os.utime(sys.argv[1])\n"
                                                                "    time.sleep(0.2)\n"),
                           lock});
            QVERIFY(holder->waitForReadyRead(10000));
            holders.push_back(std::move(holder));
        }
        const auto stopHolders = [&] {
            for (auto& holder : holders) {
                holder->kill();
                holder->waitForFinished();
            }
        };
        const auto stopHoldersAtTheEnd = qScopeGuard(stopHolders);
        w.open(lists.path());
        const WindowView f = w.view();
        for (const auto& [edit, add] : {std::pair{f.artistEdit(), f.addArtistButton()},
                                        std::pair{f.albumEdit(), f.addAlbumButton()},
                                        std::pair{f.commentEdit(), f.addCommentButton()}}) {
            userTypes(edit, QStringLiteral("Nouveau"));
            add->click();
        }

        int answered = 0;
        bool busy = true;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&] {
            ++answered;
            busy = busy && QGuiApplication::overrideCursor() &&
                   QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
        });
        ticks.start(100);
        QElapsedTimer closing;
        closing.start();
        QVERIFY(!w.window->close());
        // One after another they would take 30 seconds.
        QCOMPARE_LT(closing.elapsed(), 20000);
        ticks.stop();
        QVERIFY(answered > 10);
        QVERIFY(busy);
        QVERIFY(!QGuiApplication::overrideCursor());

        QStringList expected;
        for (const QString& name : names)
            expected << QStringLiteral("Une autre fenêtre de Tagueur enregistre la liste %1 : elle en garde le verrou "
                                       "%2 depuis plus de 10 secondes.")
                            .arg(lists.filePath(name), lists.filePath(name + ".lock"));
        QCOMPARE(w.desktop->errors, expected);

        stopHolders();
        QVERIFY(w.window->close());
        for (const QString& name : names)
            QCOMPARE(readBytes(lists.filePath(name)), QByteArray("Nouveau\r\n"));
#endif
    }
};

QTEST_MAIN(ListThreadsTest)
#include "list_threads_test.moc"
