// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of artists, albums and comments through the real window, and
// their files.
#include "side_panel.h"
#include "list_folders.h"
#include "list_box.h"
#include "qt_text.h"
#include "entry_list.h"
#include "sorted_combo_box.h"
#include "sorted_list_model.h"
#include "tag_edit.h"
#include "window_design.h"
#include "window_test_case.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#ifndef _WIN32
#include "file_size_limit.h"
#include "unprivileged_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#endif

class RememberedListsTest : public WindowTestCase {
    Q_OBJECT

public:
    RememberedListsTest() : WindowTestCase(WindowAtStart::None) {}

private:

    static QStringList shown(const EntryList& list)
    {
        QStringList texts;
        for (std::size_t row = 0; row < list.size(); ++row)
            texts << QString::fromLatin1(list[row].data(), static_cast<qsizetype>(list[row].size()));
        return texts;
    }

    static QStringList shown(const SortedComboBox* list) { return entriesShown(list); }

#ifndef _WIN32
    // By the system's own names, which QString may not hold.
    static bool writeNative(const std::string& path, const QByteArray& bytes)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
        return ::close(fd) == 0 && written;
    }
    static QByteArray readNative(const std::string& path)
    {
        QByteArray bytes;
        const int fd = ::open(path.c_str(), O_RDONLY);
        char buffer[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
        return bytes;
    }
    static void removeTree(const std::string& folder)
    {
        ::nftw(
            folder.c_str(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 8,
            FTW_DEPTH | FTW_PHYS);
    }
    static QList<QByteArray> namesIn(const std::string& folder)
    {
        QList<QByteArray> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names << QByteArray(entry->d_name);
            }
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
#endif

private slots:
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
            const ListFolders expected = c.portable ? ListFolders{toNativePath(program), {}}
                                                    : ListFolders{toNativePath(user), toNativePath(program)};
            const auto chosen = [&] {
                const ListFolders f = chooseListFolders(toNativePath(program), toNativePath(user), names);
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

    // The environment's bytes, kept: a byte of Latin-1 is no UTF-8.
    void theUsersFolderIsAlwaysTagueur_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("absolute") << QByteArray("/srv/data") << QByteArray("/home/u") << QByteArray("/srv/data/tagueur");
        QTest::newRow("ending with a slash") << QByteArray("/srv/data/") << QByteArray("/home/u")
                                             << QByteArray("/srv/data/tagueur");
        QTest::newRow("relative, ignored") << QByteArray("data") << QByteArray("/home/u")
                                           << QByteArray("/home/u/.local/share/tagueur");
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/u") << QByteArray("/home/u/.local/share/tagueur");
        QTest::newRow("Latin-1") << QByteArray("/srv/donn\xe9""es") << QByteArray("/home/u")
                                 << QByteArray("/srv/donn\xe9""es/tagueur");
        QTest::newRow("Latin-1 home") << QByteArray() << QByteArray("/home/h\xe9l\xe8ne")
                                      << QByteArray("/home/h\xe9l\xe8ne/.local/share/tagueur");
    }
    void theUsersFolderIsAlwaysTagueur()
    {
#ifdef _WIN32
        QSKIP("XDG folders are for other systems");
#else
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, folder);
        const QByteArray savedXdg = qgetenv("XDG_DATA_HOME"), savedHome = qgetenv("HOME");
        const QString savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Tagueur-1")); // a renamed copy
        xdgDataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdgDataHome);
        qputenv("HOME", home);
        const std::string chosen = userListFolder();
        qputenv("XDG_DATA_HOME", savedXdg);
        qputenv("HOME", savedHome);
        QCoreApplication::setApplicationName(savedName);
        QCOMPARE(QByteArray::fromStdString(chosen), folder);
#endif
    }

    void theProgramsFolderHoldsTheProgram()
    {
        QCOMPARE(fromNativePath(programFolder()), QCoreApplication::applicationDirPath());
    }

    void listsShippedBesideTheProgramAreReadThenSavedForTheUser()
    {
        QTemporaryDir program, user;
        writeBytes(program.filePath("Artiste.txt"), "Brel\r\n");
        w.open(ListFolders{toNativePath(user.filePath("tagueur")), toNativePath(program.path())});
        QCOMPARE(shown(w.view().artistList()), QStringList{"Brel"});
        userTypes(w.view().artistEdit(), QStringLiteral("Barbara"));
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

        userTypes(other.view().artistEdit(), QStringLiteral("x"));
        other.view().addArtistButton()->click();
        QVERIFY(other.window->close());

        const WindowView f = w.view();
        userTypes(f.artistEdit(), QStringLiteral("y"));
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
        userTypes(f.artistEdit(), QStringLiteral("x"));
        f.addArtistButton()->click();
        for (int i = 0; i < 200; ++i) {
            userTypes(f.albumEdit(), QStringLiteral("album numéro %1").arg(i));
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
        QCOMPARE(EntryList::fromFile(readBytes(dir.filePath("Album.txt")).toStdString(), CodePage(1252)).size(), 200u);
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
        userTypes(f.artistEdit(), QStringLiteral("Zazie"));
        f.addArtistButton()->click();
        f.addArtistButton()->click();
        userTypes(f.artistEdit(), QStringLiteral("  "));
        f.addArtistButton()->click();
        userTypes(f.artistEdit(), {});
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
        userTypes(w.view().commentEdit(), QStringLiteral("ABC"));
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
        QSignalSpy changes(f.albumEdit(), &QLineEdit::textChanged);
        emit f.albumList()->activated(f.albumList()->currentIndex()); // the entry the field holds
        QCOMPARE(changes.count(), 0);

        f.removeAlbumButton()->click();
        QCOMPARE(shown(f.albumList()), (QStringList{"Trois", "Un"}));
        QCOMPARE(f.albumList()->currentIndex(), -1);
        QVERIFY(f.albumEdit()->text().isEmpty());

        userTypes(f.albumEdit(), QStringLiteral("gardé"));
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
        userTypes(w.view().artistEdit(), QStringLiteral("avant"));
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
        // Shown cut to a line's worth, picked whole.
        QCOMPARE(shown(w.view().commentList()),
                 QStringList(QString(SortedListModel::kShownLength - 1, u'L') + u'…'));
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
        userTypes(w.view().commentEdit(), QStringLiteral("nouveau"));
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
        userTypes(w.view().artistEdit(), QStringLiteral("Brel"));
        w.view().addArtistButton()->click();
        QVERIFY(!w.window->close());
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Impossible de créer le fichier %1.")
                                                    .arg(QDir::toNativeSeparators(dir.filePath("Artiste.txt")))});
        QVERIFY(QFileInfo(dir.filePath("Artiste.txt")).isDir());
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("Artiste.txt"))); // the user mends it
        QVERIFY(w.window->close());
        QCOMPARE(readBytes(dir.filePath("Artiste.txt")), QByteArray("Brel\r\n"));
    }

    // A folder whose name is not UTF-8 is the same folder from the
    // environment to the disk: its lists are shown and the additions go
    // there, with no second folder of another name.
    void aDataFolderNamedInLatin1KeepsItsLists()
    {
#ifdef _WIN32
        QSKIP("Windows names are UTF-16");
#else
        QTemporaryDir root;
        const std::string data = toNativePath(root.path()) + "/donn\xe9" "es";
        // QTemporaryDir cannot name what it holds.
        const auto removeData = qScopeGuard([&] { removeTree(data); });
        QVERIFY(::mkdir(data.c_str(), 0700) == 0 && ::mkdir((data + "/tagueur").c_str(), 0700) == 0);
        const std::string artists = data + "/tagueur/Artiste.txt";
        QVERIFY(writeNative(artists, "Brel\r\n"));
        QTemporaryDir program;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
        const ListFolders folders =
            chooseListFolders(toNativePath(program.path()), userListFolder(), design::rememberedListFileNames());
        qputenv("XDG_DATA_HOME", saved);

        w.open(folders);
        QCOMPARE(shown(w.view().artistList()), QStringList{"Brel"});
        userTypes(w.view().artistEdit(), QStringLiteral("Barbara"));
        w.view().addArtistButton()->click();
        QVERIFY(w.window->close());
        QVERIFY(w.desktop->errors.isEmpty());
        QCOMPARE(readNative(artists), QByteArray("Barbara\r\nBrel\r\n"));
        QCOMPARE(namesIn(toNativePath(root.path())), QList<QByteArray>{"donn\xe9" "es"});
        QCOMPARE(namesIn(data + "/tagueur"), (QList<QByteArray>{"Album.txt", "Artiste.txt", "Commentaire.txt"}));
#endif
    }

    // A pipe, a socket or a device in a list's place is named in the
    // message at load and at save, and nothing waits on it.
    void aListThatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("socket") << "socket";
        QTest::newRow("device") << "device";
    }
    void aListThatIsNoRegularFileIsRefused()
    {
#ifdef _WIN32
        QSKIP("made with POSIX calls");
#else
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString artists = dir.filePath("Artiste.txt");
        const std::string path = toNativePath(artists);
        int listener = -1;
        if (kind == "pipe") {
            QVERIFY(::mkfifo(path.c_str(), 0600) == 0);
        } else if (kind == "socket") {
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(path.size() < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            QVERIFY(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), artists));
        }
        writeBytes(dir.filePath("Album.txt"), "a\r\n");
        const QString error =
            QStringLiteral("Le fichier %1 n'est pas un fichier ordinaire.").arg(QDir::toNativeSeparators(artists));

        w.open(dir.path());
        QCOMPARE(w.desktop->errors, QStringList{error});
        QCOMPARE(shown(w.view().albumList()), QStringList{"a"});
        userTypes(w.view().artistEdit(), QStringLiteral("Brel"));
        w.view().addArtistButton()->click();
        QVERIFY(!w.window->close());
        QCOMPARE(w.desktop->errors, (QStringList{error, error}));
        struct stat st {};
        QVERIFY(::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode));
        if (listener >= 0)
            ::close(listener);
#endif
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
            const std::string saved = readBytes(dir.filePath("Artiste.txt")).toStdString();
            QCOMPARE(shown(EntryList::fromFile(saved, CodePage(1252))), expected);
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
            userTypes(f.artistEdit(), QStringLiteral("artiste numéro %1").arg(i));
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
        const EntryList entries = EntryList::fromFile(readBytes(w.path("Artiste.txt")).toStdString(), CodePage(1252));
        QCOMPARE(entries.size(), 201u);
        QCOMPARE(entries[0], std::string_view("ancien"));
#endif
    }
};

QTEST_MAIN(RememberedListsTest)
#include "remembered_lists_test.moc"
