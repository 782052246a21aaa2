// SPDX-License-Identifier: GPL-3.0-or-later
// What the error box says for each kind of failure, whatever the code page
// of the tags: the messages are French, the quoted texts the page's; every
// error type of the core has its own text, and an I/O code is one to look up.
#include "code_page.h"
#include "desktop_error.h"
#include "error_box.h"
#include "error_text.h"
#include "int_conversion.h"
#include "io_error.h"
#include "list_file_error.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// A failure of each type the core throws; a type without one does not build.
IoError sampleOf(std::type_identity<IoError>) { return IoError(io_code::FileNotOpen); }
ConvertError sampleOf(std::type_identity<ConvertError>) { return ConvertError("1a"); }
TrackRangeError sampleOf(std::type_identity<TrackRangeError>) { return TrackRangeError("300"); }
UndoRefused sampleOf(std::type_identity<UndoRefused>) { return UndoRefused(); }
KeptTimeRefused sampleOf(std::type_identity<KeptTimeRefused>) { return KeptTimeRefused(); }
Id3v2TagError sampleOf(std::type_identity<Id3v2TagError>) { return Id3v2TagError(); }
ListFileError sampleOf(std::type_identity<ListFileError>)
{
    return ListFileError(ListFileError::Failure::WriteFailed, "Artiste.txt");
}

template <class Error> QString typeName()
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(Error).name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name ? name.get() : typeid(Error).name());
}

template <class... Errors> QStringList typeNames(ErrorTypes<Errors...>) { return {typeName<Errors>()...}; }

template <class Error> void addSampleRow()
{
    QTest::newRow(qPrintable(typeName<Error>()))
        << std::function<void()>([] { throw sampleOf(std::type_identity<Error>{}); });
}

template <class... Errors> void addSampleRows(ErrorTypes<Errors...>) { (addSampleRow<Errors>(), ...); }

