// SPDX-License-Identifier: GPL-3.0-or-later
// What the error box says for each kind of failure, whatever the code page
// of the tags: the messages are French, the quoted texts the page's.
#include "code_page.h"
#include "desktop_error.h"
#include "error_box.h"
#include "int_conversion.h"
#include "io_error.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void()>)

class ErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void errorMessagesGetAFinalPeriod_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter") << "Fichier introuvable" << "Fichier introuvable.";
        QTest::newRow("a digit") << "Erreur E/S 103" << "Erreur E/S 103.";
        QTest::newRow("a period") << QStringLiteral("Déjà.") << QStringLiteral("Déjà.");
        QTest::newRow("an exclamation mark") << "Quoi !" << "Quoi !";
        QTest::newRow("a bracket") << "(fin)" << "(fin)";
        QTest::newRow("a blank") << "fin " << "fin ";
        QTest::newRow("a slash") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
    }
    void errorMessagesGetAFinalPeriod()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFinalPeriod(message), shown);
    }

    void eachKindOfFailureSpeaksFrench_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::function<void()>>("fail");
        QTest::addColumn<QString>("text");
        for (const int page : {1251, 1252, 1253}) {
            const auto row = [page](const char* name, std::function<void()> fail, const QString& text) {
                QTest::addRow("%s, %d", name, page) << page << fail << text;
            };
            row("access denied", [] { throw IoError(io_code::AccessDenied); }, QStringLiteral("Accès au fichier refusé"));
            row("read past the end", [] { throw IoError(io_code::ReadPastEnd); },
                QStringLiteral("Lecture au-delà de la fin de fichier"));
            row("no regular file", [] { throw IoError(io_code::NotARegularFile); },
                QStringLiteral("Ce n'est pas un fichier ordinaire : un tube, un périphérique ou une socket ne s'ouvre pas"));
            row("a code without a text", [] { throw IoError(io_code::FileNotOpen); }, QStringLiteral("Erreur E/S 103"));
            row("the window's own", [] { throw DesktopError(QStringLiteral("Impossible de créer le fichier é")); },
                QStringLiteral("Impossible de créer le fichier é"));
        }
        // The quoted genre is the field's bytes in the page in force.
        QTest::newRow("no number, 1251") << 1251 << std::function<void()>([] { throw ConvertError("\xC6"); })
                                         << QStringLiteral("'Ж' n'est pas une valeur entière correcte");
        QTest::newRow("no number, 1253") << 1253 << std::function<void()>([] { throw ConvertError("\xD9"); })
                                         << QStringLiteral("'Ω' n'est pas une valeur entière correcte");
        QTest::newRow("no number, 1252") << 1252 << std::function<void()>([] { throw ConvertError("1a"); })
                                         << QStringLiteral("'1a' n'est pas une valeur entière correcte");
    }
    void eachKindOfFailureSpeaksFrench()
    {
        QFETCH(int, page);
        QFETCH(std::function<void()>, fail);
        QFETCH(QString, text);
        try {
            fail();
            QFAIL("no failure");
        } catch (const std::exception& e) {
            QCOMPARE(errorText(e, CodePage(page)), text);
        }
    }
};

// Under Wine the tests are given -platform, which only a QApplication takes.
QTEST_MAIN(ErrorTextTest)
#include "error_text_test.moc"
