// SPDX-License-Identifier: GPL-3.0-or-later
// The track number through the window: shown from the file, typed, written,
// refused, and the comment's width that follows it. Its rules are tested on
// the session alone; here, what the window shows and forwards.
#include "tag_io.h"
#include "window_test_case.h"

namespace {

// Drives the track field and the comment field beside it through the real window, then compares
// what the fields show with the bytes and the tag read back from disk. Each test opens a song or
// starts from the empty window, types, and looks at three places: the widgets, the file, and the
// scripted desktop that logs errors, beeps and questions. Answers to the conflict question have to
// be queued before the keystroke or click that raises it. The 30 digits below fill a comment
// exactly when no track is set, and are two too many when one is.
const QString k30 = QStringLiteral("123456789012345678901234567890");

// Reads from disk, not from the window, so a comparison with it proves what was really written.
TagContent tagOf(const QString& path) { return readTag(toNativePath(path)); }

} // namespace

class TrackFieldTest : public WindowTestCase {
    Q_OBJECT

    void openSong(const QByteArray& tagBytes) { w.openThroughTheDialog(song, kMp3Audio + tagBytes); }

private slots:

    // ID3v1.0 and ID3v1.1 both ways: the tag's bytes 125 and 126 are a zero
    // and the track only while a track is set.
    void theFilesTrackIsShownTypedAndWritten_data()
    {
        QTest::addColumn<int>("track");   // in the file; 0 for an ID3v1.0 tag
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("written");
        // The comment has 30 bytes; a track takes the last two, which leaves 28.
        QTest::addColumn<int>("commentLimit");
        QTest::newRow("v1.0 given a track") << 0 << "" << "12" << 12 << 28;
        QTest::newRow("v1.1 keeps its track") << 7 << "7" << "7" << 7 << 28;
        QTest::newRow("v1.1 changed") << 7 << "7" << "255" << 255 << 28;
        QTest::newRow("v1.1 emptied to v1.0") << 200 << "200" << "" << 0 << 30;
        // A typed 0 clears the track like an empty field does, so the comment gets its two bytes
        // back.
        QTest::newRow("0 is none") << 9 << "9" << "0" << 0 << 30;
        QTest::newRow("leading zeros") << 0 << "" << "007" << 7 << 28;
    }
    void theFilesTrackIsShownTypedAndWritten()
    {
        QFETCH(int, track);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(int, written);
        QFETCH(int, commentLimit);
        const QByteArray plain = tag("Titre");
        // Zero stands for no track, so the tag is then left as built instead of being passed
        // through withTrack().
        openSong(track ? QByteArray::fromStdString(withTrack(plain.toStdString(), static_cast<unsigned char>(track)))
                       : plain);
        const WindowView f = w.view();
        QCOMPARE(f.trackEdit()->text(), shown);
        // Seven characters fit both limits, so no row here raises the conflict question.
        QCOMPARE(f.commentEdit()->text(), QStringLiteral("Comment"));

        userTypes(f.trackEdit(), typed);
        // Checked before the write: the limit follows the field, not the file.
        QCOMPARE(f.commentEdit()->limit(), commentLimit);
        f.writeButton()->click();
        QVERIFY(w.desktop->errors.isEmpty());
        const QByteArray bytes = readBytes(song);
        // A single 128-byte tag after the audio: writing replaces the old tag and does not append
        // a second.
        QCOMPARE(bytes.size(), kMp3Audio.size() + 128);
        QCOMPARE(int(tagOf(song).track), written);
        QCOMPARE(QString::fromStdString(tagOf(song).texts[TagField::Comment]), QStringLiteral("Comment"));
        if (written) {
            // Counted from the end, the 128-byte tag's byte 125 is at size - 3 and byte 126 at
            // size - 2. Without a track both belong to the comment, so they are checked only when
            // one is written.
            QCOMPARE(bytes.at(bytes.size() - 3), '\0');
            // The cast matters above 127: where char is signed, a track of 255 would read as -1.
            QCOMPARE(static_cast<unsigned char>(bytes.at(bytes.size() - 2)), written);
        }
        // Read again, the file shows what was written.
        w.desktop->filesToChoose.push_back(song);
        f.openButton()->click();
        // The number comes back in plain form, so 007 is shown as 7, and no track as an empty
        // field rather than 0.
        QCOMPARE(f.trackEdit()->text(), written ? QString::number(written) : QString());
    }

