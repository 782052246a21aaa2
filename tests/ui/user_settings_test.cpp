// SPDX-License-Identifier: GPL-3.0-or-later
// "Conserver la date du fichier" is remembered between windows in an INI
// file: beside the program in a portable copy, else in the user's
// configuration folder; never in the Windows registry.
#include "user_settings.h"
#include "window_fixture.h"

#include <QSettings>

#include <optional>

#ifndef _WIN32
#include "file_size_limit.h"
#endif

class UserSettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray savedHome, savedConfig;

    static QString configVariable()
    {
#ifdef _WIN32
        return QStringLiteral("APPDATA");
#else
        return QStringLiteral("XDG_CONFIG_HOME");
#endif
    }

    // A window on the given lists' folders, as it opens and as it closes.
    static bool boxOfANewWindow(const ListFolders& folders, std::optional<bool> clickTo = std::nullopt)
    {
        ScriptedInteractions desktop;
        MainWindow window(desktop, folders, CodePage(1252));
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("keepDateBox"));
        const bool checked = box->isChecked();
        if (checked != window.session().keepsModificationTime())
            qFatal("the box and the session disagree");
        if (clickTo && *clickTo != checked)
            box->click();
        if (box->isChecked() != window.session().keepsModificationTime())
            qFatal("the box and the session disagree after a click");
        return checked;
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv(qPrintable(configVariable()));
        qputenv(qPrintable(configVariable()), QDir::toNativeSeparators(dir.filePath("config")).toLocal8Bit());
    }
    void cleanup()
    {
        qputenv("HOME", savedHome);
        qputenv(qPrintable(configVariable()), savedConfig);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // Off at first; each window starts as the last one left it.
    void theBoxIsRememberedBetweenWindows_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("notThere");
        QTest::newRow("portable: beside the program") << true << "program/tagueur.ini" << "config/tagueur/tagueur.ini";
        QTest::newRow("the user's configuration folder") << false << "config/tagueur/tagueur.ini"
                                                         << "program/tagueur.ini";
    }
    void theBoxIsRememberedBetweenWindows()
    {
        QFETCH(bool, portable);
        QFETCH(QString, file);
        QFETCH(QString, notThere);
        QVERIFY(QDir(dir.path()).mkpath("program"));
        const std::string program = toNativePath(dir.filePath("program"));
        const ListFolders folders =
            portable ? ListFolders{program, {}} : ListFolders{toNativePath(dir.filePath("lists")), program};

        QVERIFY(!boxOfANewWindow(folders));
        QVERIFY(!QFile::exists(dir.filePath(file))); // nothing written unasked
        QVERIFY(!boxOfANewWindow(folders, true));
        QVERIFY(QFile::exists(dir.filePath(file)));
        QVERIFY(!QFile::exists(dir.filePath(notThere)));
        QCOMPARE(QSettings(dir.filePath(file), QSettings::IniFormat).value("keepFileDate").toBool(), true);
        QVERIFY(boxOfANewWindow(folders, false));
        QVERIFY(!boxOfANewWindow(folders));
        QCOMPARE(QDir::fromNativeSeparators(UserSettings(folders).filePath()), dir.filePath(file));
    }

    // Two windows open at once: the one opened after a click sees it.
    void aClickIsWrittenAtOnce()
    {
        const ListFolders folders{toNativePath(dir.path()), {}};
        ScriptedInteractions desktop;
        MainWindow first(desktop, folders, CodePage(1252));
        first.findChild<QCheckBox*>(QStringLiteral("keepDateBox"))->click();
        QVERIFY(boxOfANewWindow(folders));
    }

    // The choice holds for the run, and the user hears once where and why
    // it could not be kept for the next.
    void aChoiceThatCannotBeWrittenIsSaidOnce_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what stands in the file's way
        QTest::newRow("a file in place of its folder") << "file";
        QTest::newRow("a folder in place of the file") << "folder";
#ifndef _WIN32
        QTest::newRow("a full disk") << "full disk";
