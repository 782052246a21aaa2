// Opening, editing and writing through the real window.
#include "dock_panel.h"
#include "interactions.h"
#include "tag_edit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

const QByteArray kAudio(500, '\x55');

QStringList Fields(const TForm1& f)
{
    return {f.edTitre->text(), f.edArtiste->text(), f.edAlbum->text(),
            f.edAnnee->text(), f.edCommentaire->text(), f.edGenre->text()};
}

} // namespace

class EditingFlowTest : public QObject {
    Q_OBJECT
    WindowFixture w;
    QString first, second;

    // Two MP3 files with tags, the first one open and its title changed.
    void openFirstAndEdit()
    {
        w.desktop->filesToChoose.push_back(first);
        w.form->btnOuvrir->click();
        QVERIFY(!TagModifie);
        w.form->edTitre->setTextFromProgram(QStringLiteral("Changé"));
        QVERIFY(TagModifie);
    }

private slots:
    void init()
    {
        w.open();
        first = w.path(QStringLiteral("first.mp3"));
        second = w.path(QStringLiteral("second.mp3"));
        WriteBytes(first, kAudio + Tag("First"));
        WriteBytes(second, kAudio + Tag("Second", "Autre", 0));
    }
    void cleanup()
    {
        QVERIFY2(w.desktop->unexpected.isEmpty(), qPrintable(w.desktop->unexpected.join(", ")));
        w.close();
    }

