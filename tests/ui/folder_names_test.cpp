// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window's tags from the files' names and names from the tags:
// the preview of what a pattern makes of each name, with the folder table's
// marks, the pattern's problems said under its field, "Appliquer" filling
// the cells without writing a byte; the new names' preview with its marks
// and refusals, the renames confirmed and taken back by "Annuler", the main
// window's file following; and the patterns remembered in tagueur.ini.
#include "folder_table_model.h"
#include "folder_window_test_case.h"
#include "name_pattern_box.h"
#include "path_parts.h"
#include "names_from_tags_dialog.h"
#include "tags_from_names_dialog.h"
#include "user_settings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Column = FolderTableModel::Column;

QByteArray emptyTagged() { return kMp3Audio + QByteArray::fromStdString(tagBytes("")); }

QByteArray titled(const std::string& title) { return kMp3Audio + QByteArray::fromStdString(tagBytes(title)); }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class FolderNamesTest : public FolderWindowTestCase {
    Q_OBJECT

    QAbstractItemModel& model() const { return *table()->model(); }
    QPushButton* barButton(const char* name) const { return shown()->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QString statusLine() const { return shown()->findChild<QLabel*>(QStringLiteral("folderStatus"))->text(); }
    // The dialog open, of either kind.
    NamePatternDialog* dialog() const { return shown()->findChild<NamePatternDialog*>(); }
    QString kind() const { return qobject_cast<NamesFromTagsDialog*>(dialog()) ? "names" : "tags"; }
    NamePatternBox* patternBox() const { return dialog()->findChild<NamePatternBox*>(kind() + "PatternBox"); }
    QAbstractItemModel& preview() const { return *dialog()->findChild<QTableView*>(kind() + "Preview")->model(); }
    QPushButton* applyButton() const { return dialog()->findChild<QPushButton*>(kind() + "ActionButton"); }

    // These files in the folder window, opened from the first of them.
    void openFolderWith(const QStringList& names, const QByteArray& bytes = emptyTagged())
    {
        for (const QString& name : names)
            writeBytes(file(name), bytes);
        w.window->openFile(toNativePath(file(names.first())));
        w.view().folderButton()->click();
        waitForFolder();
        QVERIFY(QTest::qWaitForWindowActive(shown()));
    }
    // "Tags d'après le nom…" (Alt+D) or "Nom d'après les tags…" (Alt+S) by
    // its key, and the pattern typed over the field's text.
    void openDialogWith(const QString& pattern, Qt::Key key = Qt::Key_D)
    {
        // Offscreen, no window takes the activation back from a dialog closed.
        shown()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown()));
        table()->setFocus();
        QTest::keyClick(shown(), key, Qt::AltModifier);
        QTRY_VERIFY(dialog() && dialog()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        QLineEdit* field = patternBox()->lineEdit();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(patternBox()));
        field->selectAll();
        QTest::keyClicks(field, pattern);
        QCOMPARE(patternBox()->pattern(), pattern);
    }
    QStringList previewRow(int row) const
    {
        QStringList texts;
        for (int column = 1; column < preview().columnCount(); ++column)
            texts << preview().index(row, column).data().toString();
        return texts;
    }