// The exception classes that the core's headers declare, those derived
// from another one of them too.
QStringList errorClassesDeclaredIn(const QString& folder)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(std::)?(\w+))"));
    static const QRegularExpression standardError(QRegularExpression::anchoredPattern(
        QStringLiteral("exception|\\w+_error|invalid_argument|out_of_range|bad_\\w+")));
    QList<std::pair<QString, QString>> derived;
    QStringList errors;
    for (QDirIterator it(folder, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile header(it.next());
        if (!header.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(header.readAll());
        for (auto match = declaration.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.captured(2).isEmpty())
                derived.append({m.captured(1), m.captured(3)});
            else if (standardError.match(m.captured(3)).hasMatch())
                errors << m.captured(1);
        }
    }
    for (qsizetype before = -1; before != errors.size();) {
        before = errors.size();
        for (const auto& [name, base] : derived)
            if (errors.contains(base) && !errors.contains(name))
                errors << name;
    }
    return errors;
}

} // namespace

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
        // A list's file is named as the system names it, whatever the page.
        QTest::newRow("a list that cannot be read")
            << 1252 << std::function<void()>([] { throw ListFileError(ListFileError::Failure::CannotOpen, "Artiste.txt"); })
            << QStringLiteral("Impossible d'ouvrir le fichier Artiste.txt");
        QTest::newRow("a list's lock in the way")
            << 1251
            << std::function<void()>([] { throw ListFileError(ListFileError::Failure::LockInTheWay, "Album.txt"); })
            << QStringLiteral("La liste Album.txt ne peut pas être enregistrée : Album.txt.lock, qui doit être son "
                              "fichier de verrou, est un dossier ou un fichier spécial. Supprimez-le, puis réessayez");
        // What nobody foresaw is said in French too, never as the English
        // of the library that threw it.
        QTest::newRow("no memory") << 1252 << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringLiteral("Mémoire insuffisante : l'opération n'a pas abouti ; fermez "
                                                     "d'autres programmes, puis réessayez");
        QTest::newRow("too long") << 1252 << std::function<void()>([] { throw std::length_error("list too large"); })
                                  << QStringLiteral("Trop de données : l'opération dépasse la taille que le programme "
                                                    "admet, et n'a pas abouti");
        QTest::newRow("anything else")
            << 1252 << std::function<void()>([] { throw std::invalid_argument("unsupported code page"); })
            << QStringLiteral("Erreur imprévue du programme : l'opération n'a pas abouti");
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

    // No core error reaches the user as the English of what(), nor as the
    // text for what nobody foresaw.
    void everyCoreErrorHasAFrenchTextOfItsOwn_data()
    {
        QTest::addColumn<std::function<void()>>("fail");
        addSampleRows(CoreErrors{});
    }
    void everyCoreErrorHasAFrenchTextOfItsOwn()
    {
        QFETCH(std::function<void()>, fail);
        const CodePage page(1252);
        const QString unforeseen = errorText(std::runtime_error("unforeseen"), page);
        try {
            fail();
            QFAIL("no failure");
        } catch (const std::exception& e) {
            const QString text = errorText(e, page);
            QVERIFY(!text.isEmpty());
            QVERIFY2(!text.contains(QString::fromLocal8Bit(e.what())), qPrintable(text));
            QVERIFY2(text != unforeseen, qPrintable(text));
        }
    }

    // A new error of the core is listed, and so has its row and its sample.
    void everyErrorTheCoreDeclaresIsListed()
    {
        const QStringList declared = errorClassesDeclaredIn(QStringLiteral(TAGUEUR_SOURCE_DIR "/core"));
        QVERIFY2(declared.contains(QStringLiteral("IoError")), qPrintable(declared.join(u' ')));
        const QStringList listed = typeNames(CoreErrors{});
        QStringList missing;
        for (const QString& name : declared)
            if (!listed.contains(name))
                missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    void ioErrorsSayWhatTheUserCanDo_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The texts users of the program have always read, bare numbers included.
        QTest::newRow("2") << io_code::FileNotFound << QStringLiteral("Fichier introuvable");
        QTest::newRow("3") << io_code::PathNotFound << QStringLiteral("Nom de fichier incorrect");
        QTest::newRow("4") << io_code::TooManyOpenFiles << QStringLiteral("Trop de fichiers ouverts");
        QTest::newRow("5") << io_code::AccessDenied << QStringLiteral("Accès au fichier refusé");
        QTest::newRow("100") << io_code::ReadPastEnd << QStringLiteral("Lecture au-delà de la fin de fichier");
        QTest::newRow("101") << io_code::DiskFull << QStringLiteral("Disque plein");
        QTest::newRow("103") << io_code::FileNotOpen << QStringLiteral("Erreur E/S 103");
        QTest::newRow("106") << io_code::InvalidNumericInput << QStringLiteral("Saisie numérique incorrecte");
        QTest::newRow("112") << io_code::DiskFullRefused << QStringLiteral("Erreur E/S 112");
        QTest::newRow("131") << io_code::NegativeSeek << QStringLiteral("Erreur E/S 131");
        QTest::newRow("a code without words") << 1234 << QStringLiteral("Erreur E/S 1234");
        // The others that users meet: the number to look up, then what to do.
        const QString inUse = QStringLiteral("le fichier est ouvert dans un autre programme ; fermez-le, puis réessayez");
        const QString locked = QStringLiteral("une partie du fichier est verrouillée par un autre programme ; "
                                              "fermez-le, puis réessayez");
        const QString readOnly = QStringLiteral("le disque ou la carte est protégé en écriture ou monté en lecture "
                                                "seule ; ôtez la protection ou copiez le fichier ailleurs, puis réessayez");
        const QString medium = QStringLiteral("le disque n'a pas pu être lu ou écrit : le support est défectueux ou a "
                                              "été retiré ; vérifiez-le, puis réessayez");
        const QString share = QStringLiteral("le partage réseau qui contient le fichier est injoignable ou a été "
                                             "déconnecté ; rétablissez la connexion, puis rouvrez le fichier");
        QTest::newRow("32") << io_code::SharingViolation << QStringLiteral("Erreur E/S 32 : ") + inUse;
        QTest::newRow("33") << io_code::LockViolation << QStringLiteral("Erreur E/S 33 : ") + locked;
        QTest::newRow("19") << io_code::WriteProtected << QStringLiteral("Erreur E/S 19 : ") + readOnly;
        QTest::newRow("21") << io_code::NotReady << QStringLiteral("Erreur E/S 21 : ") + medium;
        QTest::newRow("1117") << io_code::DeviceIoError << QStringLiteral("Erreur E/S 1117 : ") + medium;
        QTest::newRow("64") << io_code::NetworkNameDeleted << QStringLiteral("Erreur E/S 64 : ") + share;
#ifndef _WIN32
        // An errno by its name, which the system's documentation knows.
        QTest::newRow("EROFS") << io_code::fromErrno(EROFS) << QStringLiteral("Erreur E/S EROFS : ") + readOnly;
        QTest::newRow("EIO") << io_code::fromErrno(EIO) << QStringLiteral("Erreur E/S EIO : ") + medium;
        QTest::newRow("ENOTCONN") << io_code::fromErrno(ENOTCONN) << QStringLiteral("Erreur E/S ENOTCONN : ") + share;
        QTest::newRow("ESTALE") << io_code::fromErrno(ESTALE) << QStringLiteral("Erreur E/S ESTALE : ") + share;
        QTest::newRow("an errno without words") << io_code::fromErrno(EINVAL) << QStringLiteral("Erreur E/S EINVAL");
        QTest::newRow("an errno without a name") << io_code::fromErrno(4000) << QStringLiteral("Erreur E/S errno 4000");
#endif
    }
    void ioErrorsSayWhatTheUserCanDo()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ioErrorText(code), text);
    }
};

// Under Wine the tests are given -platform, which only a QApplication takes.
QTEST_MAIN(ErrorTextTest)
#include "error_text_test.moc"