#endif
    }
    void aChoiceThatCannotBeWrittenIsSaidOnce()
    {
        QFETCH(QString, inTheWay);
        const QString file = dir.filePath("config/tagueur/tagueur.ini");
        if (inTheWay == "file")
            writeBytes(dir.filePath("config"), "x");
        else if (inTheWay == "folder")
            QVERIFY(QDir().mkpath(file));
        const ListFolders folders{toNativePath(dir.filePath("lists")), toNativePath(dir.filePath("program"))};
        ScriptedInteractions desktop;
        MainWindow window(desktop, folders, CodePage(1252));
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("keepDateBox"));
        {
#ifndef _WIN32
            std::optional<FileSizeLimit> fullDisk;
            if (inTheWay == "full disk")
                fullDisk.emplace(0);
#endif
            box->click();
            box->click();
            box->click();
        }
        QCOMPARE(desktop.errors,
                 QStringList("Le choix « Conserver la date du fichier » ne peut pas être enregistré dans " +
                             QDir::toNativeSeparators(file) +
                             ", qui ne peut pas être écrit (disque plein, dossier protégé en écriture ou dossier à "
                             "la place du fichier) : il vaut pour cette fois seulement."));
        QVERIFY(box->isChecked());
        QVERIFY(window.session().keepsModificationTime());
        QVERIFY(desktop.unexpected.isEmpty());
    }

    // A file that does not read as INI is written over, with nothing to say.
    void aFileThatIsNoIniIsWrittenOver()
    {
        QVERIFY(QDir().mkpath(dir.filePath("config/tagueur")));
        writeBytes(dir.filePath("config/tagueur/tagueur.ini"), "[General\nkeepFileDate=\x01\"\n");
        const ListFolders folders{toNativePath(dir.filePath("lists")), toNativePath(dir.filePath("program"))};
        ScriptedInteractions desktop;
        MainWindow window(desktop, folders, CodePage(1252));
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("keepDateBox"));
        box->click();
        QCOMPARE(desktop.errors, QStringList());
        QSettings written(dir.filePath("config/tagueur/tagueur.ini"), QSettings::IniFormat);
        QCOMPARE(written.status(), QSettings::NoError);
        QCOMPARE(written.value("keepFileDate").toBool(), box->isChecked());
    }

#ifndef _WIN32
    // As the XDG base directories have it, whatever the program is called.
    void theUsersFolder_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("folder"); // under the test's folder
        QTest::newRow("absolute") << QByteArray("/ABS/xdg") << "xdg/tagueur";
        QTest::newRow("relative is ignored") << QByteArray("xdg") << "home/.config/tagueur";
        QTest::newRow("empty") << QByteArray() << "home/.config/tagueur";
    }
    void theUsersFolder()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, folder);
        config.replace("/ABS", QFile::encodeName(dir.path()));
        qputenv("HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_CONFIG_HOME", config);
        QCOMPARE(QString::fromStdString(userSettingsFolder()), dir.filePath(folder));
    }
#else
    // In %APPDATA%\tagueur, and not a key written in the registry, where
    // QSettings would put a program's settings by default.
    void theSettingIsInAppDataAndNotInTheRegistry()
    {
        const QString registryPath = QStringLiteral("HKEY_CURRENT_USER\\Software");
        const auto programKeys = [&] {
            QStringList found;
            for (const QString& key : QSettings(registryPath, QSettings::NativeFormat).childGroups())
                for (const QString& name : {QStringLiteral("tagueur"), QCoreApplication::applicationName(),
                                            QStringLiteral("Unknown Organization")})
                    if (key.compare(name, Qt::CaseInsensitive) == 0)
                        found << key;
            return found;
        };
        const QStringList keysBefore = QSettings(registryPath, QSettings::NativeFormat).childGroups();
        QVERIFY(programKeys().isEmpty());

        const ListFolders folders{toNativePath(dir.filePath("lists")), toNativePath(dir.filePath("program"))};
        QVERIFY(!boxOfANewWindow(folders, true));
        QVERIFY(boxOfANewWindow(folders));
        QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(userSettingsFolder())),
                 dir.filePath("config/tagueur"));
        QVERIFY(QFile::exists(dir.filePath("config/tagueur/tagueur.ini")));
        QCOMPARE(programKeys(), QStringList());
        QCOMPARE(QSettings(registryPath, QSettings::NativeFormat).childGroups(), keysBefore);
    }

    // With %APPDATA% or without, the settings live where the lists do.
    void theSettingsAndTheListsShareTheUsersFolder_data()
    {
        QTest::addColumn<bool>("appData");
        QTest::newRow("APPDATA") << true;
        QTest::newRow("no APPDATA") << false;
    }
    void theSettingsAndTheListsShareTheUsersFolder()
    {
        QFETCH(bool, appData);
        if (!appData)
            qunsetenv("APPDATA");
        QCOMPARE(QString::fromStdString(userSettingsFolder()), QString::fromStdString(userListFolder()));
    }
#endif
};

QTEST_MAIN(UserSettingsTest)
#include "user_settings_test.moc"
