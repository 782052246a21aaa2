// SPDX-License-Identifier: GPL-3.0-or-later
// One window's artist list, as a test process: reads FOLDER/Artiste.txt,
// adds ENTRY, says "ready", then saves as soon as the file GO exists, so
// that two of them save at the same moment.
//
// usage: list_saving_child FOLDER ENTRY GO
#include "editing_session.h"
#include "qt_text.h"
#include "remembered_list.h"
#include "sorted_list_model.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const ListFolders folders{toNativePath(arguments[1]), {}};
    EditingSession session(CodePage(1252));
    SortedListModel model(session.codePage(), nullptr);
    RememberedList list(model, session, TagField::Artist, "Artiste.txt", nullptr);
    bool failed = false;
    list.load(folders, [&](std::exception_ptr) { failed = true; });
    while (list.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    session.edit(TagField::Artist, arguments[2].toStdString());
    list.add();
    std::puts("ready");
    std::fflush(stdout);
    while (!QFileInfo::exists(arguments[3]))
        QThread::usleep(100);
    QEventLoop saving;
    list.save(folders, std::chrono::steady_clock::now() + ListStore::kLockWait, [&](std::exception_ptr failure) {
        failed = failed || failure;
        saving.quit();
    });
    saving.exec();
    return failed ? 1 : 0;
}
