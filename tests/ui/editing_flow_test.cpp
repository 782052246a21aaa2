// The editing flow through the real window: what the window shows of the
// session and what it forwards to it. The flow's rules themselves are tested
// on the session alone.
#include "application.h"
#include "dock_panel.h"
#include "etched_line.h"
#include "interactions.h"
#include "io_error.h"
#include "list_box.h"
#include "tag_edit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

    void openFirstAndEdit()
    {
        w.desktop->filesToChoose.push_back(first);
        w.form->btnOuvrir->click();
        QVERIFY(!w.modified());
        w.form->edTitre->setTextFromProgram(QStringLiteral("Changé"));
        QVERIFY(w.modified());
    }

private slots:
    void init()
    {
        w.open();
        first = w.path(QStringLiteral("first.mp3"));
        second = w.path(QStringLiteral("second.mp3"));
        writeBytes(first, kAudio + Tag("First"));
        writeBytes(second, kAudio + Tag("Second", "Autre", 0));
    }
    void cleanup()
    {
        QVERIFY2(w.desktop->unexpected.isEmpty(), qPrintable(w.desktop->unexpected.join(", ")));
        w.close();
    }

    void openingShowsTheTagTheLabelsAndTheWriteButton()
    {
        TForm1& f = *w.form;
        w.desktop->filesToChoose.push_back(first);
        f.btnOuvrir->click();
        QCOMPARE(Fields(f), (QStringList{"First", "Artiste", "Album", "1999", "Comment", "17"}));
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Rock"));
        QCOMPARE(f.lblDossier->text(), QDir::toNativeSeparators(w.dir->path()));
        QCOMPARE(f.LblMorceau->text(), QStringLiteral("first.mp3"));
        QVERIFY(f.btnEcrire->isEnabled());
        QCOMPARE(QString::fromStdString(f.session().filePath()), QDir::toNativeSeparators(first));
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void theDialogStartsOnTheLastPathAndACancelChangesNothing()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false};
        w.desktop->filesToChoose.push_back(std::nullopt);
        w.form->btnOuvrir->click();
        QCOMPARE(w.desktop->dialogStartPaths, (QStringList{QString(), QDir::toNativeSeparators(first)}));
        QCOMPARE(w.form->edTitre->text(), QStringLiteral("Changé"));
        QCOMPARE(w.form->LblMorceau->text(), QStringLiteral("first.mp3"));
        QVERIFY(w.modified());
    }

    void aFailedReadShowsTheErrorAndEmptyFieldsAndAsksNothingAtClose()
    {
        TForm1& f = *w.form;
        f.edTitre->setTextFromProgram(QStringLiteral("typed"));
        f.edGenre->setTextFromProgram(QStringLiteral("0"));
        const QString missing = w.path("missing & co.mp3");
        w.desktop->filesToChoose.push_back(missing);
        f.btnOuvrir->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Fichier introuvable.")});
        QCOMPARE(Fields(f), QStringList(6));
        QVERIFY(f.lblGenre->text().isEmpty());
        QVERIFY(!f.btnEcrire->isEnabled());
        QCOMPARE(f.LblMorceau->text(), QStringLiteral("missing & co.mp3")); // "&" shown as it is
        QCOMPARE(f.lblDossier->text(), QDir::toNativeSeparators(w.dir->path()));
        QVERIFY(!w.modified());
        QVERIFY(f.close());
        QCOMPARE(w.desktop->saveQuestions, 0);
    }

    void theTitleButtonShowsTheFileName()
    {
        TForm1& f = *w.form;
        writeBytes(w.path("Artiste - Titre.mp3"), kAudio);
        w.desktop->filesToChoose.push_back(w.path("Artiste - Titre.mp3"));
        f.btnOuvrir->click();
        f.btnTitre->click();
        QCOMPARE(f.edTitre->text(), QStringLiteral("Artiste - Titre"));
        QVERIFY(w.modified());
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
    }

    void pastedTextIsNotFilteredAndABadGenreIsReported()
    {
        TForm1& f = *w.form;
        writeBytes(w.path("plain.mp3"), kAudio);
        w.desktop->filesToChoose.push_back(w.path("plain.mp3"));
        f.btnOuvrir->click();
        f.edGenre->setTextFromProgram(QStringLiteral("13"));
        f.btnEcrire->click();
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        f.edGenre->selectAll();
        f.edGenre->paste();
        QCOMPARE(f.edGenre->text(), QStringLiteral("1a"));
        QCOMPARE(w.desktop->beeps, 0);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("'1a' n'est pas une valeur entière correcte.")});
        QCOMPARE(f.lblGenre->text(), QStringLiteral("Pop"));
        QVERIFY(!w.modified());

        w.desktop->errors.clear();
        f.btnEcrire->click();
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("'1a' n'est pas une valeur entière correcte.")});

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
        QSignalSpy changes(f.edAnnee, &TagEdit::changed);
        f.LbAnnee->setCurrentRow(-1);
        f.LbAnnee->setCurrentRow(49); // the year the field holds: no change
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w.desktop->errors, QStringList{QStringLiteral("Indice de liste hors limites (-1)")});

        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.LbAnnee->setFocus();
        QTest::keyClick(f.LbAnnee, Qt::Key_Down);
        QCOMPARE(f.edAnnee->text(), QStringLiteral("2000"));
    }

    // Focus alone never picks: tabbing through both lists changes no field.
    void tabbingThroughTheListsPicksNothing()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.btnAnnee->click();
        f.btnGenre->click();
        f.edGenre->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.edGenre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.LbAnnee);
        QTest::keyClick(f.LbAnnee, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.lbGenre);
        QVERIFY(f.edAnnee->text().isEmpty());
        QVERIFY(f.edGenre->text().isEmpty());
        QVERIFY(!w.modified());
        QCOMPARE(f.LbAnnee->itemIndex(), -1);

        QTest::keyClick(f.lbGenre, Qt::Key_Down); // the keyboard still picks, from the top
        QCOMPARE(f.edGenre->text(), QStringLiteral("0"));
        QVERIFY(w.modified());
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

    void theWriteButtonWritesAndShowsNothing()
    {
        openFirstAndEdit();
        w.form->btnEcrire->click();
        QVERIFY(!w.modified());
        QCOMPARE(readBytes(first).mid(kAudio.size() + 3, 6), QByteArray("Chang\xE9"));
        QCOMPARE(w.desktop->saveQuestions, 0);
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // With the program's own start-up, a write beyond the file-size limit is
    // an error that rolls back, not a signal that kills the program.
    void aFileSizeLimitFailsTheWriteInsteadOfKillingTheProgram()
    {
#ifdef _WIN32
        QSKIP("no file-size signal on Windows");
#else
        writeBytes(w.path("plain.mp3"), kAudio);
        const std::string plain = w.path("plain.mp3").toStdString();
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            ignoreFileSizeSignal();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(kAudio.size());
            ::setrlimit(RLIMIT_FSIZE, &limit);
            EditingSession session([] { return false; });
            session.open([&] { return std::optional<std::string>(plain); });
            session.edit(TagField::Title, "Titre");
            try {
                session.write();
            } catch (const IoError& e) {
                ::_exit(e.code() == 112 && session.isModified() ? 0 : 1);
            }
            ::_exit(2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY2(!WIFSIGNALED(status), "killed by a signal");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readBytes(w.path("plain.mp3")), kAudio);
#endif
    }

    void ctrlOOpensAndCtrlSWritesOnlyWhenWritingIsPossible()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.edTitre->setFocus();
        QTest::keyClick(f.edTitre, Qt::Key_S, Qt::ControlModifier); // no file yet: nothing
        QVERIFY(w.desktop->errors.isEmpty());
        w.desktop->filesToChoose.push_back(first);
        QTest::keyClick(f.edTitre, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.edTitre->text(), QStringLiteral("First"));
        f.edTitre->setTextFromProgram(QStringLiteral("Raccourci"));
        QTest::keyClick(f.edTitre, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.modified());
        QCOMPARE(readBytes(first).mid(kAudio.size() + 3, 9), QByteArray("Raccourci"));
        QCOMPARE(f.btnOuvrir->text(), QStringLiteral("Ouvrir MP3")); // captions unchanged
        QCOMPARE(f.btnEcrire->text(), QStringLiteral("Ecrire Tag"));
    }

    // A single-line field takes what is pasted up to its first line break;
    // the text around the cursor stays, and the limit still applies.
    void pastedTextStopsAtItsFirstLineBreak()
    {
        openFirstAndEdit();
        TForm1& f = *w.form;
        const struct { QString before; int cursor; QString pasted; QString after; QByteArray written; } cases[] = {
            {"", 0, "ab\ncd", "ab", "ab"},
            {"", 0, "ab\r\ncd", "ab", "ab"},
            {"", 0, QString("ab") + QChar(0) + "cd", "ab", "ab"},
            {"xy", 1, "ab\ncd", "xaby", "xaby"},
            {"", 0, QString(40, u'L') + "\nz", QString(30, u'L'), QByteArray(30, 'L')},
            {"", 0, "\nab", "", ""},
        };
        for (const auto& c : cases) {
            f.edCommentaire->setTextFromProgram(c.before);
            f.edCommentaire->setCursorPosition(c.cursor);
            QApplication::clipboard()->setText(c.pasted);
            f.edCommentaire->paste();
            QCOMPARE(f.edCommentaire->text(), c.after);
            f.btnEcrire->click();
            QCOMPARE(readBytes(first).mid(kAudio.size() + 97, 30), c.written.leftJustified(30, ' '));
        }
    }

    void aNoticeSaysWhenTheFileAlsoHoldsAnId3v2Tag()
    {
        TForm1& f = *w.form;
        const QString both = w.path("v2.mp3");
        writeBytes(both, QByteArray("ID3\x04\x00\x00\x00\x00\x02\x01", 10) + kAudio + Tag("Both"));
        w.desktop->filesToChoose = {both, first};
        f.btnOuvrir->click();
        QCOMPARE(f.lblId3v2->text(),
                 QStringLiteral("Ce fichier a aussi un tag ID3v2, que la plupart des lecteurs affichent à la place de celui-ci."));
        QVERIFY(f.lblId3v2->geometry().top() > f.Bevel2->geometry().top());
        QCOMPARE(f.lblId3v2->font(), f.Label1->font());
        f.btnOuvrir->click();
        QVERIFY(f.lblId3v2->text().isEmpty());
    }

    void closingAsksAboutModifiedTags()
    {
        openFirstAndEdit();
        w.desktop->saveAnswers = {false};
        QVERIFY(w.form->close());
        QCOMPARE(w.desktop->saveQuestions, 1);
        QCOMPARE(readBytes(first), kAudio + Tag("First"));
        QVERIFY(QFile::exists(w.path("Artiste.txt")));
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
        TForm1 form(desktop, ListFolders{w.dir->path(), {}});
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
        QCOMPARE(readBytes(second).mid(kAudio.size() + 33, 7), QByteArray("Nouveau"));
        QCOMPARE(form.edArtiste->text(), QStringLiteral("Nouveau"));
        form.setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

QTEST_MAIN(EditingFlowTest)
#include "editing_flow_test.moc"
