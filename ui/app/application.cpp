// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "app_style.h"
#include "desktop_interactions.h"
#include "error_box.h"
#include "main_window.h"
#include "window_design.h"
#include "pictures.h"

#include <QFileInfo>
#include <QTranslator>

#include <csignal>

QString applicationTitle(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

Application::Application(int& argc, char** argv, CodePage page) : QApplication(argc, argv), page_(page)
{
    ignoreFileSizeSignal();
    const QString title = applicationTitle(applicationFilePath());
    setApplicationName(title);
    // The Wayland app id; on X11 the desktop file names the window's class.
    setDesktopFileName(QStringLiteral(TAGUEUR_APP_ID));
    setWindowIcon(programIcon());
    setStyle(new AppStyle);
    installFrenchTranslations(*this);
}

// Qt's French texts are built into the program, so that its dialogs speak
// French whatever the machine has installed.
QTranslator* installFrenchTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/translations/qtbase_fr.qm")))
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    return translator;
}

// The window's handlers show their own failures; this catches what escapes
// elsewhere, so that no exception crosses the event loop.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (interactions_)
            showException(*interactions_, e, page_);
        return false;
    }
}

int runMainWindow(Application& app, const std::vector<std::string>& files)
{
    DesktopInteractions interactions(QApplication::applicationName());
    app.setInteractions(&interactions);
    MainWindow window(interactions,
                chooseListFolders(programFolder(),
                                  userListFolder(),
                                  design::rememberedListFileNames()),
                app.codePage());
    window.show();
    if (files.size() == 1)
        window.openFile(files.front());
    else if (files.size() > 1)
        window.openInFolderWindow(files);
    const int code = QApplication::exec();
    app.setInteractions(nullptr);
    return code;
}
