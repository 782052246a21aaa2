// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop meets it: the code page its command line asks
// for, files dropped on the window, and Qt's own texts in French.
#include "application.h"
#include "code_page.h"
#include "command_line.h"
#include "open_file_dialog.h"
#include "qt_text.h"
#include "tag_edit.h"
#include "window_test_case.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTranslator>

namespace {

QStringList shown(const SortedComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

class DesktopTest : public WindowTestCase {
    Q_OBJECT

    // A drag of urls over the window and, when it is taken, the drop.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = w.view().titleEdit()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window.get(), &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }

    void prepare() override
    {
        writeBytes(w.path("first.mp3"), kMp3Audio + tag("First"));
        writeBytes(w.path("second.mp3"), kMp3Audio + tag("Second"));
    }

private slots:

    // A tag written in the page of the user's language, or of the page asked
    // for, shows its letters, and a letter typed is written as that page's byte.
    void tagsInTheUsersCodePage_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("titleBytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("typedByte");
        QTest::newRow("Russian") << QByteArray("ru_RU.UTF-8") << QStringList() << QByteArray("\xCA\xE8\xED\xEE")
                                 << QStringLiteral("Кино") << QStringLiteral("Ж") << QByteArray("\xC6");
        QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << QStringList() << QByteArray("\xAF\xF3\xB3w")
                                << QStringLiteral("Żółw") << QStringLiteral("ś") << QByteArray("\x9C");
        QTest::newRow("Greek") << QByteArray("el_GR.UTF-8") << QStringList() << QByteArray("\xB9\xEB\xE9\xEF\xF2")
                               << QStringLiteral("Ήλιος") << QStringLiteral("Ω") << QByteArray("\xD9");
        QTest::newRow("French, asking for 1251")
            << QByteArray("fr_FR.UTF-8") << QStringList{"--code-page=1251"} << QByteArray("\xCA\xE8\xED\xEE")
            << QStringLiteral("Кино") << QStringLiteral("Ж") << QByteArray("\xC6");
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << QStringList() << QByteArray("\xCA\xE8\xED\xEE")
                                << QStringLiteral("Êèíî") << QStringLiteral("é") << QByteArray("\xE9");
    }
    void tagsInTheUsersCodePage()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, titleBytes);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QFETCH(QByteArray, typedByte);
#ifdef _WIN32
        // Windows gives the page of the system, not of LANG: the core's own
        // test checks it under Wine's languages.
        if (arguments.isEmpty())
            QSKIP("the system's page, not the language's");
#endif
        const QByteArray savedAll = qgetenv("LC_ALL"), savedType = qgetenv("LC_CTYPE"), savedLang = qgetenv("LANG");
        qunsetenv("LC_ALL");
        qunsetenv("LC_CTYPE");
        qputenv("LANG", lang);
        std::vector<std::string> line = {"tagueur"};
        for (const QString& argument : arguments)
            line.push_back(argument.toStdString());
        const int page = codePageToUse(parseCommandLine(line));
        qputenv("LC_ALL", savedAll);
        qputenv("LC_CTYPE", savedType);
        qputenv("LANG", savedLang);
        // The window of the program started so.
        w.close();
        w.open({}, CodePage(page));

        const QString mp3 = w.path("page.mp3");
        writeBytes(mp3, kMp3Audio + tag(titleBytes));
        const WindowView f = w.view();
        f.window.openFile(toNativePath(mp3));
        QCOMPARE(f.titleEdit()->text(), title);
        f.artistEdit()->setFocus();
        f.artistEdit()->selectAll();
        // Typed as a keyboard of that language would: a key giving that letter.
        QTest::sendKeyEvent(QTest::Click, f.artistEdit(), Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(f.artistEdit()->text(), typed);
        f.writeButton()->click();
        QVERIFY(w.desktop->errors.isEmpty());
        const QByteArray written = readBytes(mp3).mid(kMp3Audio.size());
        QCOMPARE(written.mid(3, titleBytes.size()), titleBytes); // not edited: the same bytes
        QCOMPARE(written.mid(33, 2), typedByte + ' ');
    }

    // Two windows of one process, each in its own page, reading the same
    // tag and the same list: each shows, sorts and writes in its own.
    void twoWindowsInTwoPagesAtOnce()
    {
        QTemporaryDir lists;
        writeBytes(lists.filePath("Artiste.txt"), "z\r\n\xE0\r\n");
        const ListFolders folders{toNativePath(lists.path()), {}};
        WindowFixture cyrillic, western;
        cyrillic.open(folders, CodePage(1251));
        western.open(folders, CodePage(1252));
        const WindowView c = cyrillic.view(), v = western.view();
        for (WindowFixture* window : {&cyrillic, &western}) {
            writeBytes(window->path("both.mp3"), kMp3Audio + tag("\xCA\xE8\xED\xEE"));
            window->window->openFile(toNativePath(window->path("both.mp3")));
        }
        QCOMPARE(c.titleEdit()->text(), QStringLiteral("Кино"));
        QCOMPARE(v.titleEdit()->text(), QStringLiteral("Êèíî"));
        QCOMPARE(shown(c.artistList()), (QStringList{QStringLiteral("z"), QStringLiteral("а")}));
        QCOMPARE(shown(v.artistList()), (QStringList{QStringLiteral("à"), QStringLiteral("z")}));

        const auto typeArtist = [](const WindowView& f, const QString& letter) {
            f.artistEdit()->setFocus();
            f.artistEdit()->selectAll();
            QTest::sendKeyEvent(QTest::Click, f.artistEdit(), Qt::Key_unknown, letter, Qt::NoModifier);
        };
        typeArtist(c, QStringLiteral("Ж"));
        typeArtist(v, QStringLiteral("é"));
        c.writeButton()->click();
        v.writeButton()->click();
        QVERIFY(cyrillic.desktop->errors.isEmpty() && western.desktop->errors.isEmpty());
        QCOMPARE(readBytes(cyrillic.path("both.mp3")).mid(kMp3Audio.size() + 33, 2), QByteArray("\xC6 "));
        QCOMPARE(readBytes(western.path("both.mp3")).mid(kMp3Audio.size() + 33, 2), QByteArray("\xE9 "));
    }

    void aFileHandedToTheProgramOpensAsIfChosen()
    {
        const WindowView f = w.view();
        f.window.openFile(toNativePath(w.path("first.mp3")));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("First"));
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("first.mp3"));
        QVERIFY(f.writeButton()->isEnabled());
        w.desktop->filesToChoose.push_back(std::nullopt);
        f.openButton()->click();
        QCOMPARE(w.desktop->dialogStartPaths, QStringList{QDir::toNativeSeparators(w.path("first.mp3"))});

