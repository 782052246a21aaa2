// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists' model, as Qt's own checker sees it through every
// change the window makes.
#include "sorted_list_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <string>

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

    // A row shows at most a line's worth of a long entry, to a screen reader
    // as on the screen; the model keeps the entry whole.
    void aLongEntryIsShownCut_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << 5 << false;
        QTest::newRow("as long as a row shows") << SortedListModel::kShownLength << false;
        QTest::newRow("one more") << SortedListModel::kShownLength + 1 << true;
        QTest::newRow("20 MB") << 20 * 1024 * 1024 << true;
    }
    void aLongEntryIsShownCut()
    {
        QFETCH(int, length);
        QFETCH(bool, cut);
        const CodePage page(1252);
        SortedListModel model(page, nullptr);
        std::string entry(static_cast<std::size_t>(length), 'x');
        entry.front() = '\xC9'; // É
        model.add(entry);
        const QString whole = QStringLiteral("É") + QString(length - 1, u'x');
        const QString expected = cut ? whole.left(SortedListModel::kShownLength - 1) + u'…' : whole;
        for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::EditRole)}) {
            const QString shown = model.index(0).data(role).toString();
            QCOMPARE(shown.size(), expected.size()); // before the texts, which may be megabytes
            QCOMPARE(shown, expected);
        }
        QVERIFY(model.entries()[0] == entry);
    }
};

// Under Wine the tests are given -platform, which only a QApplication takes.
QTEST_MAIN(SortedListModelTest)
#include "sorted_list_model_test.moc"
