// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire aussi dans l'ID3v2" through the window: enabled only for a file
// whose ID3v2 tag can be written, with a hint that says why not; off until
// the user turns it on, and kept; the fields the user typed written into
// the tag as they show.
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "user_settings.h"
#include "window_test_case.h"

#include <QCheckBox>

namespace {

std::string frame(const std::string& id, const std::string& text) { return id3v2Frame(3, id, latin1Text(text)); }

QByteArray bytesOf(const std::string& s) { return QByteArray::fromStdString(s); }

const std::string kWritable =
    id3v2TagOf(3, frame("TIT2", "Titre ID3v2") + frame("TPE1", "Artiste ID3v2") + std::string(200, '\0'));

std::optional<std::string> id3v2Text(const QString& path, Id3v2Text text)
{
    const std::optional<Id3v2Frame> frame = readId3v2Texts(toNativePath(path))[text];
    return frame ? std::optional(frame->utf8) : std::nullopt;
}

} // namespace

class Id3v2WriteBoxTest : public WindowTestCase {
    Q_OBJECT

    QCheckBox* box() const { return w.view().id3v2WriteBox(); }
    const EditingSession& session() const { return w.window->session(); }

private slots:
    void theBoxIsEnabledOnlyForATagThatCanBeWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file open
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hintPart");
        QTest::newRow("no file") << QByteArray() << false << "Aucun fichier ouvert";
        QTest::newRow("no ID3v2 tag") << kMp3Audio + tag("Titre") << false << "n'a pas de tag ID3v2";
        QTest::newRow("version 2.3") << bytesOf(kWritable) + kMp3Audio + tag("Titre") << true
                                     << "que les lecteurs affichent";
        QTest::newRow("version 2.2") << bytesOf(id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("x")))) + kMp3Audio
                                     << false << "version 2.2";
        QTest::newRow("compressed") << bytesOf(id3v2TagOf(3, id3v2Frame(3, "TIT2", std::string(8, 'z'), 0x0080))) +
                                           kMp3Audio
                                    << false << "compressés";
        QTest::newRow("encrypted") << bytesOf(id3v2TagOf(3, id3v2Frame(3, "APIC", "\x01xx", 0x0040))) + kMp3Audio
                                   << false << "chiffrés";
        QTest::newRow("unparsed") << bytesOf(id3v2TagOf(3, frame("TIT2", "x") + "Tit2" + std::string(20, 'z'))) +
                                         kMp3Audio
                                  << false << "pas des cadres lisibles";
    }
    void theBoxIsEnabledOnlyForATagThatCanBeWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, enabled);
        QFETCH(QString, hintPart);
        if (!bytes.isEmpty()) {
            w.openThroughTheDialog(w.path(QStringLiteral("a.mp3")), bytes);
            if (session().hasId3v2()) {
                QVERIFY(!box()->isEnabled());
                QCOMPARE(box()->toolTip(), QStringLiteral("Lecture du tag ID3v2 en cours…"));
            }
            w.waitForId3v2();
        }
        QCOMPARE(box()->isEnabled(), enabled);
        QVERIFY2(box()->toolTip().contains(hintPart), qPrintable(box()->toolTip()));
        QCOMPARE(box()->accessibleDescription(), box()->toolTip());
        QVERIFY(!box()->isChecked());
    }

    // Checked or not, the write goes into the ID3v1 tag; into the ID3v2
    // tag only the field the user typed, in the characters shown.
    void theTypedFieldsGoIntoTheTagWhenChecked_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked") << true;
        QTest::newRow("not checked") << false;
    }
    void theTypedFieldsGoIntoTheTagWhenChecked()
    {
        QFETCH(bool, checked);
        const QString file = w.path(QStringLiteral("a.mp3"));
        w.openThroughTheDialog(file, bytesOf(kWritable) + kMp3Audio + tag("Titre"));
        w.waitForId3v2();
        if (checked)
            box()->click();
        QCOMPARE(w.window->session().writesId3v2(), checked);
        userTypes(w.view().titleEdit(), QStringLiteral("Łódź"));
        w.view().writeButton()->click();
        QVERIFY(w.desktop->errors.isEmpty());
        QVERIFY(id3v2Text(file, Id3v2Text::Title) == (checked ? "Łódź" : "Titre ID3v2"));
        QVERIFY(id3v2Text(file, Id3v2Text::Artist) == "Artiste ID3v2");
        // The page has no "Ł": the ID3v1 tag gets its nearest letter.
        QCOMPARE(readBytes(file).right(128).mid(3, 4), QByteArray("L\xF3" "dz"));
        // Kept for the next window.
        QCOMPARE(UserSettings(ListFolders{toNativePath(w.dir->path()), {}}).writesId3v2(), checked);
    }

    // A tag that TagLib reads otherwise than our walk is found out only as
    // the write reads it whole: the user is told that the ID3v2 tag was
    // left alone, and the box says why from then on.
    void aTagRefusedAtTheWriteIsSaid()
    {
        const QString file = w.path(QStringLiteral("a.mp3"));
        const QByteArray tagBytes = bytesOf(id3v2TagOf(3, id3v2Frame(3, "TSIZ", "") + frame("TIT2", "Titre") +
                                                          std::string(50, '\0')));
        w.openThroughTheDialog(file, tagBytes + kMp3Audio + tag("Titre"));
        w.waitForId3v2();
        QVERIFY(box()->isEnabled());
        box()->click();
        userTypes(w.view().titleEdit(), QStringLiteral("Nouveau"));
        w.view().writeButton()->click();
        QCOMPARE(w.desktop->errors.size(), 1);
        QVERIFY2(w.desktop->errors[0].startsWith(QStringLiteral("Le tag ID3v1 a été écrit, mais pas le tag ID3v2")),
                 qPrintable(w.desktop->errors[0]));
        QVERIFY(w.desktop->errors[0].contains(QStringLiteral("TagLib")));
        w.desktop->errors.clear();
        QCOMPARE(readBytes(file).left(tagBytes.size()), tagBytes);
        QCOMPARE(readBytes(file).right(128).mid(3, 7), QByteArray("Nouveau"));
        QVERIFY(!box()->isEnabled());
        QVERIFY(box()->toolTip().contains(QStringLiteral("TagLib")));
    }

    // The field shows the frame's long title cut; a typo mended there is
    // written into the frame only after the question.
    void aLongerFrameIsAskedAbout_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aLongerFrameIsAskedAbout()
    {
        QFETCH(bool, answer);
        const std::string longTitle = "Un titre de plus de trente caracteres, coupe dans l'ID3v1";
        const QString file = w.path(QStringLiteral("a.mp3"));
        w.openThroughTheDialog(file, bytesOf(id3v2TagOf(3, frame("TIT2", longTitle) + std::string(100, '\0'))) +
                                         kMp3Audio + tag("Un titre de plus de trente car"));
        w.waitForId3v2();
        box()->click();
        userTypes(w.view().titleEdit(), QStringLiteral("Un titre de plus de trente cär"));
        w.desktop->longId3v2TextAnswers = {answer};
        w.view().writeButton()->click();
        QCOMPARE(w.desktop->longId3v2Texts.size(), std::size_t(1));
        QVERIFY(w.desktop->longId3v2Texts[0].frameText == longTitle);
        QVERIFY(id3v2Text(file, Id3v2Text::Title) ==
                (answer ? std::string("Un titre de plus de trente c\xC3\xA4r") : longTitle));
    }
};

QTEST_MAIN(Id3v2WriteBoxTest)
#include "id3v2_write_box_test.moc"
