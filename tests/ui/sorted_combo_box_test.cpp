// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down of a remembered list as the keyboard meets it.
#include "sorted_combo_box.h"
#include "sorted_list_model.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>

#include <string>

class SortedComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A list control's selection: an entry coming in leaves it as it was,
    // refilling the list or losing the selected entry empties it.
    void theSelectionIsAListControls()
    {
        const CodePage page(1252);
        SortedListModel model(page, nullptr);
        SortedComboBox box(14, &model, nullptr);
        model.add("b");
        QCOMPARE(box.currentIndex(), -1); // Qt would select it
        model.add("d");
        box.setCurrentIndex(1);
        model.add("a");
        QCOMPARE(box.currentText(), QStringLiteral("d"));
        model.removeAt(0);
        QCOMPARE(box.currentText(), QStringLiteral("d"));
        model.removeAt(1);
        QCOMPARE(box.currentIndex(), -1);
        box.setCurrentIndex(0);
        model.setEntries(EntryList(page, {"x", "y"}));
        QCOMPARE(box.currentIndex(), -1);
    }

    // Once an entry is removed, the keys of the open list move from where
    // the list now stands, as they did before the removal.
    void keysMoveFromTheCurrentEntryAfterARemoval_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("picked");
        // Deux Quatre Trois Un, less the removed entry.
        QTest::newRow("End, the first removed") << 0 << int(Qt::Key_End) << "Un";
        QTest::newRow("End, the second removed") << 1 << int(Qt::Key_End) << "Un";
        QTest::newRow("End, the last removed") << 3 << int(Qt::Key_End) << "Trois";
        QTest::newRow("Home, the second removed") << 1 << int(Qt::Key_Home) << "Deux";
        QTest::newRow("Up, the second removed") << 1 << int(Qt::Key_Up) << "Deux";
        QTest::newRow("Down, the second removed") << 1 << int(Qt::Key_Down) << "Un";
    }
    void keysMoveFromTheCurrentEntryAfterARemoval()
    {
        QFETCH(int, removed);
        QFETCH(int, key);
        QFETCH(QString, picked);
        const CodePage page(1252);
        SortedListModel model(page, nullptr);
        SortedComboBox box(14, &model, nullptr);
        model.setEntries(EntryList::fromFile("Un\r\nDeux\r\nTrois\r\nQuatre\r\n", page)); // Deux Quatre Trois Un
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Picked in the open list, as the user does before removing it.
        box.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box.view()->window()));
        for (int row = 0; row <= removed; ++row)
            QTest::keyClick(box.view(), row == 0 ? Qt::Key_Home : Qt::Key_Down);
        QTest::keyClick(box.view(), Qt::Key_Return);
        QCOMPARE(box.currentIndex(), removed);
        model.removeAt(removed);
        QCOMPARE(box.currentIndex(), -1);
        box.showPopup();
        QAbstractItemView* view = box.view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, static_cast<Qt::Key>(key));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(box.currentText(), picked);
    }

    // What a screen reader hears of a long entry, in the closed drop-down
    // and in its open list, is a line's worth of it.
    void aLongEntryReachesAScreenReaderCut()
    {
        const CodePage page(1252);
        SortedListModel model(page, nullptr);
        SortedComboBox box(14, &model, nullptr);
        model.setEntries(EntryList::fromFile("Abba\r\n" + std::string(1 << 20, 'B') + "\r\n", page));
        const QString cut = QString(SortedListModel::kShownLength - 1, u'B') + u'…';
        box.setCurrentIndex(1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface* closed = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(closed);
        QCOMPARE(closed->text(QAccessible::Value).size(), cut.size());
        QCOMPARE(closed->text(QAccessible::Value), cut);

        box.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box.view()->window()));
        QAccessibleInterface* open = QAccessible::queryAccessibleInterface(box.view());
        QVERIFY(open);
        QStringList rows;
        for (int i = 0; i < open->childCount(); ++i) {
            const QString name = open->child(i)->text(QAccessible::Name);
            QVERIFY2(name.size() <= cut.size(), qPrintable(QString::number(name.size())));
            rows << name;
        }
        QCOMPARE(rows, (QStringList{"Abba", cut}));
        box.hidePopup();
    }
};

QTEST_MAIN(SortedComboBoxTest)
#include "sorted_combo_box_test.moc"
