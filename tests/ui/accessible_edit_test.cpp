// SPDX-License-Identifier: GPL-3.0-or-later
// The fields as a screen reader, voice input or a test robot changes them:
// through Qt's accessibility interface, which sets the text whole. What they
// set is the user's, taken as a paste of it, and it reaches the file.
#include "window_test_case.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>

namespace {

enum class Operation { SetValue, Insert, Delete, Replace };

// Where a field lies in the 128-byte tag.
struct Place {
    int offset;
    int width;
};

Place placeOf(const QByteArray& field)
{
    static const QHash<QByteArray, Place> places = {
        {"titleEdit", {3, 30}}, {"artistEdit", {33, 30}}, {"albumEdit", {63, 30}}, {"yearEdit", {93, 4}},
        {"commentEdit", {97, 30}}, {"genreEdit", {127, 1}}, {"trackEdit", {126, 1}},
    };
    return places.value(field);
}

void apply(QAccessibleInterface* field, Operation operation, int start, int end, const QString& text)
{
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    QVERIFY(editable);
    switch (operation) {
    case Operation::SetValue:
        field->setText(QAccessible::Value, text);
        break;
    case Operation::Insert:
        editable->insertText(start, text);
        break;
    case Operation::Delete:
        editable->deleteText(start, end);
        break;
    case Operation::Replace:
        editable->replaceText(start, end, text);
        break;
    }
}

} // namespace

class AccessibleEditTest : public WindowTestCase {
    Q_OBJECT

    QAccessibleInterface* accessible(QWidget* field)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        if (!face)
            qFatal("no accessible interface for %s", qPrintable(field->objectName()));
        return face;
    }
    QByteArray written() const { return readBytes(song).right(128); }

    void prepare() override { w.openThroughTheDialog(song, kMp3Audio + tag("Titre")); }

