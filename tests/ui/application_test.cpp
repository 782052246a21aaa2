// SPDX-License-Identifier: GPL-3.0-or-later
// What the application object takes from the program file.
#include "application.h"

#include <QTest>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitleFromTheProgramName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("two dots") << "/opt/MonEditeur.Tags.exe" << "Monediteur";
        QTest::newRow("lower case") << "/usr/bin/tagueur" << "tagueur";
        QTest::newRow("upper case") << "/usr/bin/TAGUEUR" << "Tagueur";
        QTest::newRow("accent first") << QStringLiteral("/x/éDITEUR.exe") << QStringLiteral("éditeur");
        QTest::newRow("only an extension") << "/x/.cache" << "";
    }
    void applicationTitleFromTheProgramName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }
};

// Under Wine the tests are given -platform, which only a QApplication takes.
QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
