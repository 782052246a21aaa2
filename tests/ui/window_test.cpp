// The window as it opens: its controls, places, order and the edit boxes.
#include "app_style.h"
#include "application.h"
#include "design_layout.h"
#include "dock_panel.h"
#include "etched_line.h"
#include "interactions.h"
#include "list_box.h"
#include "pictures.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

class WindowTest : public QObject {
    Q_OBJECT
    WindowFixture w;

private slots:
    void init() { w.open(); }
    void cleanup() { w.close(); }

    void startState()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Lit/Modifie les Tags d'un fichier MP3. "));
        QCOMPARE(QApplication::focusWidget(), f.btnOuvrir);
        QVERIFY(!f.btnEcrire->isEnabled());
        for (DockPanel* p : {f.Panel1, f.Panel2, f.Panel3, f.Panel4, f.Panel5})
            QVERIFY(!p->isShown());
        for (TagEdit* e : {f.edTitre, f.edArtiste, f.edAlbum, f.edAnnee, f.edCommentaire, f.edGenre})
            QVERIFY(e->text().isEmpty());
        for (QLabel* l : {f.LblMorceau, f.lblDossier, f.lblGenre})
            QVERIFY(l->text().isEmpty());
        QCOMPARE(f.LbAnnee->count(), 101);
        QCOMPARE(f.LbAnnee->item(0)->text(), QStringLiteral("1950"));
        QCOMPARE(f.LbAnnee->item(100)->text(), QStringLiteral("2050"));
        QCOMPARE(f.lbGenre->count(), 148);
        QCOMPARE(f.lbGenre->item(0)->text(), QStringLiteral("Blues"));
        QCOMPARE(f.lbGenre->item(147)->text(), QStringLiteral("Synthpop"));
        QCOMPARE(f.LbAnnee->currentRow(), -1);
        QCOMPARE(f.lbGenre->currentRow(), -1);
        for (SortedComboBox* c : {f.cbArtiste, f.cbAlbum, f.cbCommentaire})
            QCOMPARE(c->currentIndex(), -1);
        QVERIFY(!w.modified());
        QVERIFY(w.desktop->errors.isEmpty());
    }

    void tabOrderSkipsHiddenAndDisabledControls()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto walk = [&](int steps) {
            QList<QWidget*> seen;
            f.btnOuvrir->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < steps; ++i) {
                seen << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return seen;
        };
        const QList<QWidget*> closed = {
            f.btnOuvrir, f.edTitre, f.edArtiste, f.edAlbum, f.edAnnee, f.edCommentaire, f.edGenre,
            f.btnGenre, f.btnTitre, f.btnAjouteArtiste, f.btnSupprimeArtiste, f.btnArtiste, f.btnAnnee,
            f.btnAjouteAlbum, f.btnSupprimeAlbum, f.btnAjouteCommentaire, f.btnSupprimeCommentaire,
            f.btnAlbum, f.btnCommentaire, f.BitBtn1, f.BitBtn2, f.btnOuvrir};
        QCOMPARE(walk(static_cast<int>(closed.size())), closed);

        f.btnEcrire->setEnabled(true);
        for (DockPanel* p : {f.Panel1, f.Panel2, f.Panel3, f.Panel4, f.Panel5})
            p->setShown(true);
        const QList<QWidget*> open = {
            f.btnOuvrir, f.btnEcrire, f.edTitre, f.edArtiste, f.edAlbum, f.edAnnee, f.edCommentaire, f.edGenre,
            f.LbAnnee, f.lbGenre, f.btnGenre, f.btnTitre, f.cbArtiste, f.btnAjouteArtiste, f.btnSupprimeArtiste,
            f.btnArtiste, f.btnAnnee, f.btnAjouteAlbum, f.btnSupprimeAlbum, f.btnAjouteCommentaire,
            f.btnSupprimeCommentaire, f.btnAlbum, f.btnCommentaire, f.cbAlbum, f.cbCommentaire, f.BitBtn1,
            f.BitBtn2, f.btnOuvrir};
        QCOMPARE(walk(static_cast<int>(open.size())), open);
    }

    void editLimitBoundsOnlyTheUser()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const struct { TagEdit* edit; int limit; } cases[] = {
            {f.edTitre, 30}, {f.edArtiste, 30}, {f.edAnnee, 4}, {f.edGenre, 3}};
        for (const auto& c : cases) {
            c.edit->setFocus();
            QTest::keyClicks(c.edit, QStringLiteral("12345678901234567890123456789012345"));
            QCOMPARE(c.edit->text().size(), c.limit);
            const QString longer(35, u'7');
            c.edit->setTextFromProgram(longer);
            QCOMPARE(c.edit->text(), longer);
            QTest::keyClick(c.edit, Qt::Key_End);
            QTest::keyClicks(c.edit, QStringLiteral("7"));
            QCOMPARE(c.edit->text(), longer);         // full: typing adds nothing
            QTest::keyClick(c.edit, Qt::Key_Backspace);
            QCOMPARE(c.edit->text().size(), 34);      // but deleting works
        }
    }

    void changeFiresOnlyOnARealChange()
    {
        TagEdit* e = w.form->edAlbum;
        QSignalSpy changes(e, &TagEdit::changed);
        e->setTextFromProgram(QStringLiteral("abc"));
        QCOMPARE(changes.count(), 1);
        e->setTextFromProgram(QStringLiteral("abc"));
        QCOMPARE(changes.count(), 1);
        e->setTextFromProgram({});
        QCOMPARE(changes.count(), 2);
        QTest::keyClicks(e, QStringLiteral("xy"));
        QCOMPARE(changes.count(), 4);
        QVERIFY(w.modified());
    }

    void keyboardFocusSelectsTheWholeText()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.edTitre->setTextFromProgram(QStringLiteral("titre"));
        f.edArtiste->setTextFromProgram(QStringLiteral("artiste"));
        f.edTitre->setFocus(Qt::TabFocusReason);
        f.edTitre->deselect();
        QTest::keyClick(f.edTitre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.edArtiste);
        QCOMPARE(f.edArtiste->selectedText(), QStringLiteral("artiste"));

        QTest::mouseClick(f.edTitre, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), f.edTitre);
        QVERIFY(f.edTitre->selectedText().isEmpty());
    }

    void layoutAtTheStandardFont()
    {
        TForm1& f = *w.form;
        QCOMPARE(f.scale(), 1.0);
        QCOMPARE(f.edTitre->geometry(), QRect(201, 62, 277, 22));
        QCOMPARE(f.edGenre->geometry(), QRect(201, 330, 30, 22));
        QCOMPARE(f.btnOuvrir->geometry(), QRect(531, 142, 75, 25));
        QCOMPARE(f.BitBtn2->geometry(), QRect(351, 384, 48, 48));
        for (QLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6})
            QCOMPARE(l->geometry().right() + 1, 173);
        QCOMPARE(f.LblMorceau->width(), QFontMetrics(f.LblMorceau->font()).horizontalAdvance(u' '));
        f.Panel1->setShown(true);
        QCOMPARE(f.LbAnnee->geometry(), QRect(1, 16, 55, 313));
        QVERIFY(f.Panel1->maximumWidth() <= 60);
        QVERIFY(f.Panel2->maximumWidth() <= 175);
    }

    void resizingStretchesOnlyTheAnchoredControls()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Panel3->setShown(true);
        QCoreApplication::processEvents();
        const QRect bevel = f.Bevel1->geometry(), panel = f.Panel3->geometry(), combo = f.cbArtiste->geometry();
        const QRect button = f.btnOuvrir->geometry(), edit = f.edTitre->geometry();
        f.resize(f.size() + QSize(100, 50));
        QCoreApplication::processEvents();
        QCOMPARE(f.Bevel1->width(), bevel.width() + 100);
        QCOMPARE(f.Bevel1->pos(), bevel.topLeft());
        QCOMPARE(f.Panel3->size(), panel.size() + QSize(100, 50));
        QCOMPARE(f.cbArtiste->geometry(), combo);
        QCOMPARE(f.btnOuvrir->geometry(), button);
        QCOMPARE(f.edTitre->geometry(), edit);

        f.resize(300, 200);
        QCoreApplication::processEvents();
        QVERIFY(f.horizontalScrollBar()->isVisible());
        QVERIFY(f.verticalScrollBar()->isVisible());
    }

    // At one and a half times the design font, places and sizes grow by as
    // much, and anchored controls still follow the parent's edges.
    void largerFontScalesEverything()
    {
        QWidget parent;
        auto* layout = new DesignLayout(&parent, QSize(632, 453), 1.5, true);
        QWidget fixed, stretched;
        layout->place(&fixed, QRect(201, 62, 277, 22));
        layout->place(&stretched, QRect(-8, 48, 639, 9), AnchorLeft | AnchorTop | AnchorRight);
        parent.resize(948, 680);
        layout->setGeometry(parent.rect());
        QCOMPARE(fixed.geometry(), QRect(302, 93, 416, 33));
        QCOMPARE(stretched.geometry(), QRect(-12, 72, 959, 14));
        QCOMPARE(layout->minimumSize(), QSize(947, 126)); // the extent of the controls
        parent.resize(1048, 680);
        layout->setGeometry(parent.rect());
        QCOMPARE(fixed.geometry(), QRect(302, 93, 416, 33));
        QCOMPARE(stretched.geometry(), QRect(-12, 72, 1059, 14));
    }

    // What a screen reader announces: the window as a window, every control
    // by a name a listener can act on, every field linked to its label.
    void screenReadersHearEveryControlByName()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (DockPanel* p : {f.Panel1, f.Panel2, f.Panel3, f.Panel4, f.Panel5})
            p->setShown(true);
        const struct { QWidget* control; QAccessible::Role role; const char* name; } cases[] = {
            {&f, QAccessible::Window, "Lit/Modifie les Tags d'un fichier MP3. "},
            {f.btnOuvrir, QAccessible::Button, "Ouvrir MP3"},
            {f.btnEcrire, QAccessible::Button, "Ecrire Tag"},
            {f.edTitre, QAccessible::EditableText, "Titre"},
            {f.edAnnee, QAccessible::EditableText, "Année"},
            {f.edCommentaire, QAccessible::EditableText, "Commentaire"},
            {f.edGenre, QAccessible::EditableText, "Genre"},
            {f.btnTitre, QAccessible::Button, "Met le titre"},
            {f.btnGenre, QAccessible::Button, "lListe des genres"},
            {f.btnAnnee, QAccessible::Button, "Liste des années"},
            {f.btnAjouteArtiste, QAccessible::Button, "Ajoute cet artiste à la liste"},
            {f.btnSupprimeCommentaire, QAccessible::Button, "Supprime le commentaire sélectionné de la liste"},
            {f.BitBtn1, QAccessible::Button, "Mises à jours"},
            {f.BitBtn2, QAccessible::Button, "Ecrire"},
            {f.cbArtiste, QAccessible::ComboBox, "Artiste"},
            {f.cbAlbum, QAccessible::ComboBox, "Album"},
            {f.cbCommentaire, QAccessible::ComboBox, "Commentaire"},
            {f.LbAnnee, QAccessible::List, "Année"},
            {f.lbGenre, QAccessible::List, "Genre"},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.control);
            QVERIFY(a);
            QCOMPARE(a->role(), c.role);
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        }
        const struct { QLabel* label; TagEdit* field; } labelled[] = {
            {f.Label1, f.edTitre}, {f.Label2, f.edArtiste}, {f.Label3, f.edAlbum},
            {f.Label4, f.edAnnee}, {f.Label5, f.edCommentaire}, {f.Label6, f.edGenre},
        };
        for (const auto& c : labelled) {
            QCOMPARE(c.label->buddy(), c.field);
            const auto relations = QAccessible::queryAccessibleInterface(c.field)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), c.label);
        }
        QVERIFY(f.btnTitre->text().isEmpty());
        QCOMPARE(f.btnAjouteArtiste->text(), QStringLiteral("A"));
        QCOMPARE(f.btnAjouteArtiste->toolTipDuration(), 2500);
        QCOMPARE(AppStyle().styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 500);
    }

    void applicationTitleFromTheProgramName()
    {
        const struct { const char* path; const char* title; } cases[] = {
            {"/opt/MonEditeur.Tags.exe", "Monediteur"},
            {"/usr/bin/tagueur", "tagueur"},
            {"/usr/bin/TAGUEUR", "Tagueur"},
            {"/x/éDITEUR.exe", "éditeur"},
            {"/x/.cache", ""},
        };
        for (const auto& c : cases)
            QCOMPARE(applicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title));
    }

    void errorMessagesGetAFinalPeriod()
    {
        const struct { const char* message; const char* shown; } cases[] = {
            {"Fichier introuvable", "Fichier introuvable."},
            {"Erreur E/S 103", "Erreur E/S 103."},
            {"Déjà.", "Déjà."},
            {"Quoi !", "Quoi !"},
            {"(fin)", "(fin)"},
            {"fin ", "fin "},
            {"a/", "a/."},
            {"", ""},
        };
        for (const auto& c : cases)
            QCOMPARE(withFinalPeriod(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
    }

    void aFailingCloseKeepsTheWindowOpen()
    {
        // A folder path that is a file: no one, root included, can write
        // there. Its name keeps letters that cp1252 lacks in the message.
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain Пусть"));
        writeBytes(plain, "x");
        w.open(plain);
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(!f.close());
            QVERIFY(f.isVisible());
            QCOMPARE(w.desktop->errors.size(), attempt);
            QCOMPARE(w.desktop->errors.last(),
                     QStringLiteral("Impossible de créer le fichier %1.")
                         .arg(QDir::toNativeSeparators(plain + QStringLiteral("/Artiste.txt"))));
        }
        QVERIFY(f.btnOuvrir->isEnabled());
    }

    void panelDraggedOutFloatsAndComesBack()
    {
        TForm1& f = *w.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.btnAnnee->click();
        QVERIFY(f.Panel1->isShown());
        const QPoint onTitle(5, 5);
        QTest::mousePress(f.Panel1, Qt::LeftButton, {}, onTitle);
        QTest::mouseMove(f.Panel1, onTitle + QPoint(200, 30));
        QTest::mouseRelease(f.Panel1, Qt::LeftButton, {}, onTitle + QPoint(200, 30));
        QVERIFY(f.Panel1->isFloating());
        QWidget* floating = f.Panel1->floatingWindow();
        QVERIFY(floating->isVisible());
        QVERIFY(floating->windowFlags() & Qt::Tool);
        QVERIFY(floating->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.Panel1->parentWidget(), floating);
        QVERIFY(floating->width() <= 60);

        floating->close();
        QVERIFY(!f.Panel1->isShown());
        f.btnAnnee->click();
        QVERIFY(f.Panel1->isShown());
        QCOMPARE(f.Panel1->parentWidget(), floating);

        // A press in the list is the list's, not a drag.
        QVERIFY(!f.Panel2->isFloating());
        f.btnGenre->click();
        QTest::mouseClick(f.lbGenre->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(!f.Panel2->isFloating());
    }

    void glyphsDropTheirBottomLeftColour()
    {
        const QImage globe = globeGlyph().toImage();
        const QImage envelope = envelopeGlyph().toImage();
        QCOMPARE(globe.size(), QSize(32, 32));
        QCOMPARE(qAlpha(globe.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(globe.pixel(31, 0)), 0);        // the cyan sky goes
        QCOMPARE(qAlpha(envelope.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(envelope.pixel(0, 0)), 255);    // the cyan sky stays
        QCOMPARE(envelope.pixelColor(0, 0), QColor(0, 255, 255));
    }

    void windowsIconMatchesItsSource()
    {
        const QImage ico(QStringLiteral(TAGUEUR_SOURCE_DIR "/ui/pictures/tagueur.ico"));
        const QImage xpm = programIcon().pixmap(32, 32).toImage();
        QCOMPARE(ico.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(ico.pixel(x, y) | 0xFF000000, xpm.pixel(x, y) | 0xFF000000);
                QCOMPARE(qAlpha(xpm.pixel(x, y)), 255);
            }
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
