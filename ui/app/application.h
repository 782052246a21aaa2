// SPDX-License-Identifier: GPL-3.0-or-later
// app: how the program starts: its command line, the application object, its style and pictures.
// The application object: its title, its French texts, the code page of the
// tags and lists, and the error box for any failure that escapes the
// window's own handlers.
#pragma once

#include "code_page.h"

#include <QApplication>

#include <string>
#include <vector>

class Interactions;

// The program file's name up to its first ".", its first character as it
// stands and the others lower-cased: "MonEditeur.Tags.exe" gives "Monediteur".
QString applicationTitle(const QString& programPath);

// A write beyond the process's file-size limit then fails with its error,
// which the writers report and roll back, instead of killing the program.
void ignoreFileSizeSignal();

class QTranslator;
QTranslator* installFrenchTranslations(QCoreApplication& app);

class Application : public QApplication {
public:
    Application(int& argc, char** argv, CodePage page);
    const CodePage& codePage() const { return page_; }
    void setInteractions(Interactions* interactions) { interactions_ = interactions; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    const CodePage page_;
    Interactions* interactions_ = nullptr;
};

// Shows the main window in the application's code page, opens the files
// given (absolute paths, the system's own bytes: one in the main window,
// several in the folder window), and runs the event loop until the window is
// closed.
int runMainWindow(Application& app, const std::vector<std::string>& files = {});
