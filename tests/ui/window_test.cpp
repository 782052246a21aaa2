// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: its controls, places, order and the edit boxes.
#include "app_style.h"
#include "application.h"
#include "design_layout.h"
#include "etched_line.h"
#include "error_box.h"
#include "glyphs.h"
#include "window_design.h"
#include "list_box.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"
#include "window_test_case.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

class WindowTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void startState()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Lit/Modifie les Tags d'un fichier MP3. "));
        QCOMPARE(QApplication::focusWidget(), f.openButton());
        QVERIFY(!f.writeButton()->isEnabled());
        for (SidePanel* p : f.panels())
            QVERIFY(!p->isShown());
        for (TagEdit* e : f.fields())
            QVERIFY(e->text().isEmpty());
        for (QLabel* l : {f.fileNameLabel(), f.folderLabel(), f.genreNameLabel()})
            QVERIFY(l->text().isEmpty());
        QCOMPARE(f.yearList()->count(), 101);
        QCOMPARE(f.yearList()->item(0)->text(), QStringLiteral("1950"));
        QCOMPARE(f.yearList()->item(100)->text(), QStringLiteral("2050"));
        QCOMPARE(f.genreList()->count(), 148);
        QCOMPARE(f.genreList()->item(0)->text(), QStringLiteral("Blues"));
        QCOMPARE(f.genreList()->item(147)->text(), QStringLiteral("Synthpop"));
        QCOMPARE(f.yearList()->currentRow(), -1);
        QCOMPARE(f.genreList()->currentRow(), -1);
        for (SortedComboBox* c : {f.artistList(), f.albumList(), f.commentList()})
            QCOMPARE(c->currentIndex(), -1);
        QVERIFY(!w.modified());
        QVERIFY(w.desktop->errors.isEmpty());
    }

    // Every control that takes the focus is in the design's tab order once,
    // and Tab walks that order, passing over hidden and disabled controls.
    void tabFollowsTheDesignAndSkipsHiddenAndDisabledControls()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QList<QWidget*> designed;
        for (const char* name :
             {"openButton", "folderButton", "writeButton", "removeButton", "keepDateBox", "id3v2WriteBox", "undoButton", "titleEdit",
              "artistEdit", "albumEdit", "yearEdit", "trackEdit", "commentEdit", "genreEdit", "yearList", "genreList",
              "genreListButton", "titleFromFileButton", "previousFileButton", "nextFileButton", "artistList",
              "addArtistButton", "removeArtistButton", "artistListButton", "yearListButton", "addAlbumButton",
              "removeAlbumButton", "addCommentButton", "removeCommentButton", "albumListButton", "commentListButton",
              "albumList", "commentList", "webPageButton", "mailButton", "id3v2Link"})
            designed << f.find(name);
        for (QWidget* control : designed)
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        for (QWidget* child : f.window.findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus && child->isVisibleTo(&f.window) && !child->inherits("QScrollBar") &&
                child->parentWidget()->inherits("QComboBox") == false)
                QVERIFY2(designed.count(child) == 1, qPrintable(child->objectName()));
        const auto walk = [&] {
            QList<QWidget*> expected, seen;
            for (QWidget* control : designed)
                if (control->isVisibleTo(&f.window) && control->isEnabled())
                    expected << control;
            f.openButton()->setFocus(Qt::TabFocusReason);
            for (qsizetype i = 0; i <= expected.size(); ++i) {
                seen << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            expected << expected.first(); // and round again
            QCOMPARE(seen, expected);
        };
        walk();
        QVERIFY(!f.writeButton()->isEnabled());
        QVERIFY(!f.removeButton()->isEnabled());
        QVERIFY(!f.yearList()->isVisibleTo(&f.window));
        f.writeButton()->setEnabled(true);
        f.removeButton()->setEnabled(true);
        for (QPushButton* button : {f.undoButton(), f.previousFileButton(), f.nextFileButton()})
            button->setEnabled(true);
        for (SidePanel* p : f.panels())
            p->setShown(true);
        walk();
    }

    void editLimitBoundsOnlyTheUser_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("longer"); // set by the program
        const QString digits(35, u'7');
        QTest::newRow("title") << "titleEdit" << 30 << digits;
        QTest::newRow("artist") << "artistEdit" << 30 << digits;
        QTest::newRow("album") << "albumEdit" << 30 << digits;
        QTest::newRow("year") << "yearEdit" << 4 << digits;
        QTest::newRow("comment") << "commentEdit" << 30 << digits;
        QTest::newRow("genre") << "genreEdit" << 3 << QStringLiteral("77777"); // still a whole number
        QTest::newRow("track") << "trackEdit" << 3 << QStringLiteral("0000077"); // still a track
    }
    void editLimitBoundsOnlyTheUser()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QFETCH(QString, longer);
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto* edit = f.find<TagEdit>(qPrintable(field));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12345678901234567890123456789012345"));
        QCOMPARE(edit->text().size(), limit);
        edit->setTextFromProgram(longer);
        QCOMPARE(edit->text(), longer);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), longer);    // full: typing adds nothing
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text().size(), longer.size() - 1); // but deleting works
    }

    // The window hears what the user does to a field, never what it fills
    // in itself.
    void aFieldTellsOnlyWhatTheUserDid()
    {
        TagEdit* e = w.view().albumEdit();
        QSignalSpy edits(e, &TagEdit::edited);
        QSignalSpy changes(e, &QLineEdit::textChanged);
        e->setTextFromProgram(QStringLiteral("abc"));
        e->setTextFromProgram(QStringLiteral("abc"));
        e->setTextFromProgram({});
        QCOMPARE(changes.count(), 2);
        QCOMPARE(edits.count(), 0);
        QVERIFY(!w.modified());
        QTest::keyClicks(e, QStringLiteral("xy"));
        QCOMPARE(edits.count(), 2);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edits.count(), 3);
        QVERIFY(w.modified());
    }

    void keyboardFocusSelectsTheWholeText()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        userTypes(f.titleEdit(), QStringLiteral("titre"));
        userTypes(f.artistEdit(), QStringLiteral("artiste"));
        f.titleEdit()->setFocus(Qt::TabFocusReason);
        f.titleEdit()->deselect();
        QTest::keyClick(f.titleEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.artistEdit());
        QCOMPARE(f.artistEdit()->selectedText(), QStringLiteral("artiste"));

        QTest::mouseClick(f.titleEdit(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), f.titleEdit());
        QVERIFY(f.titleEdit()->selectedText().isEmpty());
    }

    // The window made each control it declares, by one row of the design:
    // a second row for a control would leave an unnamed widget on the
    // canvas. Nothing else has a name.
    void theDesignMakesEachDeclaredControlOnce()
    {
        QStringList declared = declaredControlNames();
        QCOMPARE(QSet<QString>(declared.begin(), declared.end()).size(), declared.size());
        const WindowView f = w.view();
        QStringList made;
        for (const QWidget* child : f.window.findChildren<QWidget*>())
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
                made << child->objectName();
        declared.sort();
        made.sort();
        QCOMPARE(made, declared);
        for (const QWidget* child : f.titleEdit()->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
    }

    void layoutAtTheStandardFont()
    {
        const WindowView f = w.view();
        QCOMPARE(f.window.scale(), 1.0);
        QCOMPARE(f.titleEdit()->geometry(), QRect(201, 62, 277, 22));
        QCOMPARE(f.genreEdit()->geometry(), QRect(201, 330, 30, 22));
        QCOMPARE(f.openButton()->geometry(), QRect(531, 142, 75, 25));
        QCOMPARE(f.folderButton()->geometry(), QRect(531, 65, 75, 25));
        QCOMPARE(f.removeButton()->geometry(), QRect(521, 296, 95, 25));
        QCOMPARE(f.undoButton()->geometry(), QRect(521, 384, 95, 25));
        QCOMPARE(f.nextFileButton()->geometry(), QRect(610, 23, 18, 18));
        QCOMPARE(f.trackEdit()->geometry(), QRect(320, 223, 30, 22));
        QCOMPARE(f.trackCaption()->geometry().right() + 1, 313);
        QCOMPARE(f.mailButton()->geometry(), QRect(351, 384, 48, 48));
        for (const char* caption :
             {"titleCaption", "artistCaption", "albumCaption", "yearCaption", "commentCaption", "genreCaption"})
            QCOMPARE(f.find(caption)->geometry().right() + 1, 173);
        QCOMPARE(f.fileNameLabel()->width(), QFontMetrics(f.fileNameLabel()->font()).horizontalAdvance(u' '));
        f.yearPanel()->setShown(true);
        QCOMPARE(f.yearList()->geometry(), QRect(1, 16, 55, 313));
        QVERIFY(f.yearPanel()->maximumWidth() <= 60);
        QVERIFY(f.genrePanel()->maximumWidth() <= 175);
    }

    void resizingStretchesOnlyTheAnchoredControls()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.artistPanel()->setShown(true);
        QCoreApplication::processEvents();
        const QRect bevel = f.topLine()->geometry(), panel = f.artistPanel()->geometry(), combo = f.artistList()->geometry();
        const QRect button = f.openButton()->geometry(), edit = f.titleEdit()->geometry();
        f.window.resize(f.window.size() + QSize(100, 50));
        QCoreApplication::processEvents();
        QCOMPARE(f.topLine()->width(), bevel.width() + 100);
        QCOMPARE(f.topLine()->pos(), bevel.topLeft());
        QCOMPARE(f.artistPanel()->size(), panel.size() + QSize(100, 50));
        QCOMPARE(f.artistList()->geometry(), combo);
        QCOMPARE(f.openButton()->geometry(), button);
        QCOMPARE(f.titleEdit()->geometry(), edit);

        f.window.resize(300, 200);
        QCoreApplication::processEvents();
        QVERIFY(f.window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
        QVERIFY(f.window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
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

    // What a screen reader says: the window as a window, every control by an
    // accessible name that tells its user what it does.
    void screenReadersHearEveryControlByName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* control, QAccessible::Role role, const char* name) {
            QTest::newRow(control) << QString::fromLatin1(control) << int(role) << QString::fromUtf8(name);
        };
        row("", QAccessible::Window, "Lit/Modifie les Tags d'un fichier MP3. ");
        row("openButton", QAccessible::Button, "Ouvrir MP3");
        row("writeButton", QAccessible::Button, "Ecrire Tag");
        row("removeButton", QAccessible::Button, "Supprimer Tag");
        row("keepDateBox", QAccessible::CheckBox, "Conserver la date du fichier");
        row("id3v2WriteBox", QAccessible::CheckBox, "Écrire aussi dans l'ID3v2");
        row("undoButton", QAccessible::Button, "Annuler");
        row("previousFileButton", QAccessible::Button, "MP3 précédent du dossier (Ctrl+Page préc.)");
        row("nextFileButton", QAccessible::Button, "MP3 suivant du dossier (Ctrl+Page suiv.)");
        row("trackEdit", QAccessible::EditableText, "Piste");
        row("titleEdit", QAccessible::EditableText, "Titre");
        row("artistEdit", QAccessible::EditableText, "Artiste");
        row("albumEdit", QAccessible::EditableText, "Album");
        row("yearEdit", QAccessible::EditableText, "Année");
        row("commentEdit", QAccessible::EditableText, "Commentaire");
        row("genreEdit", QAccessible::EditableText, "Genre");
        row("titleFromFileButton", QAccessible::Button, "Met le titre");
        row("genreListButton", QAccessible::Button, "lListe des genres");
        row("yearListButton", QAccessible::Button, "Liste des années");
        row("artistListButton", QAccessible::Button, "Liste des artistes");
        row("addArtistButton", QAccessible::Button, "Ajoute cet artiste à la liste");
        row("removeCommentButton", QAccessible::Button, "Supprime le commentaire sélectionné de la liste");
        row("webPageButton", QAccessible::Button, "Mises à jours");
        row("mailButton", QAccessible::Button, "Ecrire");
        row("artistList", QAccessible::ComboBox, "Artiste");
        row("albumList", QAccessible::ComboBox, "Album");
        row("commentList", QAccessible::ComboBox, "Commentaire");
        row("yearList", QAccessible::List, "Année");
        row("genreList", QAccessible::List, "Genre");
    }
    void screenReadersHearEveryControlByName()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        for (SidePanel* p : f.panels())
            p->setShown(true);
        QWidget* widget = control.isEmpty() ? &f.window : f.find(qPrintable(control));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // Every field is linked to the label a sighted user reads beside it.
    void fieldsAreLabelledByTheirCaptions()
    {
        const WindowView f = w.view();
        const QList<TagEdit*> fields = f.fields() << f.trackEdit();
        for (TagEdit* field : fields) {
            const auto relations = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            auto* caption = qobject_cast<QLabel*>(relations.first().first->object());
            QVERIFY(caption);
            QCOMPARE(caption->buddy(), field);
            QVERIFY(caption->geometry().right() < field->geometry().left());
            QVERIFY(caption->geometry().top() < field->geometry().bottom() &&
                    caption->geometry().bottom() > field->geometry().top());
        }
        QVERIFY(f.titleFromFileButton()->text().isEmpty());
        QCOMPARE(f.addArtistButton()->text(), QStringLiteral("A"));
        QCOMPARE(f.addArtistButton()->toolTipDuration(), 2500);
        QCOMPARE(AppStyle().styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 500);
    }

    // The controls added to the first design each stand in an empty place,
    // wide enough for their words, inside the window at its size, and say in
    // a hint what they do.
    void addedControlsFitInEmptyPlaces()
    {
        const WindowView f = w.view();
        if (const std::optional<QString> why = notArialWidths(f.window))
            QSKIP(qPrintable(*why));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QWidget* canvas = f.titleEdit()->parentWidget();
        const QRect client(QPoint(), design::kClientSize * f.window.scale());
        for (QWidget* control :
             QList<QWidget*>{f.trackCaption(), f.trackEdit(), f.removeButton(), f.keepDateBox(), f.id3v2WriteBox(),
                             f.undoButton(),
                             f.previousFileButton(), f.nextFileButton(), f.vanishedNotice()}) {
            const QByteArray nameBytes = control->objectName().toLatin1();
            const char* name = nameBytes.constData();
            QVERIFY2(!control->toolTip().isEmpty() || control == f.trackCaption() || control == f.vanishedNotice(),
                     name);
            QVERIFY2(client.contains(control->geometry()), name);
            // A push button's own hint asks for 80 pixels whatever its words:
            // its words and a frame's few pixels are what must fit.
            if (auto* button = qobject_cast<QPushButton*>(control))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 6 <= button->width(), name);
            else if (control != f.trackEdit())
                QVERIFY2(control->width() >= control->sizeHint().width(), name);
            for (QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != control && other->isVisible())
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 %2 covers %3 %4")
                                            .arg(control->objectName(), QDebug::toString(control->geometry()),
                                                 other->objectName(), QDebug::toString(other->geometry()))));
        }
        auto* scrollArea = f.window.findChild<QScrollArea*>();
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea->verticalScrollBar()->isVisible());
    }

    // Where the lists cannot be written: a list the user did not change
    // loses nothing and lets the window close; a changed one keeps it open
    // with the error, then asks whether to quit without it, "Non" first.
    void aListThatCannotBeWrittenNeverTrapsTheUser()
    {
        // A folder path that is a file: no one, root included, can write
        // there. Its name keeps letters that cp1252 lacks in the message.
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain Пусть"));
        writeBytes(plain, "x");
        const QString artists = QDir::toNativeSeparators(plain + QStringLiteral("/Artiste.txt"));
        const QString error = QStringLiteral("Impossible de créer le fichier %1.").arg(artists);

        w.open(plain);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QVERIFY(w.window->close()); // nothing changed
        QVERIFY(w.desktop->errors.isEmpty());

        w.open(plain);
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        userTypes(f.artistEdit(), QStringLiteral("Brel"));
        f.addArtistButton()->click();
        QVERIFY(!f.window.close());
        QCOMPARE(w.desktop->errors, QStringList{error});
        QVERIFY(w.desktop->quitQuestions.isEmpty());
        w.desktop->quitAnswers = {false, true};
        QVERIFY(!f.window.close());
        QVERIFY(f.window.isVisible());
        QCOMPARE(w.desktop->errors.size(), 1); // asked, not told again
        QCOMPARE(w.desktop->quitQuestions,
                 QStringList{error + QStringLiteral("\n\nQuitter sans enregistrer la liste %1 ?").arg(artists)});
        QVERIFY(f.window.close());
        QCOMPARE(w.desktop->quitQuestions.size(), 2);
    }

    void panelDraggedOutFloatsAndComesBack()
    {
        const WindowView f = w.view();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.yearListButton()->click();
        QVERIFY(f.yearPanel()->isShown());
        const QPoint onTitle(5, 5);
        QTest::mousePress(f.yearPanel(), Qt::LeftButton, {}, onTitle);
        QTest::mouseMove(f.yearPanel(), onTitle + QPoint(200, 30));
        QTest::mouseRelease(f.yearPanel(), Qt::LeftButton, {}, onTitle + QPoint(200, 30));
        QVERIFY(f.yearPanel()->isFloating());
        QWidget* floating = f.yearPanel()->floatingWindow();
        QVERIFY(floating->isVisible());
        QVERIFY(floating->windowFlags() & Qt::Tool);
        QVERIFY(floating->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.yearPanel()->parentWidget(), floating);
        QVERIFY(floating->width() <= 60);

        floating->close();
        QVERIFY(!f.yearPanel()->isShown());
        f.yearListButton()->click();
        QVERIFY(f.yearPanel()->isShown());
        QCOMPARE(f.yearPanel()->parentWidget(), floating);

        // A press in the list is the list's, not a drag.
        QVERIFY(!f.genrePanel()->isFloating());
        f.genreListButton()->click();
        QTest::mouseClick(f.genreList()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(!f.genrePanel()->isFloating());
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
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
