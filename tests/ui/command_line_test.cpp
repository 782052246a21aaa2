// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: read from the system's own arguments before Qt, told
// without a display, and the file it names opened by its bytes.
#include "command_line.h"
#include "program_arguments.h"
#include "qt_text.h"
#include "tag_bytes.h"
#include "test_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::vector<std::string> toStrings(const QByteArrayList& list)
{
    std::vector<std::string> strings;
    for (const QByteArray& item : list)
        strings.push_back(item.toStdString());
    return strings;
}

QByteArrayList toList(const std::vector<std::string>& strings)
{
    QByteArrayList list;
    for (const std::string& item : strings)
        list << QByteArray::fromStdString(item);
    return list;
}

const QString kProgramName = QFileInfo(QStringLiteral(TAGUEUR_PROGRAM)).fileName();

#ifdef _WIN32
// The box a process shows, closed with its button: its text; empty while it
// shows none (nor does it where Wine has no display).
QString closeBoxOf(qint64 processId)
{
    struct Search {
        DWORD process;
        HWND box;
    } search{static_cast<DWORD>(processId), nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->process || !IsWindowVisible(window))
                return TRUE;
            s->box = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.box)
        return {};
    wchar_t text[4096] = {};
    GetDlgItemTextW(search.box, 0xFFFF, text, 4096); // a message box's text
    PostMessageW(search.box, WM_COMMAND, IDOK, 0);
    return QString::fromWCharArray(text);
}
#endif

// Waits for the program to end and returns the text of the box it showed, if
// any, having closed it.
QString waitForTheEnd(QProcess& program)
{
    QString box;
    const QDeadlineTimer deadline(30000);
    while (program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        program.waitForFinished(100);
#ifdef _WIN32
        if (const QString text = closeBoxOf(program.processId()); !text.isEmpty())
            box = text;
#endif
    }
    return box;
}

