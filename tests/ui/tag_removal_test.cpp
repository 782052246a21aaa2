// SPDX-License-Identifier: GPL-3.0-or-later
// "Supprimer Tag" through the window: when it may be pressed, its question,
// the bytes the file loses and the fields after it.
#include "window_test_case.h"

class TagRemovalTest : public WindowTestCase {
    Q_OBJECT

    void openSong(const QByteArray& bytes) { w.openThroughTheDialog(song, bytes); }

private slots:

    // Enabled only while the open file ends with a tag, as last read or written.
    void theButtonFollowsTheFilesTag()
    {
        const WindowView f = w.view();
        QVERIFY(!f.removeButton()->isEnabled());
        openSong(kMp3Audio);
        QVERIFY(!f.removeButton()->isEnabled());
        userTypes(f.titleEdit(), QStringLiteral("Nouveau"));
        QVERIFY(!f.removeButton()->isEnabled()); // typed, not yet written
        f.writeButton()->click();
        QVERIFY(f.removeButton()->isEnabled());
        openSong(kMp3Audio + tag("Titre"));
        QVERIFY(f.removeButton()->isEnabled());
        w.desktop->removeAnswers = {true};
        f.removeButton()->click();
        QVERIFY(!f.removeButton()->isEnabled());
        QVERIFY(f.writeButton()->isEnabled()); // the file may be tagged again
    }

    // "Non" leaves everything; "Oui" takes off the last 128 bytes and no
    // other, and the fields then show an untagged file, unmodified.
    void removalAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("edited"); // the fields changed before the removal
        QTest::newRow("no") << false << false;
        QTest::newRow("no, after an edit") << false << true;
        QTest::newRow("yes") << true << false;
        QTest::newRow("yes, after an edit") << true << true;
    }
    void removalAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(bool, edited);
        // Audio that looks like a tag just before the real one stays.
        const QByteArray audio = kMp3Audio + tag("Pas un tag");
        const QByteArray tagged = audio + QByteArray::fromStdString(withTrack(tag("Titre").toStdString(), 3));
        openSong(tagged);
        const WindowView f = w.view();
        const QStringList shown = {f.titleEdit()->text(), f.trackEdit()->text(), f.genreNameLabel()->text()};
        if (edited)
            userTypes(f.albumEdit(), QStringLiteral("Changé"));
        w.desktop->removeAnswers = {yes};
        f.removeButton()->click();
        QCOMPARE(w.desktop->removeQuestions, 1);
        QVERIFY(w.desktop->errors.isEmpty());
        if (!yes) {
            QCOMPARE(readBytes(song), tagged);
            QCOMPARE((QStringList{f.titleEdit()->text(), f.trackEdit()->text(), f.genreNameLabel()->text()}), shown);
            QCOMPARE(w.modified(), edited);
            QVERIFY(f.removeButton()->isEnabled());
            return;
        }
        QCOMPARE(readBytes(song), audio);
        for (TagEdit* field : f.fields())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY(f.trackEdit()->text().isEmpty());
        QVERIFY(f.genreNameLabel()->text().isEmpty());
        QCOMPARE(f.fileNameLabel()->text(), QStringLiteral("song.mp3"));
        QVERIFY(!w.modified());
        // Nothing is left to ask about when another file opens.
        openSong(tagged);
        QCOMPARE(w.desktop->saveQuestions, 0);
    }

    // A file that vanished between the read and the removal: the error box,
    // and the window goes on.
    void aRemovalThatFailsIsTold()
    {
        openSong(kMp3Audio + tag("Titre"));
        QVERIFY(QFile::remove(song));
        w.desktop->removeAnswers = {true};
        w.view().removeButton()->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Fichier introuvable.")});
        QVERIFY(!QFile::exists(song));
    }
};

QTEST_MAIN(TagRemovalTest)
#include "tag_removal_test.moc"
