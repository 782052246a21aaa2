// SPDX-License-Identifier: GPL-3.0-or-later
// Editing in the folder window: a cell under each rule of the main window's
// fields and the marks of what it lost, the row of fields applied to the
// selection, the numbering in the order shown, the changes taken back by
// "Rétablir" and Échap, and all of it by the keyboard alone; the model
// under Qt's tester meanwhile.
#include "folder_table_model.h"
#include "folder_window_test_case.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

using Column = FolderTableModel::Column;

// A file of audio and its ID3v1 tag; a track of 0 is none.
QByteArray mp3With(const std::string& title, const std::string& comment = "Comment", unsigned char track = 0)
{
    std::string tag = tagBytes(title);
    tag.replace(97, 30, (comment + std::string(30, '\0')).substr(0, 30));
    if (track != 0)
        tag = withTrack(tag, track);
    return kMp3Audio + QByteArray::fromStdString(tag);
}

// Each character as a key of its own, as a keyboard types it, those that
// QTest names no key for too.
void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

bool hasMark(const QModelIndex& index) { return !index.data(Qt::DecorationRole).value<QIcon>().isNull(); }

} // namespace

class FolderEditingTest : public FolderWindowTestCase {
    Q_OBJECT

    QAbstractItemModel& model() const { return *table()->model(); }
    FolderTableModel& rows() const { return shown()->model(); }
    QLineEdit* barField(const char* name) const { return shown()->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QPushButton* button(const char* name) const { return shown()->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QString statusLine() const { return shown()->findChild<QLabel*>(QStringLiteral("folderStatus"))->text(); }

    // These files, named 1.mp3 to N.mp3, in the folder window, opened by
    // "Dossier…" or by Ctrl+D.
    void openFolderWith(const QList<QByteArray>& songs, bool byKey = false)
    {
        for (qsizetype i = 0; i < songs.size(); ++i)
            writeBytes(file(QStringLiteral("%1.mp3").arg(i + 1)), songs[i]);
        w.window->openFile(toNativePath(file(QStringLiteral("1.mp3"))));
        if (byKey)
            QTest::keyClick(w.view().titleEdit(), Qt::Key_D, Qt::ControlModifier);
        else
            w.view().folderButton()->click();
        waitForFolder();
        QVERIFY(QTest::qWaitForWindowActive(shown()));
    }
    void select(const QList<int>& shownRows) const
    {
        table()->clearSelection();
        for (const int row : shownRows)
            table()->selectionModel()->select(model().index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // F2 on the cell, then these keys in its editor, then Enter.
    void typeInCell(int row, int column, const QString& keys) const
    {
        table()->setCurrentIndex(model().index(row, column));
        QTest::keyClick(table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(editor->parentWidget() == table()->viewport());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        typeKeys(editor, keys);
        const QPointer<QLineEdit> open = editor;
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits and closes its editor from the event loop.
        QTRY_VERIFY(open.isNull());
    }

private slots:
    // What a cell keeps of what is typed into it, where it shows a mark,
    // what that mark says, and what the status line says of a refusal.
    void aCellTakesWhatItsFieldTakes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        // The column whose cell is to show a mark, and what it says; none: -1.
        QTest::addColumn<int>("markedColumn");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("status");
        const QString thirty(30, u'c');
        QTest::newRow("a title past 30 bytes is cut, and says so")
            << mp3With("Titre") << int(Column::TitleColumn) << QString(31, u'a') << QString(30, u'a')
            << int(Column::TitleColumn) << "Texte raccourci à 30 octets" << "";
        QTest::newRow("an accent typed apart counts once composed")
            << mp3With("Titre") << int(Column::TitleColumn) << QString(29, u'a') + QStringLiteral("e\u0301")
            << QString(29, u'a') + QStringLiteral("é")
            << -1 << "" << "";
        QTest::newRow("a character the page lacks is replaced, and says so")
            << mp3With("Titre") << int(Column::ArtistColumn) << "Łódź" << "Lódz" << int(Column::ArtistColumn)
            << "Caractères remplacés : Ł → L, ź → z" << "";
        QTest::newRow("a year takes digits only") << mp3With("Titre") << int(Column::YearColumn) << "2a0x24" << "2024"
                                                  << -1 << "" << "";
        QTest::newRow("a genre by its number") << mp3With("Titre") << int(Column::GenreColumn) << "80" << "80 - Folk"
                                               << -1 << "" << "";
        QTest::newRow("a track past 255 is refused, the cell kept")
            << mp3With("Titre", "Comment", 7) << int(Column::TrackColumn) << "300" << "7" << -1 << ""
            << "Piste : refusé pour 1.mp3 (255 au plus)";
        QTest::newRow("a comment beside a track holds 28 bytes")
            << mp3With("Titre", "Comment", 7) << int(Column::CommentColumn) << thirty << QString(28, u'c')
            << int(Column::CommentColumn) << "Texte raccourci à 28 octets" << "";
        QTest::newRow("a comment without a track holds 30 bytes")
            << mp3With("Titre") << int(Column::CommentColumn) << thirty << thirty << -1 << "" << "";
        QTest::newRow("a track set beside a long comment cuts it, and says what went")
            << mp3With("Titre", "abcdefghijklmnopqrstuvwxyz1234") << int(Column::TrackColumn) << "5" << "5"
            << int(Column::CommentColumn) << "Commentaire raccourci à 28 octets à côté de la piste : « 34 » ôté" << "";
    }
    void aCellTakesWhatItsFieldTakes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        QFETCH(int, markedColumn);
        QFETCH(QString, said);
        QFETCH(QString, status);
        openFolderWith({bytes});
        QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString before = model().index(0, column).data().toString();
        typeInCell(0, column, keys);
        QCOMPARE(model().index(0, column).data().toString(), kept);
        const bool changed = kept != before;
        QCOMPARE(model().index(0, column).data(Qt::FontRole).value<QFont>().bold(), changed);
        QCOMPARE(hasMark(model().index(0, Column::FileColumn)), changed);
        QCOMPARE(model().index(0, Column::FileColumn).data(Qt::AccessibleTextRole).toString().contains(u"modifié"),
                 changed);
        for (int c = Column::TitleColumn; c < Column::ColumnCount; ++c) {
            const QModelIndex cell = model().index(0, c);
            QCOMPARE(hasMark(cell), c == markedColumn);
            if (c != markedColumn)
                continue;
            QVERIFY2(cell.data(Qt::ToolTipRole).toString().contains(said), qPrintable(cell.data(Qt::ToolTipRole).toString()));
            QVERIFY(cell.data(Qt::AccessibleDescriptionRole).toString().contains(said));
            QVERIFY(cell.data(Qt::AccessibleTextRole).toString().endsWith(u"remarque)"));
        }
        if (!status.isEmpty())
            QCOMPARE(statusLine(), status);
        // Nothing is written before "Écrire".
        QCOMPARE(readBytes(file(QStringLiteral("1.mp3"))), bytes);
    }

    // The fields filled set their columns over the selected rows alone, as
    // typed for the ID3v2 tag; a row that refuses one keeps its cell.
    void applyToTheSelection_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("artists");
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QString>("status");
        const QString thirty(30, u'z');
        QTest::newRow("an artist over two rows of three")
            << QList<int>{0, 2} << "Nouvel artiste" << "" << QStringList{"Nouvel artiste", "Artist", "Nouvel artiste"}
            << QStringList{"Comment", "Comment", "Comment"} << "Appliqué à 2 fichiers, pas encore écrits";
        QTest::newRow("a comment of 30 bytes, refused beside a track")
            << QList<int>{0, 1, 2} << "" << thirty << QStringList{"Artist", "Artist", "Artist"}
            << QStringList{thirty, "Comment", thirty}
            << "Commentaire : refusé pour 2.mp3 (trop long : 28 octets au plus à côté d'une piste, 30 sinon)";
        QTest::newRow("nothing selected, nothing applied")
            << QList<int>{} << "Nouvel artiste" << "" << QStringList{"Artist", "Artist", "Artist"}
            << QStringList{"Comment", "Comment", "Comment"} << "Aucun fichier sélectionné : rien n'est appliqué";
        QTest::newRow("no field filled, nothing applied")
            << QList<int>{1} << "" << "" << QStringList{"Artist", "Artist", "Artist"}
            << QStringList{"Comment", "Comment", "Comment"} << "Aucun champ rempli : rien n'est appliqué";
    }
    void applyToTheSelection()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, artist);
        QFETCH(QString, comment);
        QFETCH(QStringList, artists);
        QFETCH(QStringList, comments);
        QFETCH(QString, status);
        openFolderWith({mp3With("A"), mp3With("B", "Comment", 4), mp3With("C")});
        QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        select(selected);
        QTest::keyClicks(barField("applyArtistEdit"), artist);
        QTest::keyClicks(barField("applyCommentEdit"), comment);
        button("applyButton")->click();
        QCOMPARE(columnShown(model(), Column::ArtistColumn), artists);
        QCOMPARE(columnShown(model(), Column::CommentColumn), comments);
        QCOMPARE(statusLine(), status);
        for (int row = 0; row < 3; ++row) {
            const PendingCell* cell = rows().edits().pending(std::size_t(row), CellField::Artist);
            QCOMPARE(cell != nullptr, artists[row] != u"Artist");
            if (cell)
                QVERIFY(cell->typed && cell->utf8 == artist.toStdString());
        }
    }