        f.window.openFile(toNativePath(w.path("missing.mp3")));
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Fichier introuvable.")});
        QVERIFY(f.titleEdit()->text().isEmpty());
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("missing.mp3"));
    }

    void oneLocalFileDroppedOpensAfterTheQuestion()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(drop({QUrl::fromLocalFile(w.path("first.mp3"))}));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("First"));

        userTypes(f.titleEdit(), QStringLiteral("Changé"));
        w.desktop->saveAnswers = {false};
        QVERIFY(drop({QUrl::fromLocalFile(w.path("second.mp3"))}));
        QCOMPARE(w.desktop->saveQuestions, 1); // no dialog, so one question
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Second"));
        QCOMPARE(readBytes(w.path("first.mp3")), kMp3Audio + tag("First"));
    }

    void anythingElseDroppedIsRefused()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QList<QList<QUrl>> refused = {
            {QUrl::fromLocalFile(w.path("first.mp3")), QUrl::fromLocalFile(w.path("second.mp3"))},
            {QUrl(QStringLiteral("https://www.tagueur.example/chanson.mp3"))},
            {QUrl(QStringLiteral("file://otherhost/chanson.mp3"))},
            {QUrl::fromLocalFile(w.dir->path())}, // a folder
            {},
        };
        for (const auto& urls : refused)
            QVERIFY(!drop(urls));
        QVERIFY(f.titleEdit()->text().isEmpty());
        QVERIFY(f.window.session().filePath().empty());
    }

    // Qt's texts come from the program itself, never from the machine's
    // translations folder, which may be missing.
    void qtsOwnDialogsSpeakFrench()
    {
        QTranslator* translator = installFrenchTranslations(*QCoreApplication::instance());
        QVERIFY(translator->filePath().startsWith(u':'));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.show();
        QStringList texts;
        for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
            texts << b->text();
        texts.sort();
        QCOMPARE(texts, (QStringList{"&Ouvrir", "Annuler"}));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