    // Refused as the genre is: the user reads why and the field goes back.
    void aTrackThatIsNoneIsRefused_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("error");
        QTest::newRow("above 255") << "256" << "'256' n'est pas un numéro de piste : de 1 à 255, ou vide pour aucun.";
        QTest::newRow("far above") << "999" << "'999' n'est pas un numéro de piste : de 1 à 255, ou vide pour aucun.";
        QTest::newRow("pasted letters") << "1a" << "'1a' n'est pas une valeur entière correcte.";
    }
    void aTrackThatIsNoneIsRefused()
    {
        QFETCH(QString, inserted);
        QFETCH(QString, error);
        // Starting from track 4 tells a field that went back to its value from one that was merely
        // emptied.
        openSong(QByteArray::fromStdString(withTrack(tag("Titre").toStdString(), 4)));
        const WindowView f = w.view();
        userTypes(f.trackEdit(), inserted);
        QCOMPARE(w.desktop->errors, QStringList{error});
        QCOMPARE(f.trackEdit()->text(), QStringLiteral("4"));
        // The refused text never reaches the session as an edit, so there is nothing to save.
        QVERIFY(!w.modified());
    }

    void aTypedKeyOtherThanADigitBeeps()
    {
        const WindowView f = w.view();
        f.trackEdit()->setFocus();
        QTest::keyClicks(f.trackEdit(), QStringLiteral("1x2-"));
        QCOMPARE(f.trackEdit()->text(), QStringLiteral("12"));
        // One beep for x and one for the minus sign; the digits around them still go in.
        QCOMPARE(w.desktop->beeps, 2);
        QTest::keyClicks(f.trackEdit(), QStringLiteral("34"));
        QCOMPARE(f.trackEdit()->text(), QStringLiteral("123")); // three digits at most
    }

    // While a track is set, typing stops at 28 bytes; the text, the cursor
    // and undo stay as they were when the limit changes.
    void theCommentsLimitFollowsTheTrack()
    {
        const WindowView f = w.view();
        TagEdit* comment = f.commentEdit();
        QCOMPARE(comment->limit(), 30);
        comment->setFocus();
        QTest::keyClicks(comment, QStringLiteral("abcd"));
        QTest::keyClick(comment, Qt::Key_Left);
        userTypes(f.trackEdit(), QStringLiteral("5"));
        QCOMPARE(comment->limit(), 28);
        QCOMPARE(comment->text(), QStringLiteral("abcd"));
        QCOMPARE(comment->cursorPosition(), 3);
        QVERIFY(comment->isUndoAvailable());

        QTest::keyClick(comment, Qt::Key_End);
        QTest::keyClicks(comment, k30);
        QCOMPARE(comment->text().size(), 28);
        QVERIFY(w.desktop->trackConflicts.empty());

        userTypes(f.trackEdit(), QString());
        QCOMPARE(comment->limit(), 30);
        QTest::keyClicks(comment, k30);
        QCOMPARE(comment->text().size(), 30);
        QVERIFY(w.desktop->trackConflicts.empty());
    }

    // A track and a comment too long beside it: asked once, whatever the
    // keys typed while it lasts, and the answer shows at once.
    void aConflictIsAskedOnce_data()
    {
        QTest::addColumn<bool>("byTheTrack"); // else by the comment, picked from its list
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("track");
        using enum EditingSession::TrackConflictAnswer;
        const QString cut = k30.left(28);
        QTest::newRow("track typed, comment shortened") << true << int(ShortenComment) << cut << "12";
        QTest::newRow("track typed, track dropped") << true << int(DropTrack) << k30 << "";
        QTest::newRow("track typed, undecided") << true << int(Undecided) << k30 << "12";
        QTest::newRow("comment picked, comment shortened") << false << int(ShortenComment) << cut << "12";
        QTest::newRow("comment picked, track dropped") << false << int(DropTrack) << k30 << "";
        QTest::newRow("comment picked, undecided") << false << int(Undecided) << k30 << "12";
    }
    void aConflictIsAskedOnce()
    {
        QFETCH(bool, byTheTrack);
        QFETCH(int, answer);
        QFETCH(QString, comment);
        QFETCH(QString, track);
        openSong(tag("Titre"));
        const WindowView f = w.view();
        const auto given = static_cast<EditingSession::TrackConflictAnswer>(answer);
        w.desktop->trackConflictAnswers = {given};
        userTypes(f.commentEdit(), k30);
        if (byTheTrack) {
            f.trackEdit()->setFocus();
            QTest::keyClick(f.trackEdit(), Qt::Key_1);
            if (given != EditingSession::TrackConflictAnswer::DropTrack)
                QTest::keyClick(f.trackEdit(), Qt::Key_2);
        } else {
            f.addCommentButton()->click();
            userTypes(f.commentEdit(), QString());
            userTypes(f.trackEdit(), QStringLiteral("12"));
            emit f.commentList()->activated(0);
        }
        QCOMPARE(w.desktop->trackConflicts.size(), std::size_t{1});
        QCOMPARE(w.desktop->trackConflicts.front().commentEnd, std::string("90"));
        QCOMPARE(w.desktop->trackConflicts.front().track, std::string(byTheTrack ? "1" : "12"));
        QCOMPARE(f.commentEdit()->text(), comment);
        QCOMPARE(f.trackEdit()->text(), track);

        // Left undecided, the write asks again and writes nothing until told.
        const bool undecided = given == EditingSession::TrackConflictAnswer::Undecided;
        if (undecided)
            w.desktop->trackConflictAnswers = {given, EditingSession::TrackConflictAnswer::ShortenComment};
        f.writeButton()->click();
        if (undecided) {
            QCOMPARE(QString::fromStdString(tagOf(song).texts[TagField::Title]), QStringLiteral("Titre"));
            QVERIFY(w.modified());
            f.writeButton()->click();
            QCOMPARE(w.desktop->trackConflicts.size(), std::size_t{3});
        }
        QVERIFY(!w.modified());
        const TagContent written = tagOf(song);
        QCOMPARE(QString::fromStdString(written.texts[TagField::Comment]), f.commentEdit()->text());
        QCOMPARE(int(written.track), f.trackEdit()->text().toInt());
    }
};

QTEST_MAIN(TrackFieldTest)
#include "track_field_test.moc"
