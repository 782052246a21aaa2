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
    EditingSession session(CodePage(1252), [] { return false; });
    SortedListModel model(session.codePage(), nullptr);
    RememberedList list(model, session, TagField::Artist, "Artiste.txt");
    list.load(folders);
    session.edit(TagField::Artist, arguments[2].toStdString());
    list.add();
    std::puts("ready");
    std::fflush(stdout);
    while (!QFileInfo::exists(arguments[3]))
        QThread::usleep(100);
    try {
        list.save(folders);
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}