private slots:

    // The file holds "Titre", "Artiste", "Album", 1999, "Comment", genre 17
    // and no track.
    void aChangeThroughTheAccessibilityInterfaceIsWritten_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QByteArray>("bytes"); // in the field's place in the tag
        QTest::addColumn<QString>("error");
        using enum Operation;
        const QString decomposed = QStringLiteral("Cafe\u0301 de\u0301ja\u0300");
        QTest::newRow("title set") << QByteArray("titleEdit") << SetValue << 0 << 0 << "Nouveau nom"
                                   << "Nouveau nom" << 11 << QByteArray("Nouveau nom") << "";
        QTest::newRow("title set too long") << QByteArray("titleEdit") << SetValue << 0 << 0 << QString(40, u'L')
                                            << QString(30, u'L') << 30 << QByteArray(30, 'L') << "";
        QTest::newRow("title set on two lines") << QByteArray("titleEdit") << SetValue << 0 << 0
                                                << "Ligne un\nLigne deux" << "Ligne un" << 8 << QByteArray("Ligne un")
                                                << "";
        QTest::newRow("title set decomposed") << QByteArray("titleEdit") << SetValue << 0 << 0 << decomposed
                                              << QStringLiteral("Café déjà") << 9 << QByteArray("Caf\xE9 d\xE9j\xE0")
                                              << "";
        QTest::newRow("title inserted at the end") << QByteArray("titleEdit") << Insert << 5 << 0 << " final"
                                                   << "Titre final" << 11 << QByteArray("Titre final") << "";
        QTest::newRow("title inserted past its room") << QByteArray("titleEdit") << Insert << 0 << 0 << QString(30, u'x')
                                                      << QString(25, u'x') + "Titre" << 25
                                                      << QByteArray(25, 'x') + "Titre" << "";
        QTest::newRow("title deleted") << QByteArray("titleEdit") << Delete << 0 << 2 << "" << "tre" << 0
                                       << QByteArray("tre") << "";
        QTest::newRow("title replaced") << QByteArray("titleEdit") << Replace << 1 << 4 << "OTO" << "TOTOe" << 4
                                        << QByteArray("TOTOe") << "";
        QTest::newRow("artist in letters the page lacks") << QByteArray("artistEdit") << Replace << 0 << 7 << "Łódź ∞"
                                                          << "Łódź ∞" << 6 << QByteArray("L\xF3" "dz 8") << "";
        QTest::newRow("artist inserted on two lines") << QByteArray("artistEdit") << Insert << 3 << 0 << "x\ny"
                                                      << "Artxiste" << 4 << QByteArray("Artxiste") << "";
        QTest::newRow("album emptied") << QByteArray("albumEdit") << Delete << 0 << 5 << "" << "" << 0 << QByteArray()
                                       << "";
        QTest::newRow("album set empty") << QByteArray("albumEdit") << SetValue << 0 << 0 << "" << "" << 0
                                         << QByteArray() << "";
        QTest::newRow("year set") << QByteArray("yearEdit") << SetValue << 0 << 0 << "2024" << "2024" << 4
                                  << QByteArray("2024") << "";
        QTest::newRow("year set with a letter") << QByteArray("yearEdit") << SetValue << 0 << 0 << "19a5" << "19a5" << 4
                                                << QByteArray("19a5") << "";
        QTest::newRow("year set too long") << QByteArray("yearEdit") << SetValue << 0 << 0 << "2024-12" << "2024" << 4
                                           << QByteArray("2024") << "";
        QTest::newRow("year deleted") << QByteArray("yearEdit") << Delete << 2 << 4 << "" << "19" << 2
                                      << QByteArray("19") << "";
        QTest::newRow("comment replaced too long") << QByteArray("commentEdit") << Replace << 0 << 7
                                                   << QString(40, u'c') << QString(30, u'c') << 30
                                                   << QByteArray(30, 'c') << "";
        QTest::newRow("comment given a decomposed letter")
            << QByteArray("commentEdit") << Insert << 7 << 0 << QStringLiteral("e\u0301") << QStringLiteral("Commenté")
            << 8 << QByteArray("Comment\xE9") << "";
        QTest::newRow("genre set") << QByteArray("genreEdit") << SetValue << 0 << 0 << "13" << "13" << 2
                                   << QByteArray(1, 13) << "";
        QTest::newRow("genre given a digit") << QByteArray("genreEdit") << Insert << 1 << 0 << "2" << "127" << 2
                                             << QByteArray(1, char(127)) << "";
        QTest::newRow("genre set to no number") << QByteArray("genreEdit") << SetValue << 0 << 0 << "1a" << "17" << 2
                                                << QByteArray() << "'1a' n'est pas une valeur entière correcte.";
        QTest::newRow("track set") << QByteArray("trackEdit") << SetValue << 0 << 0 << "12" << "12" << 2
                                   << QByteArray(1, 12) << "";
        QTest::newRow("track set out of range") << QByteArray("trackEdit") << SetValue << 0 << 0 << "300" << "" << 0
                                                << QByteArray() << "'300' n'est pas un numéro de piste";
    }
    void aChangeThroughTheAccessibilityInterfaceIsWritten()
    {
        QFETCH(QByteArray, field);
        QFETCH(Operation, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        auto* edit = w.view().find<TagEdit>(field.constData());
        const QByteArray before = written();

        apply(accessible(edit), operation, start, end, text);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(accessible(edit)->text(QAccessible::Value), shown);
        if (error.isEmpty()) {
            QVERIFY2(w.desktop->errors.isEmpty(), qPrintable(w.desktop->errors.join(", ")));
            QCOMPARE(edit->cursorPosition(), cursor);
            QVERIFY(w.modified());
        } else {
            QCOMPARE(w.desktop->errors.size(), 1);
            QVERIFY2(w.desktop->errors.front().startsWith(error), qPrintable(w.desktop->errors.front()));
            QVERIFY(!w.modified());
        }

        w.view().writeButton()->click();
        QVERIFY(!w.modified());
        QByteArray expected = before;
        if (error.isEmpty()) {
            const Place place = placeOf(field);
            expected.replace(place.offset, place.width,
                             place.width == 1 ? bytes : bytes.leftJustified(place.width, ' ', true));
            if (field == "trackEdit")
                expected[125] = '\0';
        }
        QCOMPARE(written(), expected);
    }

    // The change is one edit of the field's own undo, which the file hears too.
    void undoTakesTheChangeBack()
    {
        TagEdit* title = w.view().titleEdit();
        accessible(title)->setText(QAccessible::Value, QStringLiteral("Nouveau"));
        QVERIFY(title->isUndoAvailable());
        title->undo();
        QCOMPARE(title->text(), QStringLiteral("Titre"));
        QVERIFY(!title->isUndoAvailable());
        title->redo();
        QCOMPARE(title->text(), QStringLiteral("Nouveau"));
        title->undo();
        w.view().writeButton()->click();
        QCOMPARE(written(), tag("Titre"));
    }

    // What the program sets, as the title from the file name, is no edit
    // of the user's.
    void theProgramsOwnTextsAreNotTheUsers()
    {
        const WindowView f = w.view();
        QSignalSpy edited(f.titleEdit(), &TagEdit::edited);
        f.titleEdit()->setTextFromProgram(QStringLiteral("Du programme"));
        QCOMPARE(edited.count(), 0);
        f.titleFromFileButton()->click();
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("song"));
        QCOMPARE(edited.count(), 0);
        accessible(f.titleEdit())->setText(QAccessible::Value, QStringLiteral("De l'utilisateur"));
        QCOMPARE(edited.count(), 1);
    }

    // The save question knows of the change, at close and at the next open.
    void theSaveQuestionComes()
    {
        const WindowView f = w.view();
        accessible(f.artistEdit())->setText(QAccessible::Value, QStringLiteral("Voix"));
        w.desktop->saveAnswers = {true};
        w.openThroughTheDialog(w.path(QStringLiteral("other.mp3")), kMp3Audio + tag("Autre"));
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(written(), tag("Titre", "Voix"));
        QCOMPARE(f.titleEdit()->text(), QStringLiteral("Autre"));

        accessible(f.albumEdit())->editableTextInterface()->insertText(0, QStringLiteral("Mon "));
        w.desktop->saveAnswers = {false};
        QVERIFY(w.window->close());
        QCOMPARE(w.desktop->saveQuestions, 2);
        QCOMPARE(readBytes(w.path(QStringLiteral("other.mp3"))), kMp3Audio + tag("Autre"));
    }
};

QTEST_MAIN(AccessibleEditTest)
#include "accessible_edit_test.moc"
