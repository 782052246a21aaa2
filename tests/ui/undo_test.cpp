// SPDX-License-Identifier: GPL-3.0-or-later
// "Annuler" through the window: when it may be pressed and what its hint
// says, the file given back, its key pressed in a field, the question about
// typed changes, the refusal after another program's change, a change ahead
// of an added tag kept, and the end of the steps when another file opens.
#include "file_times.h"
#include "window_test_case.h"

class UndoTest : public WindowTestCase {
    Q_OBJECT
    const QByteArray original = kMp3Audio + tag("Titre");

    void openSong(const QByteArray& bytes) { w.openThroughTheDialog(song, bytes); }
    void write(const QString& title)
    {
        userTypes(w.view().titleEdit(), title);
        w.view().writeButton()->click();
    }

private slots:

    // Enabled while a step can be undone, and its hint says which.
    void theButtonSaysWhatItTakesBack()
    {
        const WindowView f = w.view();
        QVERIFY(!f.undoButton()->isEnabled());
        openSong(original);
        QVERIFY(!f.undoButton()->isEnabled());
        QVERIFY(f.undoButton()->toolTip().contains(QStringLiteral("Ctrl+R")));
        QVERIFY(f.undoButton()->toolTip().contains(QStringLiteral("Ouvrir un autre fichier")));
        write(QStringLiteral("Nouveau"));
        QVERIFY(f.undoButton()->isEnabled());
        QVERIFY(f.undoButton()->toolTip().contains(QStringLiteral("écriture du tag")));
        w.desktop->removeAnswers = {true};
        f.removeButton()->click();
        QVERIFY(f.undoButton()->toolTip().contains(QStringLiteral("supprimé")));
        f.undoButton()->click();
        QVERIFY(f.undoButton()->toolTip().contains(QStringLiteral("écriture du tag")));
        f.undoButton()->click();
        QVERIFY(!f.undoButton()->isEnabled());
        QCOMPARE(readBytes(song), original);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Titre"));
        QVERIFY(f.removeButton()->isEnabled());
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // The key pressed while a field has the focus goes back and leaves the
    // field's own text and its undo alone.
    void theKeyInAFieldUndoesTheWrite()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        openSong(original);
        write(QStringLiteral("Nouveau"));
        f.albumEdit()->setFocus();
        QTest::keyClicks(f.albumEdit(), QStringLiteral("xy"));
        const QString typed = f.albumEdit()->text();
        // Typed, not written: the question first, and "Non" keeps everything.
        w.desktop->dropEditsAnswers = {false};
        QTest::keyClick(f.albumEdit(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(w.desktop->dropEditsQuestions, 1);
        QCOMPARE(f.albumEdit()->text(), typed);
        QVERIFY(f.albumEdit()->isUndoAvailable());
        QCOMPARE(readBytes(song).right(128).mid(3, 7), QByteArray("Nouveau"));
        // "Oui": the file goes back and the fields show it.
        w.desktop->dropEditsAnswers = {true};
        QTest::keyClick(f.albumEdit(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(w.desktop->dropEditsQuestions, 2);
        QCOMPARE(readBytes(song), original);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Titre"));
        QCOMPARE(f.albumEdit()->text(), QStringLiteral("Album")); // as the file has it
        QCOMPARE(QApplication::focusWidget(), f.albumEdit());
        QVERIFY(!w.modified());
    }

    // Another program changed the file since the write: a message, nothing
    // written, and no way back any more.
    void anOutsideChangeIsRefusedWithAMessage()
    {
        const WindowView f = w.view();
        openSong(original);
        write(QStringLiteral("Nouveau"));
        const QByteArray changed = readBytes(song).replace("Nouveau", "Ailleur");
        const FileTime time = modificationTimeOf(toNativePath(song));
        writeBytes(song, changed);
        setModificationTimeOf(toNativePath(song), time);
        f.undoButton()->click();
        QCOMPARE(w.desktop->errors.size(), 1);
        QVERIFY(w.desktop->errors.first().contains(QStringLiteral("modifié par un autre programme")));
        QCOMPARE(readBytes(song), changed);
        QVERIFY(!f.undoButton()->isEnabled());
    }

    // The tag that the write added is only cut off: a byte that another
    // program changed just ahead of it, the date put back, stays changed.
    void aChangeAheadOfTheAddedTagStays()
    {
        const WindowView f = w.view();
        openSong(kMp3Audio);
        write(QStringLiteral("Nouveau"));
        QByteArray changed = readBytes(song);
        changed[kMp3Audio.size() - 1] = 'X';
        const FileTime time = modificationTimeOf(toNativePath(song));
        writeBytes(song, changed);
        setModificationTimeOf(toNativePath(song), time);
        f.undoButton()->click();
        QVERIFY(w.desktop->errors.isEmpty());
        QCOMPARE(readBytes(song), changed.left(kMp3Audio.size()));
        QVERIFY(!f.undoButton()->isEnabled());
    }

    // Any open ends the steps: the dialog, a file handed to the program.
    void openingAnotherFileEndsTheSteps()
    {
        const WindowView f = w.view();
        const QString other = w.path(QStringLiteral("other.mp3"));
        writeBytes(other, original);
        openSong(original);
        write(QStringLiteral("Nouveau"));
        QVERIFY(f.undoButton()->isEnabled());
        w.window->openFile(toNativePath(other));
        QVERIFY(!f.undoButton()->isEnabled());
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(f.titleEdit(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(w.desktop->errors.isEmpty());
        QCOMPARE(readBytes(song).right(128).mid(3, 7), QByteArray("Nouveau"));
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
