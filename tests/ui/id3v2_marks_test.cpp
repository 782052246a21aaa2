// SPDX-License-Identifier: GPL-3.0-or-later
// The marks beside the fields that differ from the ID3v2 tag, which players
// show instead: on files that the host's taggers made, with an ID3v1 tag of
// the test's own after their audio; as the user edits, and after a write, a
// removal, an undo and "Reprendre l'ID3v2".
#include "link_label.h"
#include "made_files.h"
#include "tag_record.h"
#include "window_design.h"
#include "window_test_case.h"

#include <QSignalSpy>

namespace {

// Title, artist, album, year, comment, genre and track, in page.
QByteArray id3v1Tag(const QStringList& fields, const CodePage& page)
{
    TagTexts texts;
    for (const TagField field : kAllTagFields)
        texts[field] = toCodePage(fields[static_cast<int>(field)], page);
    const TagRecord record = buildTag(texts, static_cast<std::uint8_t>(fields[6].toInt()));
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

} // namespace

class Id3v2MarksTest : public WindowTestCase {
    Q_OBJECT

public:
    Id3v2MarksTest() : WindowTestCase(WindowAtStart::None) {}

private:
    QList<QLabel*> playersMarks() const
    {
        const WindowView f = w.view();
        return {f.titlePlayersMark(), f.artistPlayersMark(), f.albumPlayersMark(), f.yearPlayersMark(),
                f.trackPlayersMark(), f.commentPlayersMark(), f.genrePlayersMark()};
    }
    QStringList shownPlayersMarks() const { return shownNames(playersMarks()); }
    QString hintOf(const char* name) const { return w.view().find<QLabel>(name)->accessibleDescription(); }
    // A copy of a made file, with an ID3v1 tag of these fields unless none,
    // opened through the dialog; once its ID3v2 texts are read.
    QString openCopyOf(const QString& name, const QStringList& id3v1 = {})
    {
        const QString copy =
            w.openCopyOfMadeFile(name, id3v1.isEmpty() ? QByteArray() : id3v1Tag(id3v1, w.window->codePage()));
        w.waitForId3v2();
        return copy;
    }

private slots:
    void initTestCase()
    {
        if (madeFilesFolder().empty())
            QSKIP("TAGUEUR_ID3V2_FILES names no folder of files made by make_id3v2_files");
    }

