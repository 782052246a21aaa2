// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop meets it: its command line, files dropped on the
// window, and Qt's own texts in French.
#include "application.h"
#include "command_line.h"
#include "open_file_dialog.h"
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

    void theCommandLineAsked()
    {
        using Action = CommandLine::Action;
        const struct { QStringList arguments; Action early; Action action; QString file; } cases[] = {
            {{"tagueur"}, Action::Run, Action::Run, {}},
            {{"tagueur", "chanson.mp3"}, Action::Run, Action::Run, "chanson.mp3"},
            {{"tagueur", "--help"}, Action::Help, Action::Help, {}},
            {{"tagueur", "-h"}, Action::Help, Action::Help, {}},
            {{"tagueur", "--version"}, Action::Version, Action::Version, {}},
            {{"tagueur", "--bogus"}, Action::Run, Action::Misuse, {}},
            {{"tagueur", "a.mp3", "b.mp3"}, Action::Run, Action::Misuse, {}},
            {{"tagueur", "-platform", "offscreen", "--version"}, Action::Version, Action::Misuse, {}},
            {{"tagueur", "--", "-x.mp3"}, Action::Run, Action::Run, "-x.mp3"},
        };
        for (const auto& c : cases) {
            QCOMPARE(earlyAction(c.arguments), c.early);
            const CommandLine line = parseCommandLine(c.arguments);
            QCOMPARE(line.action, c.action);
            QCOMPARE(line.file, c.file);
        }
    }

    // The real program: --help and --version answer without a window or a
    // display; a wrong line is told on standard error.
    void theProgramAnswersOnItsStreams()
    {
#ifdef _WIN32
        QSKIP("a windowed program has no console streams on Windows");
#else
        const struct { QStringList arguments; int code; const char* out; const char* err; } cases[] = {
            {{"--help"}, 0, "Utilisation : tagueur [--help] [--version] [FICHIER.mp3]", ""},
            {{"--version"}, 0, "Tagueur 1.0", ""},
            {{"--bogus"}, 2, "", "tagueur : Option inconnue : --bogus"},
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
#endif
    }

    void aFileHandedToTheProgramOpensAsIfChosen()
    {
        const WindowView f = w.view();
        f.window.openFile(w.path("first.mp3"));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("First"));
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("first.mp3"));
        QVERIFY(f.writeButton()->isEnabled());
        w.desktop->filesToChoose.push_back(std::nullopt);
        f.openButton()->click();
        QCOMPARE(w.desktop->dialogStartPaths, QStringList{QDir::toNativeSeparators(w.path("first.mp3"))});

        f.window.openFile(w.path("missing.mp3"));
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
        w.desktop->saveAnswers = {false, false};
        QVERIFY(drop({QUrl::fromLocalFile(w.path("second.mp3"))}));
        QCOMPARE(w.desktop->saveQuestions, 2);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Second"));
    }

    void anythingElseDroppedIsRefused()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QList<QList<QUrl>> refused = {
            {QUrl::fromLocalFile(w.path("first.mp3")), QUrl::fromLocalFile(w.path("second.mp3"))},
            {QUrl(QStringLiteral("https://www.tagueur.example/chanson.mp3"))},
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