#ifndef _WIN32
// A name for printf's %b: the bytes that are no ASCII as octal escapes.
QString escaped(const std::string& bytes)
{
    QString text;
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x80)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\0%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    }
    return text;
}
#endif

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void theCommandLineAsked_data()
    {
        using Action = CommandLine::Action;
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArrayList>("qt");
        const auto row = [](const char* name, QByteArrayList arguments, Action action, QByteArrayList files,
                            QString problem = {}, int page = 0, QByteArrayList qt = {}) {
            QTest::newRow(name) << (QByteArrayList{"tagueur"} + arguments) << action << files << problem << page
                                << (QByteArrayList{"tagueur"} + qt);
        };
        const auto unknown = [](const QString& option) {
            return QStringLiteral("Option inconnue : %1 (après « -- », un argument est un fichier)").arg(option);
        };
        const QString pages = QStringLiteral("(pages possibles : 1250, 1251, 1252, 1253, 1254, 1257)");

        row("nothing", {}, Action::Run, {});
        row("a file", {"chanson.mp3"}, Action::Run, {"chanson.mp3"});
        row("a file named in Latin-1, not UTF-8", {"caf\xe9.mp3"}, Action::Run, {"caf\xe9.mp3"});
        row("a lone dash is a file", {"-"}, Action::Run, {"-"});
        row("--help", {"--help"}, Action::Help, {});
        row("-h", {"-h"}, Action::Help, {});
        row("--version", {"--version"}, Action::Version, {});
        row("-v", {"-v"}, Action::Version, {});
        row("help whatever else is wrong", {"--bogus", "a.mp3", "b.mp3", "--help"}, Action::Help, {},
            unknown(QStringLiteral("--bogus")));

        row("an unknown option", {"--bogus"}, Action::Misuse, {}, unknown(QStringLiteral("--bogus")));
        row("an unknown option quoted whole", {"--bogus=1"}, Action::Misuse, {}, unknown(QStringLiteral("--bogus=1")));
        row("options are of this case", {"--Code-Page=1251"}, Action::Misuse, {},
            unknown(QStringLiteral("--Code-Page=1251")));
        row("an option's bytes that are no text", {"--caf\xe9"}, Action::Misuse, {},
            unknown(QStringLiteral("--caf\uFFFD")));
        row("a file that looks like an option", {"-x.mp3"}, Action::Misuse, {}, unknown(QStringLiteral("-x.mp3")));
        row("an option that takes no value given one", {"--help=1"}, Action::Misuse, {},
            unknown(QStringLiteral("--help=1")));
        row("two files", {"a.mp3", "b.mp3"}, Action::Run, {"a.mp3", "b.mp3"});
        row("three files, as given", {"c.mp3", "a.mp3", "d/b.mp3"}, Action::Run, {"c.mp3", "a.mp3", "d/b.mp3"});
        row("files among options", {"a.mp3", "--code-page=1251", "b.mp3"}, Action::Run, {"a.mp3", "b.mp3"}, {},
            1251);
        row("a file URL beside a path", {"file:///home/a/x.mp3", "y.mp3"}, Action::Run, {"/home/a/x.mp3", "y.mp3"});
        row("one file that names none spoils the line", {"a.mp3", "", "b.mp3"}, Action::Misuse, {},
            QStringLiteral("Un argument vide ne nomme aucun fichier."));
        row("the first fault is told", {"--bogus", "--code-page"}, Action::Misuse, {},
            unknown(QStringLiteral("--bogus")));

        row("after --, Qt's -reverse is a file", {"--", "-reverse"}, Action::Run, {"-reverse"});
        row("after --, Qt's -widgetcount is a file", {"--", "-widgetcount"}, Action::Run, {"-widgetcount"});
        row("after --, Qt's -style is a file", {"--", "-style"}, Action::Run, {"-style"});
        row("after --, our own options are files", {"--", "--help"}, Action::Run, {"--help"});
        row("after --, several files", {"--", "a.mp3", "-b.mp3"}, Action::Run, {"a.mp3", "-b.mp3"});

        row("Qt's option and its value go to Qt", {"-style", "fusion", "chanson.mp3"}, Action::Run, {"chanson.mp3"},
            {}, 0, {"-style", "fusion"});
        row("Qt's options before --, a file after", {"-reverse", "--", "-widgetcount"}, Action::Run,
            {"-widgetcount"}, {}, 0, {"-reverse"});
        row("Qt's option with two dashes", {"--widgetcount"}, Action::Run, {}, {}, 0, {"--widgetcount"});
        row("Qt's option with its value after =", {"--style=fusion"}, Action::Run, {}, {}, 0, {"-style", "fusion"});
        row("a platform and its options", {"-platform", "windows:fontengine=directwrite"}, Action::Run, {}, {}, 0,
            {"-platform", "windows:fontengine=directwrite"});
        row("Qt's option before --version", {"-platform", "offscreen", "--version"}, Action::Version, {}, {}, 0,
            {"-platform", "offscreen"});
        row("a value that looks like an option", {"-qwindowtitle", "-reverse", "a.mp3"}, Action::Run, {"a.mp3"}, {},
            0, {"-qwindowtitle", "-reverse"});
        row("Qt's option without its value", {"-style"}, Action::Misuse, {},
            QStringLiteral("L'option -style demande une valeur."));
        row("-- is no value", {"-platform", "--", "a.mp3"}, Action::Misuse, {},
            QStringLiteral("L'option -platform demande une valeur."));
#ifdef _WIN32
        row("X11's options are not Windows'", {"-display", ":1"}, Action::Misuse, {}, unknown(QStringLiteral("-display")));
#else
        row("X11's options", {"-display", ":1", "-nograb", "a.mp3"}, Action::Run, {"a.mp3"}, {}, 0,
            {"-display", ":1", "-nograb"});
#endif

        row("a code page", {"--code-page=1251", "a.mp3"}, Action::Run, {"a.mp3"}, {}, 1251);
        row("a code page as the next argument", {"--code-page", "1253"}, Action::Run, {}, {}, 1253);
        row("a code page it does not know", {"--code-page=1258"}, Action::Misuse, {},
            QStringLiteral("Page de code non prise en charge : 1258 ") + pages);
        row("a code page that is no number", {"--code-page=cyr"}, Action::Misuse, {},
            QStringLiteral("Page de code non prise en charge : cyr ") + pages);
        row("a code page with more than digits", {"--code-page=1251x"}, Action::Misuse, {},
            QStringLiteral("Page de code non prise en charge : 1251x ") + pages);
        row("--code-page without its value", {"--code-page"}, Action::Misuse, {},
            QStringLiteral("L'option --code-page demande une valeur."));
        row("--code-page with an empty value", {"--code-page="}, Action::Misuse, {},
            QStringLiteral("L'option --code-page demande une valeur."));

        row("an empty argument", {""}, Action::Misuse, {}, QStringLiteral("Un argument vide ne nomme aucun fichier."));
        row("a file URL with no path", {"file://localhost"}, Action::Misuse, {},
            QStringLiteral("L'argument « file://localhost » ne nomme aucun fichier."));
        row("a file URL with nothing at all", {"file:"}, Action::Misuse, {},
            QStringLiteral("L'argument « file: » ne nomme aucun fichier."));
        row("a local file URL", {"file:///home/a/Caf%C3%A9%20d%C3%A9j%C3%A0.mp3"}, Action::Run,
            {"/home/a/Caf\xc3\xa9 d\xc3\xa9j\xc3\xa0.mp3"});
        row("a file URL's bytes stay bytes", {"file:///home/a/caf%E9.mp3"}, Action::Run, {"/home/a/caf\xe9.mp3"});
        row("a % that starts no escape", {"file:///home/a/100%.mp3"}, Action::Run, {"/home/a/100%.mp3"});
        row("a file URL's query and fragment", {"file:///home/a/x.mp3?q#f"}, Action::Run, {"/home/a/x.mp3"});
        row("localhost", {"file://localhost/home/a/x.mp3"}, Action::Run, {"/home/a/x.mp3"});
        row("in capitals", {"FILE://LocalHost/home/a/x.mp3"}, Action::Run, {"/home/a/x.mp3"});
        row("a file URL with no host part", {"file:/home/a/x.mp3"}, Action::Run, {"/home/a/x.mp3"});
#ifdef _WIN32
        row("a drive's file URL", {"file:///C:/Musique/a.mp3"}, Action::Run, {"C:/Musique/a.mp3"});
#endif
        row("a NUL in a file URL", {"file:///home/a%00b.mp3"}, Action::Misuse, {},
            QStringLiteral("L'argument « file:///home/a%00b.mp3 » ne nomme aucun fichier."));
        row("another computer's file", {"file://otherhost/a/x.mp3"}, Action::Misuse, {},
            QStringLiteral("Seuls les fichiers de cet ordinateur s'ouvrent : file://otherhost/a/x.mp3"));
        row("a file URL after --", {"--", "file:///home/a/x.mp3"}, Action::Run, {"/home/a/x.mp3"});
    }
    void theCommandLineAsked()
    {
        using Action = CommandLine::Action;
        QFETCH(QByteArrayList, arguments);
        QFETCH(Action, action);
        QFETCH(QByteArrayList, files);
        QFETCH(QString, problem);
        QFETCH(int, page);
        QFETCH(QByteArrayList, qt);
        const CommandLine line = parseCommandLine(toStrings(arguments));
        QCOMPARE(line.action, action);
        QCOMPARE(toList(line.files), files);
        QCOMPARE(line.problem, problem);
        QCOMPARE(line.codePage.value_or(0), page);
        QCOMPARE(toList(line.qtArguments), qt);
    }

    // A program started with no arguments at all still gives Qt a name.
    void aLineWithoutTheProgramsName()
    {
        const CommandLine line = parseCommandLine({});
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(toList(line.qtArguments), QByteArrayList{"tagueur"});
    }

    void aRelativePathIsMadeAbsoluteByItsBytes_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("absolute");
        const QDir here = QDir::current();
        const auto inHere = [&here](const char* name) {
            return QByteArray::fromStdString(
                toNativePath(QDir::toNativeSeparators(here.absoluteFilePath(QString::fromUtf8(name)))));
        };
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("relative") << QByteArray("a.mp3") << inHere("a.mp3");
        QTest::newRow("in a folder") << QByteArray("d/a.mp3") << inHere("d/a.mp3");
        QTest::newRow("from here") << QByteArray("./a.mp3") << inHere("a.mp3");
