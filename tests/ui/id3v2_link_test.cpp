// SPDX-License-Identifier: GPL-3.0-or-later
// "Reprendre l'ID3v2" through the window: the fields filled from files that
// the host's taggers made, as a paste fills them, the marks beside the
// fields that lost something, and nothing written before "Ecrire Tag".
#include "link_label.h"
#include "made_files.h"
#include "window_design.h"
#include "tag_io.h"
#include "window_test_case.h"

#include <QAccessible>
#include <QFile>

class Id3v2LinkTest : public WindowTestCase {
    Q_OBJECT

public:
    Id3v2LinkTest() : WindowTestCase(WindowAtStart::None) {}

private:

    LinkLabel* link() const { return w.view().find<LinkLabel>("id3v2Link"); }
    QLabel* mark(const char* name) const { return w.view().find<QLabel>(name); }
    QStringList shownMarks() const { return shownNames(w.view().marks()); }
    // A copy of a made file, opened through the dialog.
    QString openCopyOf(const char* name) { return w.openCopyOfMadeFile(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        if (madeFilesFolder().empty())
            QSKIP("TAGUEUR_ID3V2_FILES names no folder of files made by make_id3v2_files");
    }

    void theLinkFillsTheFieldsAndMarksWhatChanged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        // Title, artist, album, year, comment, genre, track; "*" for a text not looked at.
        QTest::addColumn<QStringList>("fields");
        // Each mark shown, with a part of its hint.
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("version 2.4, UTF-8") << "v24_utf8.mp3" << 1252
            << QStringList{"Les Feuilles mortes", "Yves Montand", "Chansons de Prévert", "1946", "Une chanson", "102", "3"}
            << QStringList{} << QStringList{};
        QTest::newRow("version 2.3, UTF-16, under 1252") << "v23_utf16.mp3" << 1252
            << QStringList{"Lódz 8", "Ägypten", "????da", "1999", "UTF-16", "80", "7"}
            << QStringList{"titleMark", "albumMark"}
            << QStringList{"Caractères remplacés : Ł → L, ź → z, ∞ → 8", "Caractères remplacés : Ε → ?"};
        QTest::newRow("the same under 1253") << "v23_utf16.mp3" << 1253
            << QStringList{"*", "*", "Ελλάδα", "1999", "UTF-16", "80", "7"}
            << QStringList{"titleMark", "artistMark"} << QStringList{"Caractères remplacés : ", "Caractères remplacés : "};
        QTest::newRow("cut to 30 and 28 bytes") << "v24_utf16be.mp3" << 1252
            << QStringList{"A title that is much longer th", "Ünïcödé", "", "", QString(28, u'x'), "17", "12"}
            << QStringList{"titleMark", "commentMark"}
            << QStringList{"Texte raccourci à 30 octets", "Texte raccourci à 28 octets"};
        QTest::newRow("a genre the table lacks") << "eyed3_v23.mp3" << 1252
            << QStringList{"Par eyeD3", "Artiste", "Album", "", "", "", "4"}
            << QStringList{"genreMark"} << QStringList{"Genre « Synthwave » absent de la liste des genres"};
        QTest::newRow("ISO-8859-1 read in 1250") << "v23_latin1.mp3" << 1250
            << QStringList{"Łódź", "Plain ASCII", "", "", "", "29", ""}
            << QStringList{"titleMark"} << QStringList{"lu dans la page de code 1250"};
        QTest::newRow("composed before it is counted") << "v24_decomposed.mp3" << 1252
            << QStringList{QString(30, u'é'), QString(29, u'a') + u'é', "", "", "", "", ""}
            << QStringList{} << QStringList{};
        QTest::newRow("a 5 MB picture") << "v24_picture.mp3" << 1252
            << QStringList{"With a picture", "Artist", "", "", "", "", "1"} << QStringList{} << QStringList{};
        QTest::newRow("version 2.3 with an extended header") << "v23_extended.mp3" << 1252
            << QStringList{"Extended 2.3", "", "", "", "", "", ""} << QStringList{} << QStringList{};
        QTest::newRow("UTF-16 without byte order mark") << "v24_utf16_no_bom.mp3" << 1252
            << QStringList{"", "Avec BOM", "", "", "", "", ""} << QStringList{"titleMark"}
            << QStringList{"Le titre du tag ID3v2 ne se lit pas (UTF-16 sans marque d'ordre des octets (BOM)) : "
                           "laissé tel quel"};
        QTest::newRow("an encoding byte that names none") << "v23_bad_encoding.mp3" << 1252
            << QStringList{"Title", "", "", "", "", "", ""} << QStringList{"trackMark"}
            << QStringList{"La piste du tag ID3v2 ne se lit pas (codage de texte inconnu) : laissée telle quelle"};
        QTest::newRow("a title of 20 MB") << "v24_huge_title.mp3" << 1252
            << QStringList{"", "Huge", "", "", "", "", ""} << QStringList{"titleMark"}
            << QStringList{"Le titre du tag ID3v2 ne se lit pas (cadre de plus de 1 Mo) : laissé tel quel"};
        QTest::newRow("a compressed title that inflates to 16 MB") << "v23_compressed_bomb.mp3" << 1252
            << QStringList{"", "Bomb", "", "", "", "", ""} << QStringList{"titleMark"}
            << QStringList{"(cadre de plus de 1 Mo)"};
        QTest::newRow("compressed, version 2.3") << "v23_compressed.mp3" << 1252
            << QStringList{"Compressé", "", "", "", "", "", ""} << QStringList{} << QStringList{};
        QTest::newRow("compressed, version 2.4") << "v24_compressed.mp3" << 1252
            << QStringList{"Compressé", "", "", "", "", "", ""} << QStringList{} << QStringList{};
        QTest::newRow("ISO-8859-1 written in 1252") << "v23_windows_latin1.mp3" << 1252
            << QStringList{"L’amour œuvre € 5", "a?b?", "", "", "", "", ""} << QStringList{"titleMark", "artistMark"}
            << QStringList{"lu dans la page de code 1252", "Caractères remplacés : U+0081 → ?, U+009D → ?"};
        QTest::newRow("version 2.2") << "v22.mp3" << 1252
            << QStringList{"Version 2.2", "Old Tagger", "Album 2.2", "1998", "Comment 2.2", "17", "5"}
            << QStringList{} << QStringList{};
    }
    void theLinkFillsTheFieldsAndMarksWhatChanged()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, hints);
        w.open({}, CodePage(page));
        const WindowView f = w.view();
        const QString copy = openCopyOf(file.toLatin1().constData());
        const QByteArray before = readBytes(copy);
        QVERIFY(link()->isVisibleTo(w.window.get()));
        QVERIFY(shownMarks().isEmpty());

        emit link()->linkActivated(QStringLiteral("#"));
        QVERIFY2(w.desktop->errors.isEmpty(), qPrintable(w.desktop->errors.join(", ")));
        QList<QLineEdit*> edits{f.titleEdit(), f.artistEdit(), f.albumEdit(), f.yearEdit(),
                                f.commentEdit(), f.genreEdit(), f.trackEdit()};
        for (qsizetype i = 0; i < edits.size(); ++i)
            if (fields[i] != u"*")
                QCOMPARE(edits[i]->text(), fields[i]);
        QCOMPARE(shownMarks(), marks);
        for (qsizetype i = 0; i < marks.size(); ++i) {
            QLabel* shown = mark(marks[i].toLatin1().constData());
            QVERIFY2(shown->toolTip().contains(hints[i], Qt::CaseInsensitive), qPrintable(shown->toolTip()));
            QCOMPARE(shown->accessibleDescription(), shown->toolTip());
            QVERIFY(!shown->accessibleName().isEmpty());
        }
        // An edit of the user's: asked about at close, written only by "Ecrire Tag".
        QVERIFY(w.modified());
        QCOMPARE(readBytes(copy), before);
        f.writeButton()->click();
        QCOMPARE(readBytes(copy).left(before.size()), before);
        const TagContent written = readTag(toNativePath(copy));
        for (const TagField field : {TagField::Title, TagField::Artist, TagField::Album, TagField::Comment})
            QCOMPARE(written.texts[field], w.window->session().text(field));
        QCOMPARE(fromCodePage(written.texts[TagField::Title], CodePage(page)), f.titleEdit()->text());
    }

    // A mark goes when the user edits its field, and every mark with the
    // next open; the link shows only beside an ID3v2 tag.
    void marksLastUntilTheFieldIsEditedOrAFileOpened()
    {
        w.open();
        const WindowView f = w.view();
        openCopyOf("v24_utf16be.mp3");
        emit link()->linkActivated(QStringLiteral("#"));
        QCOMPARE(shownMarks(), (QStringList{"titleMark", "commentMark"}));
        userTypes(f.titleEdit(), QStringLiteral("Mon titre"));
        QCOMPARE(shownMarks(), QStringList{"commentMark"});
        w.desktop->saveAnswers = {false, false};
        w.openThroughTheDialog(w.path(QStringLiteral("plain.mp3")), kMp3Audio + tag("Plain"));
        QVERIFY(shownMarks().isEmpty());
        QVERIFY(!link()->isVisibleTo(w.window.get()));
    }

    // Tab reaches the link, which the keyboard follows, and a screen reader says its words.
    void theKeyboardReachesTheLink()
    {
        w.open();
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        openCopyOf("v24_utf8.mp3");
        QCOMPARE(link()->accessibleName(), QStringLiteral("Reprendre l'ID3v2"));
        f.mailButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.mailButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link());
        QTest::keyClick(link(), Qt::Key_Return);
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Les Feuilles mortes"));
        QTest::keyClick(link(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != link());
    }

    // A screen reader or an automation tool finds a link that it can press,
    // which fills the fields as a click does, while the link shows.
    void aScreenReaderPressesTheLink()
    {
        w.open();
        const WindowView f = w.view();
        openCopyOf("v24_utf8.mp3");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link());
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Reprendre l'ID3v2"));
        QVERIFY(face->state().focusable);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY2(w.desktop->errors.isEmpty(), qPrintable(w.desktop->errors.join(", ")));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Les Feuilles mortes"));
        QCOMPARE(f.trackEdit()->text(), QStringLiteral("3"));
        QVERIFY(w.modified());

        w.desktop->saveAnswers = {false, false};
        w.openThroughTheDialog(w.path(QStringLiteral("plain.mp3")), kMp3Audio + tag("Plain"));
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Plain"));
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // Every mark and the link fit the window beside what they mark, and
    // cover nothing. The genre's name, which a genre mark stands on, is empty
    // while the mark shows.
    void theMarksAndTheLinkFitAndCoverNothing()
    {
        w.open();
        const WindowView f = w.view();
        if (const std::optional<QString> why = notArialWidths(f.window))
            QSKIP(qPrintable(*why));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        openCopyOf("v23_every_mark.mp3");
        emit link()->linkActivated(QStringLiteral("#"));
        QCOMPARE(shownMarks().size(), w.view().marks().size());
        QVERIFY(f.genreNameLabel()->text().isEmpty());
        QWidget* canvas = f.titleEdit()->parentWidget();
        const QRect client(QPoint(), design::kClientSize * f.window.scale());
        QList<QWidget*> added{link()};
        for (QLabel* mark : w.view().marks())
            added << mark;
        for (QWidget* control : added) {
            const QByteArray name = control->objectName().toLatin1();
            QVERIFY2(client.contains(control->geometry()), name.constData());
            QVERIFY2(control->width() >= control->sizeHint().width() || control != link(), name.constData());
            for (QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != control && other != f.genreNameLabel() && other->isVisible())
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 covers %2").arg(control->objectName(), other->objectName())));
        }
    }

    // A header that TagLib finds no tag behind: said, and the fields stay.
    void anUnreadableTagIsSaid()
    {
        w.open();
        const WindowView f = w.view();
        w.openThroughTheDialog(w.path(QStringLiteral("empty.mp3")),
                               QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10) + kMp3Audio + tag("Titre"));
        QVERIFY(link()->isVisibleTo(w.window.get()));
        emit link()->linkActivated(QStringLiteral("#"));
        QCOMPARE(w.desktop->errors,
                 QStringList{QStringLiteral("Le tag ID3v2 de ce fichier ne se lit pas : les champs restent tels quels.")});
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Titre"));
        QVERIFY(!w.modified());
    }
};

QTEST_MAIN(Id3v2LinkTest)
#include "id3v2_link_test.moc"