    // "Numéroter" takes the order the table shows, sorted or not, over the
    // selected rows, or all of them when none is.
    void numberingFollowsTheShownOrder_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QList<int>>("selected");
        // Tracks by file, 1.mp3 to 3.mp3.
        QTest::addColumn<QStringList>("tracks");
        QTest::newRow("the folder's order, all rows") << int(Column::FileColumn) << QList<int>{}
                                                      << QStringList{"1", "2", "3"};
        QTest::newRow("sorted by title, all rows") << int(Column::TitleColumn) << QList<int>{}
                                                   << QStringList{"3", "1", "2"};
        QTest::newRow("sorted by title, the last two shown")
            << int(Column::TitleColumn) << QList<int>{1, 2} << QStringList{"2", "", "1"};
    }
    void numberingFollowsTheShownOrder()
    {
        QFETCH(int, sortColumn);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, tracks);
        openFolderWith({mp3With("Charlie"), mp3With("Alpha"), mp3With("Bravo")});
        QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (sortColumn != Column::FileColumn)
            table()->sortByColumn(sortColumn, Qt::AscendingOrder);
        select(selected);
        button("numberButton")->click();
        QStringList byFile;
        for (std::size_t row = 0; row < 3; ++row)
            byFile << QString::fromStdString(rows().edits().shown(row, CellField::Track));
        QCOMPARE(byFile, tracks);
    }

    // "Rétablir" and Échap take back the selection's changes, and only its;
    // Échap in a cell being edited drops that edit alone.
    void revertTakesTheSelectionBack_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Rétablir") << false;
        QTest::newRow("Échap") << true;
    }
    void revertTakesTheSelectionBack()
    {
        QFETCH(bool, byKey);
        openFolderWith({mp3With("A"), mp3With("B")});
        typeInCell(0, Column::TitleColumn, QStringLiteral("Un"));
        typeInCell(1, Column::TitleColumn, QStringLiteral("Deux"));
        // Échap while editing: the edit goes, the changes stay.
        table()->setCurrentIndex(model().index(1, Column::ArtistColumn));
        QTest::keyClick(table(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Autre"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), table());
        QCOMPARE(columnShown(model(), Column::TitleColumn), (QStringList{"Un", "Deux"}));
        QCOMPARE(columnShown(model(), Column::ArtistColumn), (QStringList{"Artist", "Artist"}));
        select({1});
        if (byKey)
            QTest::keyClick(table(), Qt::Key_Escape);
        else
            button("revertButton")->click();
        QCOMPARE(columnShown(model(), Column::TitleColumn), (QStringList{"Un", "B"}));
        QVERIFY(!model().index(1, Column::TitleColumn).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!hasMark(model().index(1, Column::FileColumn)));
        QVERIFY(hasMark(model().index(0, Column::FileColumn)));
        QCOMPARE(rows().edits().changedRows(), std::vector<std::size_t>{0});
    }

    // A change that the model is told of from outside, as after a write,
    // shows anew with its cells' marks gone.
    void rowsReplacedBehindTheTableShowAnew()
    {
        openFolderWith({mp3With("A")});
        typeInCell(0, Column::TitleColumn, QString(31, u'a'));
        QVERIFY(hasMark(model().index(0, Column::TitleColumn)));
        FolderRow row = rows().edits().row(0);
        row.content.texts[TagField::Title] = "\xc9"
                                             "crit";
        rows().edits().replaceRow(0, row);
        rows().refreshRows({0});
        QCOMPARE(model().index(0, Column::TitleColumn).data().toString(), QStringLiteral("Écrit"));
        QVERIFY(!hasMark(model().index(0, Column::TitleColumn)));
        QVERIFY(!hasMark(model().index(0, Column::FileColumn)));
    }

    // Ctrl+D, a cell typed into, Ctrl+A, the bar reached by Tab and applied
    // by Enter, the numbering by Tab and Space, Échap: no mouse.
    void theKeyboardAlone()
    {
        openFolderWith({mp3With("Un"), mp3With("Deux"), mp3With("Trois")}, true);
        QCOMPARE(QApplication::focusWidget(), table());
        // A key typed on a cell starts its edit.
        QTest::keyClick(table(), Qt::Key_Down);
        QTest::keyClick(table(), Qt::Key_Right);
        QTest::keyClicks(table(), QStringLiteral("N"));
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QVERIFY(editor->parentWidget() == table()->viewport());
        QTest::keyClicks(editor, QStringLiteral("ouveau"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(editor.isNull());
        QCOMPARE(columnShown(model(), Column::TitleColumn), (QStringList{"Un", "Nouveau", "Trois"}));
        QTest::keyClick(table(), Qt::Key_A, Qt::ControlModifier);
        // The bar above the table comes after the buttons below it in the
        // Tab order's turn ("Arrêter" and "Annuler" wait, disabled).
        QTest::keyClick(table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("folderWriteButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), barField("applyTitleEdit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), barField("applyArtistEdit"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tous"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(columnShown(model(), Column::ArtistColumn), (QStringList{"Tous", "Tous", "Tous"}));
        // On along the bar's fields, past "Appliquer à la sélection".
        for (int field = 0; field < 7; ++field)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("numberButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(columnShown(model(), Column::TrackColumn), (QStringList{"1", "2", "3"}));
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Escape);
        QCOMPARE(columnShown(model(), Column::ArtistColumn), (QStringList{"Artist", "Artist", "Artist"}));
        QVERIFY(rows().edits().changedRows().empty());
    }

    // The bar's fields and buttons say what they are to a screen reader.
    void theBarIsNamed()
    {
        openFolderWith({mp3With("A")});
        for (const char* name : {"applyTitleEdit", "applyArtistEdit", "applyAlbumEdit", "applyYearEdit",
                                 "applyTrackEdit", "applyCommentEdit", "applyGenreEdit"})
            QVERIFY2(!barField(name)->accessibleName().isEmpty(), name);
        QCOMPARE(button("applyButton")->text().remove(u'&'), QStringLiteral("Appliquer à la sélection"));
        QCOMPARE(button("numberButton")->text().remove(u'&'), QStringLiteral("Numéroter"));
        QCOMPARE(button("revertButton")->text().remove(u'&'), QStringLiteral("Rétablir"));
    }
};

QTEST_MAIN(FolderEditingTest)
#include "folder_editing_test.moc"