#ifdef _WIN32
        QTest::newRow("in UTF-8") << QByteArray("Кино.mp3") << inHere("Кино.mp3");
        QTest::newRow("absolute") << QByteArray("C:\\Musique\\a.mp3") << QByteArray("C:\\Musique\\a.mp3");
#else
        QTest::newRow("in Latin-1") << QByteArray("caf\xe9.mp3") << inHere("caf") + "\xe9.mp3";
        QTest::newRow("absolute") << QByteArray("/home/a/caf\xe9.mp3") << QByteArray("/home/a/caf\xe9.mp3");
#endif
    }
    void aRelativePathIsMadeAbsoluteByItsBytes()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, absolute);
        QCOMPARE(QByteArray::fromStdString(absolutePath(path.toStdString())), absolute);
    }

    // Every argument reaches the program as typed, whatever the ANSI page on
    // Windows holds, an empty one included.
    void argumentsReachTheProgramWhole()
    {
        const QStringList arguments = {QStringLiteral("Кино Ελλάδα.mp3"), QString(), QStringLiteral("a \"b\" c"),
                                       QStringLiteral("--"), QStringLiteral("-reverse")};
        QProcess child;
        child.start(QStringLiteral(TAGUEUR_ARGUMENTS_CHILD), arguments);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QStringList expected;
        for (const QString& argument : arguments)
            expected << QString::fromLatin1(argument.toUtf8().toHex());
        const QString out = QString::fromLatin1(child.readAllStandardOutput()).remove(u'\r');
        QCOMPARE(out, expected.join(u'\n') + u'\n');
    }

    // The real program: --help and --version answer, and a wrong line is told
    // on standard error, all without a display; on Windows in a box too.
    void theProgramAnswersOnItsStreams()
    {
        const QString usage = QStringLiteral("Utilisation : %1 [--help] [--version] [--code-page=N] [--] [FICHIER.mp3…]")
                                  .arg(kProgramName);
        const QString told = kProgramName + QStringLiteral(" : ");
        const struct {
            QStringList arguments;
            int code;
            QString out;
            QString err;
        } cases[] = {
            {{"--help"}, 0, usage, {}},
            {{"--version"}, 0, QStringLiteral("Tagueur 1.0\n"), {}},
            {{"-platform", "offscreen", "--version"}, 0, QStringLiteral("Tagueur 1.0\n"), {}},
            {{"--bogus"}, 2, {}, told + QStringLiteral("Option inconnue : --bogus (après « -- »")},
            {{"--bogus=1"}, 2, {}, told + QStringLiteral("Option inconnue : --bogus=1 (après « -- »")},
            {{"-x.mp3"}, 2, {}, told + QStringLiteral("Option inconnue : -x.mp3 ")},
            {{"--code-page"}, 2, {}, told + QStringLiteral("L'option --code-page demande une valeur.")},
            {{"-style"}, 2, {}, told + QStringLiteral("L'option -style demande une valeur.")},
            {{"--code-page=9"}, 2, {}, told + QStringLiteral("Page de code non prise en charge : 9 (pages possibles : 1250, 1251")},
            {{"a.mp3", "file://otherhost/b.mp3"}, 2, {},
             told + QStringLiteral("Seuls les fichiers de cet ordinateur s'ouvrent : file://otherhost/b.mp3")},
            {{""}, 2, {}, told + QStringLiteral("Un argument vide ne nomme aucun fichier.")},
            {{"file://localhost"}, 2, {}, told + QStringLiteral("L'argument « file://localhost » ne nomme aucun fichier.")},
        };
        for (const auto& c : cases) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(TAGUEUR_PROGRAM), c.arguments);
            const QString box = waitForTheEnd(program);
            const QByteArray name = c.arguments.join(u' ').toUtf8();
            QVERIFY2(program.state() == QProcess::NotRunning, name);
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), c.code);
            const QString out = QString::fromLocal8Bit(program.readAllStandardOutput()).remove(u'\r');
            const QString err = QString::fromLocal8Bit(program.readAllStandardError()).remove(u'\r');
            QVERIFY2(c.out.isEmpty() ? out.isEmpty() : out.startsWith(c.out), qPrintable(out));
            if (c.code == 0) {
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QVERIFY(box.isEmpty());
                continue;
            }
            QVERIFY2(err.startsWith(c.err) && err.contains(QLatin1Char('\n') + usage), qPrintable(err));
            if (!box.isEmpty())
                QCOMPARE(box.trimmed(), err.trimmed());
        }
    }

    // Help that cannot be written is a failure, not a success.
    void helpThatCannotBeWrittenFails()
    {
#ifdef _WIN32
        QSKIP("no full device on Windows");
#else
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

    // Started with no standard output, as from a shortcut, the Windows program
    // shows its version in a box and succeeds.
    void theVersionWithoutAConsole()
    {
#ifndef _WIN32
        QSKIP("a Windows program's own case");
#else
        std::wstring command = L"\"" + QDir::toNativeSeparators(QStringLiteral(TAGUEUR_PROGRAM)).toStdWString() +
                               L"\" --version";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES; // every one of them none
        PROCESS_INFORMATION process = {};
        QVERIFY(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process));
        QString box;
        for (int i = 0; i < 300 && WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT; ++i) {
            if (const QString text = closeBoxOf(process.dwProcessId); !text.isEmpty())
                box = text;
        }
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        QCOMPARE(code, DWORD(0));
        if (!box.isEmpty())
            QCOMPARE(box.trimmed(), QStringLiteral("Tagueur 1.0"));
#endif
    }

    // The real program opens a file by the system's bytes, relative to a
    // folder named in them too, and a name like one of Qt's options after "--",
    // while Qt's own option before it still reaches Qt: without it there is no
    // display to start on.
    void theProgramOpensTheFileByItsBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a name in Latin-1, not UTF-8") << QByteArray("caf\xe9.mp3");
        QTest::newRow("a name like Qt's -reverse") << QByteArray("-reverse");
        QTest::newRow("a name like Qt's -widgetcount") << QByteArray("-widgetcount");
    }
    void theProgramOpensTheFileByItsBytes()
    {
#ifdef _WIN32
        QSKIP("names are UTF-16 on Windows: argumentsReachTheProgramWhole reads one outside the ANSI page");
#else
        QFETCH(QByteArray, name);
        const TempDir dir;
        const std::string folder = dir.path().native() + "/d\xe9j\xe0";
        QCOMPARE(mkdir(folder.c_str(), 0700), 0);
        std::ofstream(folder + "/" + name.toStdString(), std::ios::binary) << kAudio + tagBytes("Titre");

        const int watcher = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        QVERIFY(watcher >= 0);
        const auto closeWatcher = qScopeGuard([watcher] { close(watcher); });
        QVERIFY(inotify_add_watch(watcher, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        // QProcess would pass the names as UTF-8: the shell makes their bytes.
        program.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("cd \"$(printf '%b' \"$1\")\" && exec \"$2\" -platform offscreen -- "
                                      "\"$(printf '%b' \"$3\")\""),
                       QStringLiteral("sh"), escaped(folder), QStringLiteral(TAGUEUR_PROGRAM),
                       escaped(name.toStdString())});
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });

        QByteArrayList seen;
        const QDeadlineTimer deadline(30000);
        while (!seen.contains("closed") && program.state() == QProcess::Running && !deadline.hasExpired()) {
            pollfd ready = {watcher, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t size = read(watcher, buffer, sizeof buffer);
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && QByteArray(event->name) == name)
                    seen << ((event->mask & IN_OPEN) ? "opened" : "closed");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QCOMPARE(seen.value(0), QByteArray("opened"));
        QVERIFY(seen.contains("closed"));
#endif
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