    void firstOpenAsksNothingAndShowsTheTag()
    {
        TForm1& f = *w.form;
        f.edTitre->setTextFromProgram(QStringLiteral("typed before"));
        QVERIFY(TagModifie);
        w.desktop->filesToChoose.push_back(first);
        f.btnOuvrir->click();
        QCOMPARE(w.desktop->saveQuestions, 0);
        QCOMPARE(Fields(f), (QStringList{"First", "Artiste", "Album", "1999", "Comment", "17"}));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Rock"));
        QCOMPARE(f.lblDossier->text(), w.dir->path());
        QCOMPARE(f.LblMorceau->text(), QStringLiteral("first.mp3"));
        QVERIFY(!TagModifie);
        QVERIFY(f.btnEcrire->isEnabled());
        QCOMPARE(QString::fromStdString(NomFichier), first);
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void answeringNoTwiceReadsTheNewFileAndWritesNothing()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false, false};
        w.desktop->filesToChoose.push_back(second);
        w.form->btnOuvrir->click();
        QCOMPARE(w.desktop->saveQuestions, 2);
        QCOMPARE(w.form->edTitre->text(), QStringLiteral("Second"));
        QCOMPARE(w.form->lblGenre->text(), QStringLiteral("Blues"));
        QCOMPARE(ReadBytes(first), kAudio + Tag("First"));
        QVERIFY(!TagModifie);
    }

    void answeringYesWritesTheCurrentFileAndAsksOnce()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {true};
        w.desktop->filesToChoose.push_back(second);
        w.form->btnOuvrir->click();
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(ReadBytes(first).mid(kAudio.size() + 3, 30), QByteArray("Chang\xE9").leftJustified(30, ' '));
        QCOMPARE(w.form->edTitre->text(), QStringLiteral("Second"));
    }

    void yesThenCancelWritesAndChangesNothingElse()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {true};
        w.desktop->filesToChoose.push_back(std::nullopt);
        w.form->btnOuvrir->click();
        QCOMPARE(ReadBytes(first).size(), kAudio.size() + 128);
        QCOMPARE(ReadBytes(first).mid(kAudio.size() + 3, 6), QByteArray("Chang\xE9"));
        QCOMPARE(QString::fromStdString(NomFichier), first);
        QCOMPARE(w.form->edTitre->text(), QStringLiteral("Changé"));
        QVERIFY(!TagModifie);
        QCOMPARE(w.desktop->dialogStartPaths.last(), first); // the dialog starts on the last file
    }

    void theSameFileChosenAgainIsWrittenThenReadBack()
    {
        openFirstAndEdit();
        w.form->edCommentaire->setTextFromProgram(QString(35, u'c'));
        w.desktop->saveAnswers = {true};
        w.desktop->filesToChoose.push_back(first);
        w.form->btnOuvrir->click();
        QCOMPARE(w.form->edTitre->text(), QStringLiteral("Changé"));
        QCOMPARE(w.form->edCommentaire->text(), QString(30, u'c'));
        QVERIFY(!TagModifie);
    }

    void aFileWithoutTagEmptiesEverything()
    {
        WriteBytes(w.path("plain.mp3"), kAudio);
        openFirstAndEdit();
        w.desktop->saveAnswers = {false, false};
        w.desktop->filesToChoose.push_back(w.path("plain.mp3"));
        w.form->btnOuvrir->click();
        QCOMPARE(Fields(*w.form), QStringList(6));
        QVERIFY(w.form->lblGenre->text().isEmpty());
        QVERIFY(!TagModifie);
        QVERIFY(w.form->btnEcrire->isEnabled());
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void aFailedReadLeavesTheFieldsEmptyAndTheFlagSet()
    {
        TForm1& f = *w.form;
        f.edTitre->setTextFromProgram(QStringLiteral("typed"));
        f.edGenre->setTextFromProgram(QStringLiteral("0"));
        TagModifie = false;
        const QString missing = w.path("missing & co.mp3");
        w.desktop->filesToChoose.push_back(missing);
        f.btnOuvrir->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Fichier introuvable.")});
        QCOMPARE(Fields(f), QStringList(6));
        QVERIFY(f.lblGenre->text().isEmpty());
        QVERIFY(TagModifie);
        QVERIFY(!f.btnEcrire->isEnabled());
        QCOMPARE(f.LblMorceau->text(), QStringLiteral("missing & co.mp3")); // "&" shown as it is
        QCOMPARE(QString::fromStdString(NomFichier), missing);

        WriteBytes(w.path("short.mp3"), QByteArray(100, 'x'));
        w.desktop->filesToChoose.push_back(w.path("short.mp3"));
        w.desktop->saveAnswers = {false, false};
        f.btnOuvrir->click();
        QCOMPARE(w.desktop->errors.last(), QStringLiteral("Erreur E/S 131."));
        QCOMPARE(ReadBytes(w.path("short.mp3")), QByteArray(100, 'x'));
    }

    void titleFromTheFileName()
    {
        TForm1& f = *w.form;
        f.edTitre->setTextFromProgram(QStringLiteral("x"));
        f.btnTitre->click();
        QVERIFY(f.edTitre->text().isEmpty()); // no file yet

        const struct { QString name; QString title; } cases[] = {
            {QStringLiteral("Artiste - Titre.mp3"), QStringLiteral("Artiste - Titre")},
            {QStringLiteral("a.b.mp3"), QStringLiteral("a.b")},
            {QStringLiteral("sans extension"), QStringLiteral("sans extension")},
            {QString(40, u'n') + QStringLiteral(".mp3"), QString(30, u'n')},
            {QStringLiteral(".mp3"), QString()},
        };
        for (const auto& c : cases) {
            WriteBytes(w.path(c.name), kAudio);
            w.desktop->filesToChoose.push_back(w.path(c.name));
            w.desktop->saveAnswers = {false, false};
            f.btnOuvrir->click();
            f.btnTitre->click();
            QCOMPARE(f.edTitre->text(), c.title);
        }
    }

    void digitFilterOnYearAndGenre()
    {
        TForm1& f = *w.form;
        QTest::keyClicks(f.edAnnee, QStringLiteral("19a5"));
        QCOMPARE(f.edAnnee->text(), QStringLiteral("195"));
        QCOMPARE(w.desktop->beeps, 1);
        QTest::keyClick(f.edAnnee, Qt::Key_Backspace);
        QCOMPARE(f.edAnnee->text(), QStringLiteral("19"));
        QTest::keyClick(f.edAnnee, Qt::Key_Home);
        QTest::keyClick(f.edAnnee, Qt::Key_Delete);
        QCOMPARE(f.edAnnee->text(), QStringLiteral("9"));
        QCOMPARE(w.desktop->beeps, 1); // keys without a character pass

        QTest::keyClicks(f.edGenre, QStringLiteral("1"));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Classic Rock"));
        QTest::keyClicks(f.edGenre, QStringLiteral(" 7"));
        QCOMPARE(f.edGenre->text(), QStringLiteral("17"));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Rock"));
        QCOMPARE(w.desktop->beeps, 2);
        QTest::keyClick(f.edGenre, Qt::Key_Backspace);
        QTest::keyClick(f.edGenre, Qt::Key_Backspace);
        QVERIFY(f.edGenre->text().isEmpty());
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Classic Rock")); // an emptied field leaves the name
        QTest::keyClicks(f.edGenre, QStringLiteral("255"));
        QVERIFY(f.lblGenre->text().isEmpty()); // no name beyond the table
    }

    void pastedTextIsNotFilteredAndABadGenreIsReported()
    {
        TForm1& f = *w.form;
        f.edGenre->setTextFromProgram(QStringLiteral("13"));
        TagModifie = false;
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        f.edGenre->selectAll();
        f.edGenre->paste();
        QCOMPARE(f.edGenre->text(), QStringLiteral("1a"));
        QCOMPARE(w.desktop->beeps, 0);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("'1a' n'est pas une valeur entière correcte.")});
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Pop"));
        QVERIFY(!TagModifie);

        QApplication::clipboard()->setText(QStringLiteral("2024-12"));
        f.edAnnee->paste();
        QCOMPARE(f.edAnnee->text(), QStringLiteral("2024")); // the limit still holds
    }

    void yearAndGenrePicks()
    {
        TForm1& f = *w.form;
        f.btnGenre->click();
        QVERIFY(f.Panel2->isShown());
        f.lbGenre->setCurrentRow(0);
        QCOMPARE(f.edGenre->text(), QStringLiteral("0"));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Blues"));
        f.lbGenre->setCurrentRow(147);
        QCOMPARE(f.edGenre->text(), QStringLiteral("147"));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Synthpop"));
        f.btnGenre->click();
        QVERIFY(!f.Panel2->isShown());
        QVERIFY(!f.Panel1->isShown());

        f.btnAnnee->click();
        f.LbAnnee->setCurrentRow(49);
        QCOMPARE(f.edAnnee->text(), QStringLiteral("1999"));
        TagModifie = false;
        f.LbAnnee->setCurrentRow(-1);
        f.LbAnnee->setCurrentRow(49); // the year the field holds: no change
        QVERIFY(!TagModifie);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Indice de liste hors limites (-1)")});

        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.LbAnnee->setFocus();
        QTest::keyClick(f.LbAnnee, Qt::Key_Down);
        QCOMPARE(f.edAnnee->text(), QStringLiteral("2000"));
    }

    void aClickInAListBringsItsPanelToTheFront()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.btnAnnee->click();
        f.btnGenre->click();
        const auto above = [&](QWidget* upper, QWidget* lower) {
            const QObjectList& siblings = f.widget()->children();
            return siblings.indexOf(upper) > siblings.indexOf(lower);
        };
        QVERIFY(above(f.Panel2, f.Panel1));
        QTest::mouseClick(f.LbAnnee->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(above(f.Panel1, f.Panel2));
        QCOMPARE(f.edAnnee->text(), QStringLiteral("1950"));
        QTest::mouseClick(f.lbGenre->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(above(f.Panel2, f.Panel1));
    }

    void writingTwiceWritesTwiceAndShowsNothing()
    {
        openFirstAndEdit();
        TForm1& f = *w.form;
        f.edGenre->setTextFromProgram(QStringLiteral("300"));
        f.edAnnee->setTextFromProgram(QStringLiteral("84"));
        f.btnEcrire->click();
        QVERIFY(!TagModifie);
        const QByteArray once = ReadBytes(first);
        QCOMPARE(once.size(), kAudio.size() + 128);
        QCOMPARE(once.mid(kAudio.size() + 93, 4), QByteArray("84  "));
        QCOMPARE(once.at(once.size() - 1), char(44));
        QCOMPARE(f.edAnnee->text(), QStringLiteral("84")); // the fields are not read back

        f.edTitre->setTextFromProgram(QStringLiteral("Encore"));
        f.btnEcrire->click();
        QCOMPARE(ReadBytes(first).mid(kAudio.size() + 3, 6), QByteArray("Encore"));
        QCOMPARE(w.desktop->saveQuestions, 0);
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void aFailedWriteKeepsTheFlag()
    {
        openFirstAndEdit();
        w.form->edGenre->setTextFromProgram(QString());
        QApplication::clipboard()->setText(QStringLiteral("x"));
        w.form->edGenre->paste();
        w.desktop->errors.clear();
        w.form->btnEcrire->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("'x' n'est pas une valeur entière correcte.")});
        QVERIFY(TagModifie);
        QCOMPARE(ReadBytes(first), kAudio + Tag("First"));
    }

    void closingAsksAboutModifiedTags()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false};
        QVERIFY(w.form->close());
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(ReadBytes(first), kAudio + Tag("First"));
        QVERIFY(QFile::exists(w.path("Artiste.txt")));
    }

    void closingWithoutAFileAsksNothing()
    {
        w.form->edTitre->setTextFromProgram(QStringLiteral("typed"));
        QVERIFY(w.form->close());
        QCOMPARE(w.desktop->saveQuestions, 0);
    }

    void picturesOpenTheMakersPageAndMail()
    {
        w.form->BitBtn1->click();
        w.form->BitBtn2->click();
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
        TForm1 form(desktop, w.dir->path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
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

        form.btnOuvrir->click();
        QCOMPARE(form.edTitre->text(), QStringLiteral("Second"));
        QCOMPARE(seenFilter, QStringLiteral("mp3 (*.mp3)"));
        form.edArtiste->setTextFromProgram(QStringLiteral("Nouveau"));
        form.btnOuvrir->click();
        QCOMPARE(seenQuestion, QStringLiteral("Confirmation|Les tags ont été modifiés. Voulez-vous les enregistrer ?"));
        QCOMPARE(ReadBytes(second).mid(kAudio.size() + 33, 7), QByteArray("Nouveau"));
        QCOMPARE(form.edArtiste->text(), QStringLiteral("Nouveau"));
        form.setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

QTEST_MAIN(EditingFlowTest)
#include "editing_flow_test.moc"