private slots:
    // Each field's value, what the file's name is said to be, and the cell
    // that shows a mark with its words.
    void thePreviewShowsWhatEachNameGives_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("nameSaid");
        // The column of the preview whose cell is marked, -1 for none, and
        // words of its hint.
        QTest::addColumn<int>("markedColumn");
        QTest::addColumn<QString>("markSaid");
        QTest::newRow("each code in its column, in the table's order")
            << "03 - Artiste - Titre.mp3" << "%n - %a - %t" << QStringList{"Fichier", "Titre", "Artiste", "Piste"}
            << QStringList{"Titre", "Artiste", "03"} << "03 - Artiste - Titre.mp3" << -1 << "";
        QTest::newRow("a separator's character inside a value stays there")
            << "T-Pain - Titre.mp3" << "%a - %t" << QStringList{"Fichier", "Titre", "Artiste"}
            << QStringList{"Titre", "T-Pain"} << "T-Pain - Titre.mp3" << -1 << "";
        QTest::newRow("a name that splits two ways is marked, and the rule said")
            << "A - B - C.mp3" << "%a - %t" << QStringList{"Fichier", "Titre", "Artiste"}
            << QStringList{"B - C", "A"} << "A - B - C.mp3 (découpage ambigu)" << 0 << "le plus court";
        QTest::newRow("a name that does not match is marked and left alone")
            << "Sans tiret.mp3" << "%a - %t" << QStringList{"Fichier", "Titre", "Artiste"}
            << QStringList{"ne correspond pas", ""} << "Sans tiret.mp3 (ne correspond pas)" << 0
            << "ne correspond pas au modèle";
        QTest::newRow("a value past 30 bytes is cut, and says so")
            << QString(31, u'a') + ".mp3" << "%t" << QStringList{"Fichier", "Titre"} << QStringList{QString(30, u'a')}
            << QString(31, u'a') + ".mp3" << 1 << "Texte raccourci à 30 octets";
        QTest::newRow("a character the page lacks is replaced, and says so")
            << "Łódź - Titre.mp3" << "%a - %t" << QStringList{"Fichier", "Titre", "Artiste"}
            << QStringList{"Titre", "Lódz"} << "Łódź - Titre.mp3" << 2 << "Caractères remplacés : Ł → L, ź → z";
        QTest::newRow("a year with a letter is refused")
            << "2a01 - Titre.mp3" << "%y - %t" << QStringList{"Fichier", "Titre", "Année"}
            << QStringList{"Titre", "2a01"} << "2a01 - Titre.mp3" << 2 << "des chiffres seulement";
        QTest::newRow("a track past 255 is refused")
            << "300 - Titre.mp3" << "%n - %t" << QStringList{"Fichier", "Titre", "Piste"}
            << QStringList{"Titre", "300"} << "300 - Titre.mp3" << 2 << "255 au plus";
        QTest::newRow("an empty value empties its cell")
            << " - Titre.mp3" << "%a - %t" << QStringList{"Fichier", "Titre", "Artiste"} << QStringList{"Titre", ""}
            << " - Titre.mp3" << -1 << "";
    }
    void thePreviewShowsWhatEachNameGives()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, values);
        QFETCH(QString, nameSaid);
        QFETCH(int, markedColumn);
        QFETCH(QString, markSaid);
        openFolderWith({name});
        openDialogWith(pattern);
        QStringList shownHeaders;
        for (int column = 0; column < preview().columnCount(); ++column)
            shownHeaders << preview().headerData(column, Qt::Horizontal).toString();
        QCOMPARE(shownHeaders, headers);
        QCOMPARE(preview().rowCount(), 1);
        QCOMPARE(previewRow(0), values);
        QCOMPARE(preview().index(0, 0).data(Qt::AccessibleTextRole).toString(), nameSaid);
        for (int column = 0; column < preview().columnCount(); ++column) {
            const QModelIndex cell = preview().index(0, column);
            const bool marked = !cell.data(Qt::DecorationRole).value<QIcon>().isNull();
            QCOMPARE(marked, column == markedColumn);
            if (marked)
                QVERIFY2(cell.data(Qt::ToolTipRole).toString().contains(markSaid),
                         qPrintable(cell.data(Qt::ToolTipRole).toString()));
        }
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog());
    }

    // What keeps a pattern from reading names, under its field, in French;
    // nothing to apply meanwhile.
    void aPatternsProblemIsSaid_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("said");
        QTest::newRow("no code") << "Titre" << "aucun code";
        QTest::newRow("an unknown code") << "%a - %x" << "« %x » n'est pas un code";
        QTest::newRow("a percent sign at the end") << "%a - %" << "Le signe % final";
        QTest::newRow("codes side by side") << "%a%t" << "Le code %t suit un autre code";
        QTest::newRow("a code twice") << "%a - %a" << "Le code %a apparaît deux fois";
    }
    void aPatternsProblemIsSaid()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, said);
        openFolderWith({"03 - Artiste - Titre.mp3"});
        openDialogWith(pattern);
        auto* problem = dialog()->findChild<QLabel*>(QStringLiteral("tagsPatternProblem"));
        QVERIFY2(problem->text().contains(said), qPrintable(problem->text()));
        QVERIFY(problem->isVisible());
        QVERIFY(!applyButton()->isEnabled());
        // Typed right again, it goes.
        patternBox()->lineEdit()->selectAll();
        QTest::keyClicks(patternBox()->lineEdit(), "%n - %a - %t");
        QVERIFY(problem->isHidden());
        QVERIFY(applyButton()->isEnabled());
        QCOMPARE(previewRow(0), (QStringList{"Titre", "Artiste", "03"}));
    }

    // The selected rows only, or every row when none is; the cells filled
    // as typed ones, a name that does not match left alone, and not a byte
    // written before "Écrire".
    void applyingFillsTheCellsAndWritesNothing_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("tracks");
        QTest::newRow("none selected: all of them")
            << QList<int>{} << QStringList{"Un", "Deux", ""} << QStringList{"1", "2", ""};
        QTest::newRow("the selection only") << QList<int>{1} << QStringList{"", "Deux", ""} << QStringList{"", "2", ""};
    }
    void applyingFillsTheCellsAndWritesNothing()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, tracks);
        const QStringList names{"01 - Artiste - Un.mp3", "02 - Artiste - Deux.mp3", "Autre.mp3"};
        openFolderWith(names);
        for (const int row : selected)
            table()->selectionModel()->select(model().index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        openDialogWith("%n - %a - %t");
        QCOMPARE(preview().rowCount(), selected.isEmpty() ? 3 : int(selected.size()));
        QTest::mouseClick(applyButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog());
        QCOMPARE(columnShown(model(), Column::TitleColumn), titles);
        QCOMPARE(columnShown(model(), Column::TrackColumn), tracks);
        QVERIFY(statusLine().contains(QStringLiteral("pas encore écrits")));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(shown()->model().edits().isChanged(static_cast<std::size_t>(row)), !titles[row].isEmpty());
        // The ID3v2 tag would get the text as the name gave it.
        const PendingCell* title = shown()->model().edits().pending(1, CellField::Title);
        QVERIFY(title);
        QCOMPARE(title->utf8, std::optional<std::string>("Deux"));
        for (const QString& name : names)
            QCOMPARE(fileBytes(file(name)), emptyTagged());
        QVERIFY(barButton("folderWriteButton")->isEnabled());
    }

    // A character the page lacks keeps its mark in the table once applied,
    // and the ID3v2 tag gets it as the name held it.
    void anAppliedCellKeepsItsMark()
    {
        openFolderWith({"Łódź - Titre.mp3"});
        openDialogWith("%a - %t");
        applyButton()->click();
        QTRY_VERIFY(!dialog());
        const QModelIndex artist = model().index(0, Column::ArtistColumn);
        QCOMPARE(artist.data().toString(), QStringLiteral("Lódz"));
        QVERIFY(artist.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Ł → L")));
        QCOMPARE(shown()->model().edits().pending(0, CellField::Artist)->utf8,
                 std::optional<std::string>(QStringLiteral("Łódź").toStdString()));
    }

    // The last ten patterns applied, newest first, once each, offered
    // again and kept in the window's tagueur.ini.
    void thePatternsAreRemembered()
    {
        openFolderWith({"01 - Artiste - Un.mp3"});
        // Eleven patterns that each read the name.
        QStringList applied{"%t", "%n %t", "%n -%t", "0%n - %t"};
        for (int letters = 0; letters < 7; ++letters)
            applied << QStringLiteral("%n - %1%t").arg(QStringLiteral("Artiste").left(letters));
        // One used again goes back to the top.
        applied << applied[5];
        for (const QString& pattern : applied) {
            openDialogWith(pattern);
            if (QTest::currentTestFailed())
                return;
            applyButton()->click();
            QTRY_VERIFY(!dialog());
        }
        QStringList expected = applied.mid(1, 11);
        expected.removeAt(4);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(expected.size(), 10);
        QCOMPARE(expected.first(), applied.last());
        // Offscreen, no window takes the activation back from a dialog closed.
        shown()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown()));
        table()->setFocus();
        QTest::keyClick(shown(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(dialog());
        QStringList offered;
        for (int i = 0; i < patternBox()->count(); ++i)
            offered << patternBox()->itemText(i);
        QCOMPARE(offered, expected);
        QCOMPARE(patternBox()->pattern(), expected.first());
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog());
        // Read anew from the file, as the next run reads it.
        const UserSettings again(ListFolders{toNativePath(w.dir->path()), {}});
        QCOMPARE(again.namePatterns(NamePatterns::TagsFromNames), expected);
        QVERIFY(again.namePatterns(NamePatterns::NamesFromTags).isEmpty());
    }

    // Each new name as the builder makes it, with its mark and its words.
    void theNewNamesShowTheirMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("said");
        QTest::newRow("the track with two digits, the extension kept")
            << kMp3Audio + QByteArray::fromStdString(withTrack(tagBytes("Titre"), 3)) << "%n - %t"
            << "03 - Titre.mp3" << "";
        QTest::newRow("a character no name may hold") << titled("AC/DC: live") << "%t" << "AC_DC_ live.mp3"
                                                     << "2 caractères qu'un nom de fichier ne peut pas contenir";
        QTest::newRow("a reserved name") << titled("con") << "%t" << "con_.mp3" << "Nom réservé par Windows";
        QTest::newRow("an empty name") << titled("") << "%t" << "_.mp3" << "Nom vide";
        QTest::newRow("a name past 255 bytes is cut")
            << titled(std::string(30, 'x')) << "%t%t%t%t%t%t%t%t%t" << QString(251, u'x') + ".mp3"
            << "Nom raccourci à 255";
    }
    void theNewNamesShowTheirMarks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pattern);
        QFETCH(QString, newName);
        QFETCH(QString, said);
        openFolderWith({"old.mp3"}, bytes);
        openDialogWith(pattern, Qt::Key_S);
        QCOMPARE(preview().index(0, 0).data().toString(), QStringLiteral("old.mp3"));
        const QModelIndex built = preview().index(0, 1);
        QCOMPARE(built.data().toString(), newName);
        QCOMPARE(!built.data(Qt::DecorationRole).value<QIcon>().isNull(), !said.isEmpty());
        QVERIFY2(built.data(Qt::ToolTipRole).toString().contains(said), qPrintable(built.data(Qt::ToolTipRole).toString()));
        QVERIFY(applyButton()->isEnabled());
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog());
        QVERIFY(QFile::exists(file("old.mp3")));
    }

    // Two files to one name, or a name held by a file outside the batch:
    // said on the row, "Renommer" off, nothing moved.
    void aRefusedRenameMovesNothing_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("said");
        QTest::newRow("two files to one name") << QList<int>{} << "même nouveau nom";
        QTest::newRow("a name held by a file outside the batch") << QList<int>{0} << "déjà pris";
    }
    void aRefusedRenameMovesNothing()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, said);
        // In the folder's order: the two files, then the one whose name they take.
        const QStringList names{"a.mp3", "b.mp3", "Même.mp3"};
        // "Même" in code page 1252.
        const QByteArray bytes = titled("M\xEAme");
        openFolderWith(names, bytes);
        for (const int row : selected)
            table()->selectionModel()->select(model().index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        openDialogWith("%t", Qt::Key_S);
        bool saidOnARow = false;
        for (int row = 0; row < preview().rowCount(); ++row)
            saidOnARow = saidOnARow || preview().index(row, 1).data(Qt::ToolTipRole).toString().contains(said);
        QVERIFY(saidOnARow);
        QVERIFY(!applyButton()->isEnabled());
        applyButton()->click();
        QVERIFY(dialog());
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog());
        for (const QString& name : names)
            QCOMPARE(fileBytes(file(name)), bytes);
        QCOMPARE(columnShown(model(), Column::FileColumn), names);
    }

    // From the values shown, an unsaved cell's too; asked first, declined
    // once; then the files renamed, the table and the main window's file
    // following, and "Annuler" giving the old names back.
    void aRenameThenAnnuler()
    {
        openFolderWith({"1.mp3", "2.mp3"}, titled("Un"));
        QCOMPARE(w.view().fileNameLabel()->text(), QStringLiteral("1.mp3"));
        QVERIFY(shown()->model().apply({1}, CellField::Title, QStringLiteral("Deux"), false).empty());
        openDialogWith("%t", Qt::Key_S);
        QCOMPARE(preview().index(1, 1).data().toString(), QStringLiteral("Deux.mp3"));
        w.desktop->renameAnswers = {false, true};
        applyButton()->click();
        // Declined: the dialog waits, nothing moved.
        QVERIFY(dialog());
        QVERIFY(QFile::exists(file("1.mp3")));
        applyButton()->click();
        QTRY_VERIFY(!dialog());
        QCOMPARE(w.desktop->renameQuestions, (std::vector<std::size_t>{2, 2}));
        QVERIFY(w.desktop->summaries.isEmpty());
        QCOMPARE(columnShown(model(), Column::FileColumn), (QStringList{"Un.mp3", "Deux.mp3"}));
        QVERIFY(QFile::exists(file("Un.mp3")) && QFile::exists(file("Deux.mp3")));
        QVERIFY(!QFile::exists(file("1.mp3")) && !QFile::exists(file("2.mp3")));
        QCOMPARE(w.view().fileNameLabel()->text(), QStringLiteral("Un.mp3"));
        QVERIFY(samePath(w.window->session().filePath(), toNativePath(file("Un.mp3"))));
        // The unsaved cell waits still for "Écrire".
        QVERIFY(shown()->model().edits().isChanged(1, CellField::Title));
        QCOMPARE(fileBytes(file("Deux.mp3")), titled("Un"));
        auto* undo = shown()->findChild<QPushButton*>(QStringLiteral("folderUndoButton"));
        QVERIFY(undo->isEnabled());
        undo->click();
        QCOMPARE(columnShown(model(), Column::FileColumn), (QStringList{"1.mp3", "2.mp3"}));
        QVERIFY(QFile::exists(file("1.mp3")) && QFile::exists(file("2.mp3")));
        QVERIFY(!QFile::exists(file("Un.mp3")));
        QCOMPARE(w.view().fileNameLabel()->text(), QStringLiteral("1.mp3"));
        QVERIFY(!undo->isEnabled());
        const UserSettings again(ListFolders{toNativePath(w.dir->path()), {}});
        QCOMPARE(again.namePatterns(NamePatterns::NamesFromTags), QStringList{"%t"});
    }

    // A file renamed again behind the window keeps the name it has, and the
    // summary says so; the others get their old names back.
    void annulerRefusesAFileMovedBehindTheWindow()
    {
        openFolderWith({"1.mp3", "2.mp3"}, titled("Un"));
        QVERIFY(shown()->model().apply({1}, CellField::Title, QStringLiteral("Deux"), false).empty());
        openDialogWith("%t", Qt::Key_S);
        w.desktop->renameAnswers = {true};
        applyButton()->click();
        QTRY_VERIFY(!dialog());
        QVERIFY(QFile::rename(file("Deux.mp3"), file("Autre.mp3")));
        barButton("folderUndoButton")->click();
        QVERIFY(QFile::exists(file("1.mp3")) && !QFile::exists(file("Un.mp3")));
        QVERIFY(QFile::exists(file("Autre.mp3")) && !QFile::exists(file("2.mp3")));
        QCOMPARE(columnShown(model(), Column::FileColumn), (QStringList{"1.mp3", "Deux.mp3"}));
        QCOMPARE(w.desktop->summaries.size(), 1);
        QVERIFY(w.desktop->summaries.first().startsWith(QStringLiteral("1 fichier a repris son nom ; les autres non :\n")));
        QVERIFY(w.desktop->summaries.first().contains(QStringLiteral("« Deux.mp3 » n'est plus ce fichier")));
    }

    // The main window's own write, then the rename: its "Annuler" takes the
    // write back in the file under its new name.
    void theMainWindowsUndoFollowsTheRename()
    {
        openFolderWith({"1.mp3"}, titled("Un"));
        userTypes(w.view().titleEdit(), QStringLiteral("Neuf"));
        w.view().writeButton()->click();
        QVERIFY(fileBytes(file("1.mp3")) != titled("Un"));
        openDialogWith("%t", Qt::Key_S);
        w.desktop->renameAnswers = {true};
        applyButton()->click();
        QTRY_VERIFY(!dialog());
        QVERIFY(QFile::exists(file("Un.mp3")));
        QCOMPARE(w.view().fileNameLabel()->text(), QStringLiteral("Un.mp3"));
        QVERIFY(w.view().undoButton()->isEnabled());
        w.view().undoButton()->click();
        QCOMPARE(fileBytes(file("Un.mp3")), titled("Un"));
        QCOMPARE(w.view().titleEdit()->text(), QStringLiteral("Un"));
    }

    // "Annuler" takes back the last step, a rename or a write, and only it.
    void annulerTakesTheLastStepBack_data()
    {
        QTest::addColumn<bool>("renameFirst");
        QTest::addColumn<QString>("nameAfterUndo");
        QTest::addColumn<bool>("writtenAfterUndo");
        QTest::newRow("a rename, then a write: the write goes") << true << "Un.mp3" << false;
        QTest::newRow("a write, then a rename: the rename goes") << false << "1.mp3" << true;
    }
    void annulerTakesTheLastStepBack()
    {
        QFETCH(bool, renameFirst);
        QFETCH(QString, nameAfterUndo);
        QFETCH(bool, writtenAfterUndo);
        openFolderWith({"1.mp3"}, titled("Un"));
        const auto rename = [this] {
            openDialogWith("%t", Qt::Key_S);
            w.desktop->renameAnswers = {true};
            applyButton()->click();
            QTRY_VERIFY(!dialog());
        };
        const auto write = [this] {
            QVERIFY(shown()->model().apply({0}, CellField::Album, QStringLiteral("Disque"), false).empty());
            barButton("folderWriteButton")->click();
            QTRY_VERIFY(shown()->model().edits().changedRows().empty());
        };
        if (renameFirst) {
            rename();
            write();
        } else {
            write();
            rename();
        }
        QVERIFY(!QTest::currentTestFailed());
        barButton("folderUndoButton")->click();
        QCOMPARE(columnShown(model(), Column::FileColumn), QStringList{nameAfterUndo});
        QVERIFY(QFile::exists(file(nameAfterUndo)));
        QCOMPARE(fileBytes(file(nameAfterUndo)) != titled("Un"), writtenAfterUndo);
        QCOMPARE(w.view().fileNameLabel()->text(), nameAfterUndo);
    }
};

QTEST_MAIN(FolderNamesTest)
#include "folder_names_test.moc"