    void eachFieldThatDiffersIsMarked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        // The ID3v1 tag's title, artist, album, year, comment, genre and
        // track; none when empty.
        QTest::addColumn<QStringList>("id3v1");
        // Each mark shown, with the start of what its hint quotes.
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("quoted");
        QTest::newRow("version 2.4, UTF-8, no ID3v1 tag") << "v24_utf8.mp3" << 1252 << QStringList{}
            << QStringList{"titlePlayersMark", "artistPlayersMark", "albumPlayersMark", "yearPlayersMark",
                           "trackPlayersMark", "commentPlayersMark", "genrePlayersMark"}
            << QStringList{"Les Feuilles mortes", "Yves Montand", "Chansons de Prévert", "1946-05-03", "3/12",
                           "Une chanson", "Chanson"};
        QTest::newRow("version 2.4, UTF-8, the same in ID3v1") << "v24_utf8.mp3" << 1252
            << QStringList{"Les Feuilles mortes", "Yves Montand", "Chansons de Prévert", "1946", "Une chanson", "102", "3"}
            << QStringList{} << QStringList{};
        QTest::newRow("version 2.3, UTF-16, replaced as the fill replaces") << "v23_utf16.mp3" << 1252
            << QStringList{"Lódz 8", "Agypten", "????da", "1999", "UTF-16", "80", "7"}
            << QStringList{"artistPlayersMark"} << QStringList{"Ägypten"};
        QTest::newRow("the same under 1253, where the album is whole") << "v23_utf16.mp3" << 1253
            << QStringList{"Lodz 8", "Agypten", "????da", "1999", "UTF-16", "0", "8"}
            << QStringList{"titlePlayersMark", "albumPlayersMark", "trackPlayersMark", "genrePlayersMark"}
            << QStringList{"Łódź ∞", "Ελλάδα", "7", "Folk"};
        QTest::newRow("ISO-8859-1 read in 1250, the same") << "v23_latin1.mp3" << 1250
            << QStringList{"Łódź", "Plain ASCII", "", "", "", "29", ""} << QStringList{} << QStringList{};
        QTest::newRow("ISO-8859-1 read in 1250, the genre by its name") << "v23_latin1.mp3" << 1250
            << QStringList{"Lodz", "Plain ASCII", "", "", "", "30", ""}
            << QStringList{"titlePlayersMark", "genrePlayersMark"} << QStringList{"Łódź", "Jazz+Funk"};
        QTest::newRow("cut to 30 bytes, and to 28 beside the track") << "v24_utf16be.mp3" << 1252
            << QStringList{"A title that is much longer th", "Ünïcödé", "", "", QString(28, u'x'), "17", "12"}
            << QStringList{} << QStringList{};
        QTest::newRow("30 bytes of comment where the ID3v2 track leaves 28") << "v24_utf16be.mp3" << 1252
            << QStringList{"A title that is much longer th", "Ünïcödé", "", "", QString(29, u'x') + u'y', "17", ""}
            << QStringList{"trackPlayersMark", "commentPlayersMark"}
            << QStringList{"12/20", QString(29, u'x') + QStringLiteral("yz")};
        // The fill leaves the genre empty; an ID3v1 tag always holds one.
        QTest::newRow("a genre the table lacks, no ID3v1 tag") << "eyed3_v23.mp3" << 1252 << QStringList{}
            << QStringList{"titlePlayersMark", "artistPlayersMark", "albumPlayersMark", "trackPlayersMark"}
            << QStringList{"Par eyeD3", "Artiste", "Album", "04/09"};
        QTest::newRow("a genre the table lacks, beside one") << "eyed3_v23.mp3" << 1252
            << QStringList{"Par eyeD3", "Artiste", "Album", "", "", "17", "4"}
            << QStringList{"genrePlayersMark"} << QStringList{"Synthwave"};
        QTest::newRow("a 5 MB picture") << "v24_picture.mp3" << 1252
            << QStringList{"With a picture", "Someone", "Album", "2000", "Comment", "17", "2"}
            << QStringList{"artistPlayersMark", "trackPlayersMark"} << QStringList{"Artist", "1"};
        QTest::newRow("no frame and a frame that cannot be read: no mark") << "v24_utf16_no_bom.mp3" << 1252
            << QStringList{"Autre", "Avec BOM", "Album", "2000", "Comment", "17", "2"}
            << QStringList{} << QStringList{};
    }
    void eachFieldThatDiffersIsMarked()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(QStringList, id3v1);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, quoted);
        w.open({}, CodePage(page));
        openCopyOf(file, id3v1);
        QVERIFY2(w.desktop->errors.isEmpty(), qPrintable(w.desktop->errors.join(", ")));
        QCOMPARE(shownPlayersMarks(), marks);
        for (qsizetype i = 0; i < marks.size(); ++i) {
            QLabel* shown = w.view().find<QLabel>(marks[i].toLatin1().constData());
            const QString hint = shown->accessibleDescription();
            QVERIFY2(hint.startsWith(QStringLiteral("Les lecteurs afficheront « ") + quoted[i]), qPrintable(hint));
            QVERIFY2(hint.endsWith(QStringLiteral(" » (tag ID3v2)")), qPrintable(hint));
            QCOMPARE(shown->toolTip(), hint);
            QVERIFY(!shown->accessibleName().isEmpty());
        }
        // Only the ID3v1 tag's fields changed nothing: no question at close.
        QVERIFY(!w.modified());
    }

    // At each key, from the texts read at the open; again after each change
    // of the file, and none where the fill has something to say.
    void theMarksFollowTheFieldsAndTheFile()
    {
        w.open();
        const WindowView f = w.view();
        const QString copy = openCopyOf(QStringLiteral("v24_utf8.mp3"),
                                        {"Les Feuilles mortes", "Yves Montand", "Chansons de Prévert", "1946",
                                         "Une chanson", "102", "3"});
        QVERIFY(shownPlayersMarks().isEmpty());
        userTypes(f.artistEdit(), QStringLiteral("Montand"));
        QCOMPARE(shownPlayersMarks(), QStringList{"artistPlayersMark"});
        QCOMPARE(hintOf("artistPlayersMark"), QStringLiteral("Les lecteurs afficheront « Yves Montand » (tag ID3v2)"));
        userTypes(f.artistEdit(), QStringLiteral("Yves Montand"));
        QVERIFY(shownPlayersMarks().isEmpty());
        userTypes(f.yearEdit(), QStringLiteral("1947"));
        userTypes(f.trackEdit(), QStringLiteral("03"));
        userTypes(f.genreEdit(), QStringLiteral("102"));
        QCOMPARE(shownPlayersMarks(), QStringList{"yearPlayersMark"});

        f.writeButton()->click();
        QVERIFY(w.window->id3v2Reading());
        w.waitForId3v2();
        QCOMPARE(shownPlayersMarks(), QStringList{"yearPlayersMark"});

        w.desktop->removeAnswers = {true};
        f.removeButton()->click();
        w.waitForId3v2();
        QCOMPARE(shownPlayersMarks().size(), playersMarks().size());
        QCOMPARE(hintOf("commentPlayersMark"), QStringLiteral("Les lecteurs afficheront « Une chanson » (tag ID3v2)"));

        f.undoButton()->click();
        w.waitForId3v2();
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("1947"));
        QCOMPARE(shownPlayersMarks(), QStringList{"yearPlayersMark"});

        emit f.id3v2Link()->linkActivated(QStringLiteral("#"));
        QVERIFY(shownPlayersMarks().isEmpty());
        QCOMPARE(f.yearEdit()->text(), QStringLiteral("1946"));
        QVERIFY(w.desktop->errors.isEmpty());
        w.desktop->saveAnswers = {false};
    }

    // Where the fill lost something, its mark says so, in the same place.
    void theFillMarkGoesFirst()
    {
        w.open();
        const WindowView f = w.view();
        openCopyOf(QStringLiteral("v23_utf16.mp3"));
        QVERIFY(f.titlePlayersMark()->isVisibleTo(w.window.get()));
        emit f.id3v2Link()->linkActivated(QStringLiteral("#"));
        QVERIFY(f.titleMark()->isVisibleTo(w.window.get()));
        QVERIFY(shownPlayersMarks().isEmpty());
        QCOMPARE(f.titlePlayersMark()->geometry(), f.titleMark()->geometry());
        w.desktop->saveAnswers = {false};
    }

    // A frame's text is said as it stands, however it reads as rich text,
    // and no further than a hint shows; a file without an ID3v2 tag has no
    // marks.
    void aFramesTextIsSaidAsItStandsAndBounded()
    {
        w.open();
        const WindowView f = w.view();
        openCopyOf(QStringLiteral("v24_markup.mp3"));
        QCOMPARE(hintOf("titlePlayersMark"), QStringLiteral("Les lecteurs afficheront « <b>Gras</b> & co » (tag ID3v2)"));
        QVERIFY(!f.titlePlayersMark()->toolTip().contains(QStringLiteral("<b>")));
        QVERIFY(f.titlePlayersMark()->toolTip().contains(QStringLiteral("&lt;b&gt;Gras")));
        QCOMPARE(hintOf("artistPlayersMark"),
                 QStringLiteral("Les lecteurs afficheront « %1… » (tag ID3v2)").arg(QString(300, u'a')));
        w.openThroughTheDialog(w.path(QStringLiteral("plain.mp3")), kMp3Audio + tag("Plain"));
        QVERIFY(!w.window->id3v2Reading());
        QVERIFY(shownPlayersMarks().isEmpty());
    }

    // Each mark fits the window and covers nothing that shows, the genre's
    // not the longest genre name.
    void theMarksFitAndCoverNothing()
    {
        w.open();
        const WindowView f = w.view();
        if (const std::optional<QString> why = notArialWidths(f.window))
            QSKIP(qPrintable(*why));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        openCopyOf(QStringLiteral("v24_utf8.mp3"));
        QCOMPARE(shownPlayersMarks().size(), playersMarks().size());
        QWidget* canvas = f.titleEdit()->parentWidget();
        const QRect client(QPoint(), design::kClientSize * f.window.scale());
        QString longest;
        for (int genre = 0; genre < 148; ++genre) {
            userTypes(f.genreEdit(), QString::number(genre));
            if (f.genreNameLabel()->text().size() > longest.size())
                longest = f.genreEdit()->text();
            QVERIFY(f.genrePlayersMark()->geometry().left() > f.genreNameLabel()->geometry().right());
        }
        for (QLabel* mark : playersMarks()) {
            const QByteArray name = mark->objectName().toLatin1();
            QVERIFY2(mark->isVisible(), name.constData());
            QVERIFY2(client.contains(mark->geometry()), name.constData());
            for (QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != mark && other->isVisible())
                    QVERIFY2(!mark->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 covers %2").arg(mark->objectName(), other->objectName())));
        }
        w.desktop->saveAnswers = {false};
    }
};

QTEST_MAIN(Id3v2MarksTest)
#include "id3v2_marks_test.moc"
