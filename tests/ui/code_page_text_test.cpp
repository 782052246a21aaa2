// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the code page in force: composed before they are
// written, every byte read coming back as it was.
#include "code_page.h"
#include "qt_text.h"

#include <QTest>

class CodePageTextTest : public QObject {
    Q_OBJECT

private slots:
    void writtenComposed_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Kelvin sign, 1252") << 1252 << QStringLiteral(u"\u212A") << QByteArray("K");
        QTest::newRow("Kelvin sign, 1253") << 1253 << QStringLiteral(u"\u212A") << QByteArray("K");
        QTest::newRow("Greek question mark, 1253") << 1253 << QStringLiteral(u"\u037E") << QByteArray(";");
        QTest::newRow("iota with diaeresis and an acute, 1253")
            << 1253 << QStringLiteral(u"\u03CA\u0301") << QByteArray("\xC0");
        QTest::newRow("decomposed, 1250") << 1250 << QStringLiteral(u"Z\u030Ca\u0328") << QByteArray("\x8E\xB9");
        // Marks in another order than the page's letter has them: only
        // composing puts the acute back on the "a".
        QTest::newRow("marks in another order, 1252")
            << 1252 << QStringLiteral(u"a\u0316\u0301") << QByteArray("\xE1?");
        QTest::newRow("best fit after composing, 1252")
            << 1252 << QStringLiteral(u"\u0141o\u0301dz\u0301") << QByteArray("L\xF3" "dz");
    }
    void writtenComposed()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(toCodePage(text, CodePage(page))), bytes);
    }

    // Composing never joins two characters of the page: every byte, and
    // every pair of bytes, comes back from the window as it was read.
    void everyPairOfBytesComesBack_data()
    {
        QTest::addColumn<int>("page");
        for (const int page : kSupportedCodePages)
            QTest::addRow("%d", page) << page;
    }
    void everyPairOfBytesComesBack()
    {
        QFETCH(int, page);
        const CodePage codePage(page);
        std::string pairs;
        for (int first = 0; first < 0x100; ++first)
            for (int second = 0; second < 0x100; ++second)
                pairs += {static_cast<char>(first), static_cast<char>(second)};
        QVERIFY(toCodePage(fromCodePage(pairs, codePage), codePage) == pairs);
    }
};

QTEST_MAIN(CodePageTextTest)
#include "code_page_text_test.moc"
