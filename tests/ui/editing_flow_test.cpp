// SPDX-License-Identifier: GPL-3.0-or-later
// The editing flow through the real window: what the window shows of the
// session and what it forwards to it. The flow's rules themselves are tested
// on the session alone.
#include "application.h"
#include "side_panel.h"
#include "etched_line.h"
#include "desktop_interactions.h"
#include "io_error.h"
#include "list_box.h"
#include "tag_edit.h"
#include "window_test_case.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {


QStringList fieldTexts(const WindowView& f)
{
    QStringList texts;
    for (const TagEdit* field : f.fields())
        texts << field->text();
    return texts;
}

// Plays a user's steps on a line edit: "@Left", "@Home", "@Backspace",
// "@ShiftLeft", "@Undo", "@Redo", "@Paste=text"; anything else is typed one
// character at a time, as a keyboard that has those letters would.
void play(QLineEdit* edit, const QStringList& steps)
{
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"@Left", {Qt::Key_Left, Qt::NoModifier}},      {"@Home", {Qt::Key_Home, Qt::NoModifier}},
        {"@Backspace", {Qt::Key_Backspace, Qt::NoModifier}}, {"@ShiftLeft", {Qt::Key_Left, Qt::ShiftModifier}},
        {"@Undo", {Qt::Key_Z, Qt::ControlModifier}},   {"@Redo", {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
    };
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("@Paste="))) {
            QApplication::clipboard()->setText(step.mid(7));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (keys.contains(step)) {
            QTest::keyClick(edit, keys[step].first, keys[step].second);
        } else {
            for (const QChar c : step)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

class EditingFlowTest : public WindowTestCase {
    Q_OBJECT
    QString first, second;

    void openFirstAndEdit()
    {
        w.desktop->filesToChoose.push_back(first);
        w.view().openButton()->click();
        QVERIFY(!w.modified());
        userTypes(w.view().titleEdit(), QStringLiteral("Changé"));
        QVERIFY(w.modified());
    }

    // The first file open in a window shown, its title emptied and focused.
    void openWithAnEmptyTitleInFocus()
    {
        openFirstAndEdit();
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        userTypes(w.view().titleEdit(), {});
        w.view().titleEdit()->setFocus();
    }

    void prepare() override
    {
        first = w.path(QStringLiteral("first.mp3"));
        second = w.path(QStringLiteral("second.mp3"));
        writeBytes(first, kMp3Audio + tag("First"));
        writeBytes(second, kMp3Audio + tag("Second", "Autre", 0));
    }

private slots:

    void openingShowsTheTagTheLabelsAndTheWriteButton()
    {
        const WindowView f = w.view();
        w.desktop->filesToChoose.push_back(first);
        f.openButton()->click();
        QCOMPARE(fieldTexts(f), (QStringList{"First", "Artiste", "Album", "1999", "Comment", "17"}));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Rock"));
        QCOMPARE(f.folderLabel()->text(), QDir::toNativeSeparators(w.dir->path()));
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("first.mp3"));
        QVERIFY(f.writeButton()->isEnabled());
        QCOMPARE(QString::fromStdString(f.window.session().filePath()), QDir::toNativeSeparators(first));
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void theDialogStartsOnTheLastPathAndACancelChangesNothing()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false};
        w.desktop->filesToChoose.push_back(std::nullopt);
        w.view().openButton()->click();
        QCOMPARE(w.desktop->dialogStartPaths, (QStringList{QString(), QDir::toNativeSeparators(first)}));
        QCOMPARE(w.view().titleEdit()->text(), QStringLiteral("Changé"));
        QCOMPARE(w.view().fileNameLabel()->text(), QStringLiteral("first.mp3"));
        QVERIFY(w.modified());
    }

#ifndef _WIN32
    // A named pipe would hold a plain open() until a writer came: it is
    // refused at once, whether chosen in the dialog or handed to the program.
    void aPipeIsRefusedAtOnce()
    {
        const WindowView f = w.view();
        const QString pipe = w.path("pipe.mp3");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString refused =
            QStringLiteral("Ce n'est pas un fichier ordinaire : un tube, un périphérique ou une socket ne s'ouvre pas.");
        w.desktop->filesToChoose.push_back(pipe);
        f.openButton()->click();
        f.window.openFile(QFile::encodeName(pipe).toStdString());
        QCOMPARE(w.desktop->errors, (QStringList{refused, refused}));
        QVERIFY(!f.writeButton()->isEnabled());
        QVERIFY(f.window.close());
    }

    // A name that is not in the system's encoding opens by its own bytes and
    // is written there; only what the window shows has U+FFFD for the byte.
    void aFileNameThatIsNotUtf8OpensByItsBytes()
    {
        const QByteArray folder = QFile::encodeName(w.dir->path());
        const std::string path = (folder + "/caf\xE9.mp3").toStdString();
        {
            std::ofstream out(path, std::ios::binary);
            const QByteArray bytes = kMp3Audio + tag("Latin-1");
            out.write(bytes.constData(), bytes.size());
        }
        const WindowView f = w.view();
        f.window.openFile(path);
        QVERIFY2(w.desktop->errors.isEmpty(), qPrintable(w.desktop->errors.join(", ")));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Latin-1"));
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("caf\uFFFD.mp3"));
        userTypes(f.titleEdit(), QStringLiteral("Écrit"));
        f.writeButton()->click();
        QVERIFY(w.desktop->errors.isEmpty());
        std::ifstream in(path, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QCOMPARE(QByteArray::fromStdString(written).mid(kMp3Audio.size() + 3, 5), QByteArray("\xC9" "crit"));
        // Qt could not remove it with the folder.
        std::remove(path.c_str());
    }
#endif

    void aFailedReadShowsTheErrorAndEmptyFieldsAndAsksNothingAtClose()
    {
        const WindowView f = w.view();
        userTypes(f.titleEdit(), QStringLiteral("typed"));
        userTypes(f.genreEdit(), QStringLiteral("0"));
        const QString missing = w.path("missing & co.mp3");
        w.desktop->filesToChoose.push_back(missing);
        f.openButton()->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Fichier introuvable.")});
        QCOMPARE(fieldTexts(f), QStringList(6));
        QVERIFY(f.genreNameLabel()->text().isEmpty());
        QVERIFY(!f.writeButton()->isEnabled());
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("missing & co.mp3")); // "&" shown as it is
        QCOMPARE(f.folderLabel()->text(), QDir::toNativeSeparators(w.dir->path()));
        QVERIFY(!w.modified());
        QVERIFY(f.window.close());
        QCOMPARE(w.desktop->saveQuestions, 0);
    }

    void theTitleButtonShowsTheFileName()
    {
        const WindowView f = w.view();
        writeBytes(w.path("Artiste - Titre.mp3"), kMp3Audio);
        w.desktop->filesToChoose.push_back(w.path("Artiste - Titre.mp3"));
        f.openButton()->click();
        f.titleFromFileButton()->click();
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Artiste - Titre"));
        QVERIFY(w.modified());
    }

    void digitFilterOnYearAndGenre()
    {
        const WindowView f = w.view();
        QTest::keyClicks(f.yearEdit(), QStringLiteral("19a5"));
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("195"));
        QCOMPARE(w.desktop->beeps, 1);
        QTest::keyClick(f.yearEdit(), Qt::Key_Backspace);
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("19"));
        QTest::keyClick(f.yearEdit(), Qt::Key_Home);
        QTest::keyClick(f.yearEdit(), Qt::Key_Delete);
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("9"));
        QCOMPARE(w.desktop->beeps, 1); // keys without a character pass

        QTest::keyClicks(f.genreEdit(), QStringLiteral("1"));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Classic Rock"));
        QTest::keyClicks(f.genreEdit(), QStringLiteral(" 7"));
        QCOMPARE(f.genreEdit()->text(), QStringLiteral("17"));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Rock"));
        QCOMPARE(w.desktop->beeps, 2);
        QTest::keyClick(f.genreEdit(), Qt::Key_Backspace);
        QTest::keyClick(f.genreEdit(), Qt::Key_Backspace);
        QVERIFY(f.genreEdit()->text().isEmpty());
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Classic Rock")); // an emptied field leaves the name
    }

    void pastedTextIsNotFilteredAndABadGenreIsReported()
    {
        const WindowView f = w.view();
        writeBytes(w.path("plain.mp3"), kMp3Audio);
        w.desktop->filesToChoose.push_back(w.path("plain.mp3"));
        f.openButton()->click();
        userTypes(f.genreEdit(), QStringLiteral("13"));
        f.writeButton()->click();
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        f.genreEdit()->selectAll();
        f.genreEdit()->paste();
        QCOMPARE(w.desktop->beeps, 0);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("'1a' n'est pas une valeur entière correcte.")});
        // Refused whole: the field shows again the genre that will be written.
        QCOMPARE(f.genreEdit()->text(), QStringLiteral("13"));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Pop"));
        QVERIFY(!w.modified());
        f.writeButton()->click();
        QCOMPARE(w.desktop->errors.size(), 1);
        QCOMPARE(readBytes(w.path("plain.mp3")).back(), char(13));

        QApplication::clipboard()->setText(QStringLiteral("2024-12"));
        f.yearEdit()->paste();
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("2024")); // the limit still holds
    }

    void yearAndGenrePicks()
    {
        const WindowView f = w.view();
        f.genreListButton()->click();
        QVERIFY(f.genrePanel()->isShown());
        f.genreList()->setCurrentRow(0);
        QCOMPARE(f.genreEdit()->text(), QStringLiteral("0"));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Blues"));
        f.genreList()->setCurrentRow(147);
        QCOMPARE(f.genreEdit()->text(), QStringLiteral("147"));
        QCOMPARE(f.genreNameLabel()->text(), QStringLiteral("Synthpop"));
        f.genreListButton()->click();
        QVERIFY(!f.genrePanel()->isShown());
        QVERIFY(!f.yearPanel()->isShown());

        f.yearListButton()->click();
        f.yearList()->setCurrentRow(49);
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("1999"));
        QSignalSpy changes(f.yearEdit(), &QLineEdit::textChanged);
        f.yearList()->setCurrentRow(-1);
        f.yearList()->setCurrentRow(49); // the year the field holds: no change
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Indice de liste hors limites (-1)")});

        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.yearList()->setFocus();
        QTest::keyClick(f.yearList(), Qt::Key_Down);
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("2000"));
    }

    // Focus alone never picks: tabbing through both lists changes no field.
    void tabbingThroughTheListsPicksNothing()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.yearListButton()->click();
        f.genreListButton()->click();
        f.genreEdit()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.genreEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.yearList());
        QTest::keyClick(f.yearList(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.genreList());
        QVERIFY(f.yearEdit()->text().isEmpty());
        QVERIFY(f.genreEdit()->text().isEmpty());
        QVERIFY(!w.modified());
        QCOMPARE(f.yearList()->itemIndex(), -1);

        QTest::keyClick(f.genreList(), Qt::Key_Down); // the keyboard still picks, from the top
        QCOMPARE(f.genreEdit()->text(), QStringLiteral("0"));
        QVERIFY(w.modified());
    }

    void aClickInAListBringsItsPanelToTheFront()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.yearListButton()->click();
        f.genreListButton()->click();
        const auto above = [&](QWidget* upper, QWidget* lower) {
            const QObjectList& siblings = f.titleEdit()->parentWidget()->children();
            return siblings.indexOf(upper) > siblings.indexOf(lower);
        };
        QVERIFY(above(f.genrePanel(), f.yearPanel()));
        QTest::mouseClick(f.yearList()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(above(f.yearPanel(), f.genrePanel()));
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("1950"));
        QTest::mouseClick(f.genreList()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(above(f.genrePanel(), f.yearPanel()));
    }

    void theWriteButtonWritesAndShowsNothing()
    {
        openFirstAndEdit();
        w.view().writeButton()->click();
        QVERIFY(!w.modified());
        QCOMPARE(readBytes(first).mid(kMp3Audio.size() + 3, 6), QByteArray("Chang\xE9"));
        QCOMPARE(w.desktop->saveQuestions, 0);
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // With the program's own start-up, a write beyond the file-size limit is
    // an error that rolls back, not a signal that kills the program.
    void aFileSizeLimitFailsTheWriteInsteadOfKillingTheProgram()
    {
#ifdef _WIN32
        QSKIP("no file-size signal on Windows");
#else
        writeBytes(w.path("plain.mp3"), kMp3Audio);
        const std::string plain = w.path("plain.mp3").toStdString();
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            ignoreFileSizeSignal();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(kMp3Audio.size());
            ::setrlimit(RLIMIT_FSIZE, &limit);
            EditingSession session(CodePage(1252));
            session.open([&] { return std::optional<std::string>(plain); });
            session.edit(TagField::Title, "Titre");
            try {
                session.write();
            } catch (const IoError& e) {
                ::_exit(e.code() == io_code::DiskFullRefused && session.isModified() ? 0 : 1);
            }
            ::_exit(2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY2(!WIFSIGNALED(status), "killed by a signal");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readBytes(w.path("plain.mp3")), kMp3Audio);
#endif
    }

    void ctrlOOpensAndCtrlSWritesOnlyWhenWritingIsPossible()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.titleEdit()->setFocus();
        QTest::keyClick(f.titleEdit(), Qt::Key_S, Qt::ControlModifier); // no file yet: nothing
        QVERIFY(w.desktop->errors.isEmpty());
        w.desktop->filesToChoose.push_back(first);
        QTest::keyClick(f.titleEdit(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("First"));
        userTypes(f.titleEdit(), QStringLiteral("Raccourci"));
        QTest::keyClick(f.titleEdit(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.modified());
        QCOMPARE(readBytes(first).mid(kMp3Audio.size() + 3, 9), QByteArray("Raccourci"));
        QCOMPARE(f.openButton()->text(), QStringLiteral("Ouvrir MP3")); // captions unchanged
        QCOMPARE(f.writeButton()->text(), QStringLiteral("Ecrire Tag"));
    }

    // Editing a field is editing a Qt line edit: the same steps on a plain
    // QLineEdit leave the same text, cursor, selection and undo, whatever
    // letters the code page writes otherwise.
    void aFieldEditsAsAnyLineEdit_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("typing in the middle") << QStringList{"abc", "@Left", "XY"};
        QTest::newRow("deleting in the middle") << QStringList{"abcdef", "@Left", "@Left", "@Left", "@Backspace", "@Backspace"};
        QTest::newRow("letters the page lacks") << QStringList{"Łódź", "@Left", "@Left", "∞Ж"};
        QTest::newRow("a decomposed letter") << QStringList{"cafe", "\u0301", "@Home", "X"};
        QTest::newRow("a selection") << QStringList{"Łódź", "@ShiftLeft", "@ShiftLeft"};
        QTest::newRow("undo and redo") << QStringList{"Łódź", "@Left", "∞", "@Undo"};
        QTest::newRow("redo") << QStringList{"abc", "@Left", "X", "@Undo", "@Redo"};
        QTest::newRow("a paste") << QStringList{"abc", "@Left", "@Paste=Ωmega", "@Undo"};
    }
    void aFieldEditsAsAnyLineEdit()
    {
        QFETCH(QStringList, steps);
        openWithAnEmptyTitleInFocus();
        const WindowView f = w.view();
        QLineEdit plain;
        plain.setMaxLength(30);
        plain.show();
        plain.setFocus();
        play(f.titleEdit(), steps);
        play(&plain, steps);
        QCOMPARE(f.titleEdit()->text(), plain.text());
        QCOMPARE(f.titleEdit()->cursorPosition(), plain.cursorPosition());
        QCOMPARE(f.titleEdit()->selectedText(), plain.selectedText());
        QCOMPARE(f.titleEdit()->isUndoAvailable(), plain.isUndoAvailable());
        QCOMPARE(f.titleEdit()->isRedoAvailable(), plain.isRedoAvailable());
    }

    // The limit is 30 bytes of the code page, counted once the text is
    // composed: a decomposed letter is one byte, and a cut keeps it whole.
    void theLimitCountsTheBytesWritten_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("written");
        const QString decomposed = QStringLiteral("e\u0301");
        QTest::newRow("30 decomposed letters") << QStringList{"@Paste=" + decomposed.repeated(30)}
                                               << QStringLiteral("é").repeated(30) << QByteArray(30, '\xE9');
        QTest::newRow("a decomposed letter last") << QStringList{QString(29, u'a'), "@Paste=" + decomposed}
                                                  << QString(29, u'a') + u'é' << QByteArray(29, 'a') + '\xE9';
        QTest::newRow("a cut after it") << QStringList{QString(29, u'a'), "@Paste=" + decomposed + "xyz"}
                                        << QString(29, u'a') + u'é' << QByteArray(29, 'a') + '\xE9';
        QTest::newRow("typed past the limit") << QStringList{QString(28, u'a'), "bcd"}
                                              << QString(28, u'a') + "bc" << QByteArray(28, 'a') + "bc";
        QTest::newRow("a cut paste undone") << QStringList{"ab", "@Paste=" + QString(40, u'L'), "@Undo"}
                                            << QStringLiteral("ab") << QByteArray("ab");
        QTest::newRow("a cut paste kept") << QStringList{"ab", "@Home", "@Paste=" + QString(40, u'L')}
                                          << QString(28, u'L') + "ab" << QByteArray(28, 'L') + "ab";
    }
    void theLimitCountsTheBytesWritten()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QByteArray, written);
        openWithAnEmptyTitleInFocus();
        const WindowView f = w.view();
        play(f.titleEdit(), steps);
        QCOMPARE(f.titleEdit()->text(), shown);
        f.writeButton()->click();
        QCOMPARE(readBytes(first).mid(kMp3Audio.size() + 3, 30), written.leftJustified(30, ' '));
    }

    // A single-line field takes what is pasted up to its first line break;
    // the text around the cursor stays, and the limit still applies.
    void pastedTextStopsAtItsFirstLineBreak()
    {
        openFirstAndEdit();
        const WindowView f = w.view();
        const struct { QString before; int cursor; QString pasted; QString after; QByteArray written; } cases[] = {
            {"", 0, "ab\ncd", "ab", "ab"},
            {"", 0, "ab\r\ncd", "ab", "ab"},
            {"", 0, QString("ab") + QChar(0) + "cd", "ab", "ab"},
            {"xy", 1, "ab\ncd", "xaby", "xaby"},
            {"", 0, QString(40, u'L') + "\nz", QString(30, u'L'), QByteArray(30, 'L')},
            {"", 0, "\nab", "", ""},
            // decomposed, as macOS writes: the page's letter, its byte
            {"", 0, QStringLiteral("Cafe\u0301 de\u0301ja\u0300"), QStringLiteral("Café déjà"), "Caf\xE9 d\xE9j\xE0"},
        };
        for (const auto& c : cases) {
            userTypes(f.commentEdit(), c.before);
            f.commentEdit()->setCursorPosition(c.cursor);
            QApplication::clipboard()->setText(c.pasted);
            f.commentEdit()->paste();
            QCOMPARE(f.commentEdit()->text(), c.after);
            f.writeButton()->click();
            QCOMPARE(readBytes(first).mid(kMp3Audio.size() + 97, 30), c.written.leftJustified(30, ' '));
        }
    }

    void aNoticeSaysWhenTheFileAlsoHoldsAnId3v2Tag()
    {
        const WindowView f = w.view();
        const QString both = w.path("v2.mp3");
        writeBytes(both, QByteArray("ID3\x04\x00\x00\x00\x00\x02\x01", 10) + kMp3Audio + tag("Both"));
        w.desktop->filesToChoose = {both, first};
        f.openButton()->click();
        QCOMPARE(f.id3v2Notice()->text(),
                 QStringLiteral("Ce fichier a aussi un tag ID3v2, que la plupart des lecteurs affichent à la place de celui-ci."));
        QVERIFY(f.id3v2Notice()->geometry().top() > f.bottomLine()->geometry().top());
        QCOMPARE(f.id3v2Notice()->font(), f.titleCaption()->font());
        f.openButton()->click();
        QVERIFY(f.id3v2Notice()->text().isEmpty());
    }

    void closingAsksAboutModifiedTags()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false};
        QVERIFY(w.window->close());
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(readBytes(first), kMp3Audio + tag("First"));
        QVERIFY(QFile::exists(w.path("Artiste.txt")));
    }

    void picturesOpenTheMakersPageAndMail()
    {
        w.view().webPageButton()->click();
        w.view().mailButton()->click();
        QCOMPARE(w.desktop->openedUrls.size(), 2);
        QCOMPARE(w.desktop->openedUrls[0].scheme(), QStringLiteral("http"));
        QCOMPARE(w.desktop->openedUrls[0].path(), QStringLiteral("/"));
        QCOMPARE(w.desktop->openedUrls[0].query(), QStringLiteral("vientde=ORVELIN"));
        QCOMPARE(w.desktop->openedUrls[1].scheme(), QStringLiteral("mailto"));
        QCOMPARE(w.desktop->openedUrls[1].query(), QStringLiteral("subject=ORVELIN"));
    }

    // The real dialogs, answered as a user would, so that the script above
    // cannot hide a broken one.
    void theRealDialogsAnswer()
    {
        DesktopInteractions desktop(QStringLiteral("Tagueur"));
        MainWindow window(desktop, ListFolders{toNativePath(w.dir->path()), {}}, CodePage(1252));
        const WindowView f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString seenQuestion, seenFilter;
        const auto answerDialogs = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seenQuestion = box->windowTitle() + u'|' + box->text();
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("&Oui"))
                        b->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                seenFilter = dialog->nameFilters().join(u';');
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(second);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        };
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, answerDialogs);
        timer.start(50);

        f.openButton()->click();
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Second"));
        QCOMPARE(seenFilter, QStringLiteral("mp3 (*.mp3)"));
        userTypes(f.artistEdit(), QStringLiteral("Nouveau"));
        f.openButton()->click();
        QCOMPARE(seenQuestion, QStringLiteral("Confirmation|Les tags ont été modifiés. Voulez-vous les enregistrer ?"));
        QCOMPARE(readBytes(second).mid(kMp3Audio.size() + 33, 7), QByteArray("Nouveau"));
        QCOMPARE(f.artistEdit()->text(), QStringLiteral("Nouveau"));
    }
};

QTEST_MAIN(EditingFlowTest)
#include "editing_flow_test.moc"
