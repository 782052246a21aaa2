// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop meets it: its command line, files dropped on the
// window, and Qt's own texts in French.
#include "application.h"
#include "code_page.h"
#include "command_line.h"
#include "open_file_dialog.h"
#include "qt_text.h"
#include "tag_edit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

namespace {


} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    // A drag of urls over the window and, when it is taken, the drop.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = w.view().titleEdit()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window->viewport(), &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }

private slots:
    void init()
    {
        w.open();
        writeBytes(w.path("first.mp3"), kMp3Audio + tag("First"));
        writeBytes(w.path("second.mp3"), kMp3Audio + tag("Second"));
    }
    void cleanup()
    {
        QVERIFY2(w.desktop->unexpected.isEmpty(), qPrintable(w.desktop->unexpected.join(", ")));
        w.close();
    }

    void theCommandLineAsked_data()
    {
        using Action = CommandLine::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("early");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem");
        const auto row = [](const char* name, QStringList arguments, Action early, Action action, QString file,
                            QString problem = {}) {
            QTest::newRow(name) << (QStringList{"tagueur"} + arguments) << early << action << file << problem;
        };
        row("nothing", {}, Action::Run, Action::Run, {});
        row("a file", {"chanson.mp3"}, Action::Run, Action::Run, "chanson.mp3");
        row("--help", {"--help"}, Action::Help, Action::Help, {});
        row("-h", {"-h"}, Action::Help, Action::Help, {});
        row("--version", {"--version"}, Action::Version, Action::Version, {});
        row("an unknown option", {"--bogus"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Option inconnue : --bogus (après « -- », un argument est un fichier)"));
        row("a file that looks like an option", {"-x.mp3"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Option inconnue : -x.mp3 (après « -- », un argument est un fichier)"));
        row("two files", {"a.mp3", "b.mp3"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Un seul fichier à la fois."));
        row("Qt's option first", {"-platform", "offscreen", "--version"}, Action::Version, Action::Misuse, {},
            QStringLiteral("Option inconnue : -platform (après « -- », un argument est un fichier)"));
        row("after --", {"--", "-x.mp3"}, Action::Run, Action::Run, "-x.mp3");
        row("a local file URL", {"file:///home/a/Caf%C3%A9%20d%C3%A9j%C3%A0.mp3"}, Action::Run, Action::Run,
            QStringLiteral("/home/a/Café déjà.mp3"));
        row("localhost", {"file://localhost/home/a/x.mp3"}, Action::Run, Action::Run, "/home/a/x.mp3");
        row("a code page", {"--code-page=1251", "a.mp3"}, Action::Run, Action::Run, "a.mp3");
        row("a code page it does not know", {"--code-page=1258"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Page de code non prise en charge : 1258 (pages possibles : 1250, 1251, 1252, 1253, 1254, 1257)"));
        row("a code page that is no number", {"--code-page=cyr"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Page de code non prise en charge : cyr (pages possibles : 1250, 1251, 1252, 1253, 1254, 1257)"));
        row("another computer's file", {"file://otherhost/a/x.mp3"}, Action::Run, Action::Misuse, {},
            QStringLiteral("Seuls les fichiers de cet ordinateur s'ouvrent : file://otherhost/a/x.mp3"));
    }
    void theCommandLineAsked()
    {
        using Action = CommandLine::Action;
        QFETCH(QStringList, arguments);
        QFETCH(Action, early);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, problem);
        QCOMPARE(earlyAction(arguments), early);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.file, file);
        QCOMPARE(line.problem, problem);
    }

    // The real program: --help and --version answer without a window or a
    // display; a wrong line is told on standard error.
    void theProgramAnswersOnItsStreams()
    {
#ifdef _WIN32
        QSKIP("a windowed program has no console streams on Windows");
#else
        const struct { QStringList arguments; int code; const char* out; const char* err; } cases[] = {
            {{"--help"}, 0, "Utilisation : tagueur [--help] [--version] [--code-page=N] [--] [FICHIER.mp3]", ""},
            {{"--version"}, 0, "Tagueur 1.0", ""},
            {{"--bogus"}, 2, "", "tagueur : Option inconnue : --bogus"},
            {{"-x.mp3"}, 2, "", "tagueur : Option inconnue : -x.mp3"},
            {{"--code-page=9"}, 2, "", "tagueur : Page de code non prise en charge : 9 (pages possibles : 1250, 1251"},
            {{"a.mp3", "b.mp3"}, 2, "", "tagueur : Un seul fichier à la fois."},
        };
        for (const auto& c : cases) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            if (c.code != 0)
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            else
                env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(TAGUEUR_PROGRAM), c.arguments);
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), c.code);
            const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
            const QString err = QString::fromLocal8Bit(program.readAllStandardError());
            const QString expectedOut = QString::fromUtf8(c.out);
            QVERIFY2(expectedOut.isEmpty() ? out.isEmpty() : out.startsWith(expectedOut), qPrintable(out));
            QVERIFY2(err.contains(QString::fromUtf8(c.err)), qPrintable(err));
            if (c.code != 0)
                QVERIFY(err.contains(QStringLiteral("Utilisation : tagueur")));
        }
        // Help that cannot be written is a failure, not a success.
        for (const char* option : {"--help", "--version"}) {
            QProcess program;
            program.setStandardOutputFile(QStringLiteral("/dev/full"));
            program.start(QStringLiteral(TAGUEUR_PROGRAM), {QString::fromLatin1(option)});
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QVERIFY2(program.exitCode() != 0, option);
        }
#endif
    }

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
        const int page = codePageToUse(parseCommandLine(QStringList{"tagueur"} + arguments));
        qputenv("LC_ALL", savedAll);
        qputenv("LC_CTYPE", savedType);
        qputenv("LANG", savedLang);
        setCodePageInForce(page);
        const auto backToTheDefault = qScopeGuard([] { setCodePageInForce(1252); });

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

        f.titleEdit()->setTextFromProgram(QStringLiteral("Changé"));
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
