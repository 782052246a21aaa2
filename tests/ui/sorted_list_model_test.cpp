// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists' model, as Qt's own checker sees it through every
// change the window makes.
#include "sorted_list_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

class SortedListModelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsQtsRulesAndItsOrder()
    {
        const CodePage page(1252);
        SortedListModel model(page, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries(EntryList::fromFile("Zazie\r\n\xC9lodie\r\nabba\r\n", page));
        QCOMPARE(model.add("Brel"), 1);
        QCOMPARE(model.add("zazie"), 4); // after its equal
        model.removeAt(0);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data().toString();
        QCOMPARE(shown, (QStringList{"Brel", "Élodie", "Zazie", "zazie"}));
        model.setEntries(EntryList(page));
        QCOMPARE(model.rowCount(), 0);
    }
};

// Under Wine the tests are given -platform, which only a QApplication takes.
QTEST_MAIN(SortedListModelTest)
#include "sorted_list_model_test.moc"
